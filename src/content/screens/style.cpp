/*
 * Builds pieces of the interface as child objects that carry a widget, sets their look and returns
 * a reference that the caller goes on to position. The plainer builders feed the richer ones:
 * panels, curtains and drawn key caps start as plates, HUD and world texts as labels. Nothing is
 * kept between calls but the constant table of touch icons.
 */
#include "content/screens/style.hpp"

#include "content/screens/icons.hpp"
#include "engine/core/world.hpp"
#include "platform/settings.hpp"

namespace Roviraz {
namespace {

constexpr float CentimetresPerMetre = 100;

} // namespace

SceneObject& AddScreen(SceneObject& parent, std::string name, ScreenOrder order) {
    SceneObject& screen = parent.AddChild(std::move(name));
    // The enumerator's place is the number, Hud giving 0 and Ads 7, so inserting or moving one
    // restacks the screens.
    screen.Add<ScreenCanvas>().order = static_cast<int>(order);
    return screen;
}

WidgetGroup& AddGroup(SceneObject& parent, std::string name) {
    return parent.AddChild(std::move(name)).Add<WidgetGroup>();
}

Picture& AddPlate(SceneObject& parent, Color color, float cornerRadius) {
    Picture& plate = parent.AddChild("Plate").Add<Picture>();
    plate.color = color;
    plate.cornerRadius = cornerRadius;
    return plate;
}

Picture& AddPanel(SceneObject& parent) {
    Picture& panel = AddPlate(parent, Style::Panel, 22);
    panel.bottomTint = {0.78f, 0.8f, 0.84f};
    panel.borderWidth = 2;
    panel.borderColor = Colors::White.WithAlpha(0.14f);
    panel.shadowSize = 26;
    panel.blocksPointer = true;
    return panel;
}

Picture& AddCurtain(SceneObject& screen) {
    // The negative inset takes the curtain 4 units past each edge, and the radius of 0 leaves no
    // corner uncovered.
    Picture& curtain = AddPlate(screen, Palette::Navy, 0).Stretch(-4);
    curtain.bottomTint = {0.4f, 0.42f, 0.45f};
    return curtain;
}

Picture& AddIcon(SceneObject& parent, std::string_view name, float side, Color color) {
    Picture& icon = parent.AddChild("Icon").Add<Picture>().Sized(side, side);
    icon.sprite = Icon(name);
    icon.color = color;
    return icon;
}

Text& AddLabel(SceneObject& parent, std::string text, float size, Color color) {
    Text& label = parent.AddChild("Label").Add<Text>();
    label.text = std::move(text);
    label.fontSize = size;
    label.color = color;
    // The lookup function itself is handed over, the one AddIcon calls, so a text finds sprites by
    // the same names.
    label.sprites = Icon;
    return label;
}

Text& AddHudText(SceneObject& parent, std::string text, float size, Color color) {
    Text& label = AddLabel(parent, std::move(text), size, color).Bold();
    label.outlineColor = Palette::Ink;
    return label;
}

Picture& AddKeyCap(SceneObject& parent, const std::string& key, float height) {
    // A phone has no keys, so it shows the icon of the touch button that does the same.
    static const std::map<std::string, std::string_view> touchIcons{
        {"E", "hand"}, {"Q", "reset"},    {"F", "lock"},          {"R", "suitcase"},
        {"G", "flag"}, {"Space", "jump"}, {"mouse_left", "bolt"}, {"mouse_right", "badge"}};
    // Named, so that a check on the layout can tell a cap from the label beside it.
    const auto named = [](Picture& cap) -> Picture& {
        cap.Object().name = "Key cap";
        return cap;
    };
    // On a phone, keys without an entry fall through to the cases below, so "M" is still drawn as
    // a cap, while "mouse_left" becomes the bolt and not the mouse.
    if (parent.GetWorld().Service<Settings>().phone && touchIcons.contains(key))
        return named(AddIcon(parent, touchIcons.at(key), height * 0.85f));
    if (key.starts_with("mouse_")) return named(AddIcon(parent, key, height, Colors::White));

    const float radius = height * 0.24f, depth = height * 0.11f;
    // At height 32, "E" gives a square of 32 by 32. A longer name such as "Space" passes a width
    // of 0 and relies on the row, with its 8.32 of padding on either side.
    Picture& cap = named(AddPlate(parent, Palette::Steel, radius).Sized(key.size() > 1 ? 0 : height, height));
    cap.Row(0, {height * 0.26f, 0, height * 0.26f, depth}, Align::Center);
    AddPlate(cap, Palette::Paper, radius).Stretch({0, 0, 0, depth}).Floating();
    // A single letter is the same in each language, but a name like "Space" is a word to
    // translate. The size counts bytes, so one non-ASCII character would pass for a word.
    AddLabel(cap, key, height * 0.56f, Palette::Ink).Bold().isTranslated = key.size() > 1;
    return cap;
}

WorldCanvas& AddWorldCanvas(SceneObject& parent, const Pose& localPose, Vec2 metres) {
    WorldCanvas& canvas = parent.AddChild("Canvas", localPose.position, localPose.rotation).Add<WorldCanvas>();
    // Scale and size must use the same factor to cancel out: 2 m by 0.5 m becomes 200 by 50 units
    // of 0.01 m.
    canvas.metresPerUnit = 1 / CentimetresPerMetre;
    canvas.size = metres * CentimetresPerMetre;
    return canvas;
}

Text& AddWorldText(SceneObject& parent, const Pose& localPose, Vec2 metres, std::string text, float emMetres,
                   Color color) {
    SceneObject& canvas = AddWorldCanvas(parent, localPose, metres).Object();
    return AddLabel(canvas, std::move(text), emMetres * CentimetresPerMetre, color).Stretch().Bold().Shrinking(0.3f);
}

} // namespace Roviraz
