/*
 * Builds the buttons, sliders, fields, scrolling columns and dialogs that screens are put together
 * from. Plates, labels and icons go under a parent first, then a component is added to the box's
 * object and handed references to those parts. The controls pass through AddControl, which ties
 * the component to the picture that shows its state, and the Placed it returns lets the caller go
 * on with layout and listeners. AddScrollingColumn and AddDialog return the container that takes
 * further content.
 */
#include "content/screens/controls.hpp"

#include "engine/widgets/dropdown.hpp"
#include "engine/widgets/scroll_view.hpp"
#include "engine/widgets/slider.hpp"
#include "engine/widgets/text_field.hpp"

namespace Roviraz {
namespace {

constexpr float ControlRadius = 12;
constexpr float FieldHeight = 42;
constexpr Color Slate = Color::Hex(0x33497C);
constexpr Color Well = Color::Hex(0x0A1228, 0.85f);

// The first colour is the resting one, which AddControl also puts on the face. Except for Tab, the
// third is that colour scaled by 0.8 and the fourth repeats it. Plain takes the default case.
Selectable::Look LookOf(ButtonKind kind) {
    const auto shades = [](Color color, Color lit) {
        return Selectable::Look{color, lit, color.Scaled(0.8f), color, 0.5f, 1.02f, 0.97f};
    };
    switch (kind) {
    case ButtonKind::Primary: return shades(Style::Accent, Color::Hex(0xFFE27A));
    case ButtonKind::Danger: return shades(Color::Hex(0xB8322F), Color::Hex(0xE8504A));
    // The tab that is showing is the one that cannot be pressed.
    case ButtonKind::Tab: return {Style::Inset, Slate, Slate.Scaled(0.8f), Palette::DeepTeal, 1};
    default: return shades(Slate, Color::Hex(0x4C6AAE));
    }
}

// The component goes on the box but its look is shown on the face, which may be a smaller part, as
// a slider's handle is. The face takes the resting colour at once, replacing the one it was made
// with: a Primary button's plate starts as Slate and ends as Style::Accent.
template <class Control>
Placed<Control> AddControl(Picture& box, Picture& face, const Selectable::Look& look) {
    Control& control = box.Object().Add<Control>();
    control.face = face;
    control.look = look;
    face.color = look.normal;
    return {box, control};
}

template <class Control>
Placed<Control> AddWell(SceneObject& parent) {
    Picture& box = AddPlate(parent, Well, ControlRadius).Row(8, {14, 0});
    box.borderWidth = 1.5f;
    box.borderColor = Colors::White.WithAlpha(0.2f);
    return AddControl<Control>(box, box, {Well, Slate.Scaled(0.75f), Slate.Scaled(0.6f), Well});
}

// Matches what Dropdown::addRow is given. The resting colour is Slate with no alpha, so that a
// blend towards Slate changes the opacity and not the hue.
Button& AddDropdownRow(SceneObject& list, const std::string& option, bool isChosen) {
    Picture& row = AddPlate(list, Colors::Clear, 9).Sized(0, 38).Wide().Row(8, {10, 0});
    AddLabel(row, option, 20, isChosen ? Style::Accent : Style::Lettering)
        .Translated()
        .Aligned(Align::Start)
        .Shrinking()
        .Grow();
    if (isChosen) AddIcon(row, "check", 18, Style::Accent);
    return AddControl<Button>(row, row, {Slate.WithAlpha(0), Slate, Slate.Scaled(0.8f)}).control;
}

} // namespace

Placed<Button> AddButton(SceneObject& parent, std::string caption, std::string_view icon, ButtonKind kind,
                         float height) {
    const Color ink = kind == ButtonKind::Primary ? Palette::Ink : Style::Lettering;
    // Without a caption the button is a square of side `height`. The other measures scale with it
    // too: at 52 the icon is 26 and the lettering 9 + 14.04 = 23.04.
    Picture& box = AddPlate(parent, Slate, ControlRadius).Sized(caption.empty() ? height : 0, height);
    // The name has to be copied here, because the caption is moved into its label further down.
    box.Object().name = caption.empty() ? std::string(icon) : caption;
    box.Row(height * 0.24f, {caption.empty() ? 0 : height * 0.32f, 0}, Align::Center);
    box.bottomTint = {0.88f, 0.88f, 0.9f};
    if (!icon.empty()) AddIcon(box, icon, height * 0.5f, ink);
    if (!caption.empty()) {
        Text& label = AddLabel(box, std::move(caption), 9 + height * 0.27f, ink).Bold().Translated().Shrinking().Grow();
        label.align = icon.empty() ? Align::Center : Align::Start;
    }
    return AddControl<Button>(box, box, LookOf(kind));
}

Placed<Slider> AddSlider(SceneObject& parent, float min, float max, float width) {
    constexpr float HandleSide = 24;
    Picture& box = AddPlate(parent, Colors::Clear).Sized(width, FieldHeight);
    // The track is inset by half a handle at both ends, so that the handle stays inside the box at
    // either extreme: in a box 200 wide the track is 176. Above and below, 42 / 2 - 5 = 16 is
    // taken off, which leaves a bar 10 high.
    Picture& track = AddPlate(box, Well).Stretch({HandleSide / 2, FieldHeight / 2 - 5});
    Picture& fill = AddPlate(track, Palette::Teal).Stretch();
    Picture& handle = AddPlate(track, Palette::Paper).Sized(HandleSide, HandleSide);
    handle.shadowSize = 6;

    const auto slider = AddControl<Slider>(
        box, handle, {Palette::Paper, Style::Accent, Style::Accent, Palette::Steel, 0.4f, 1.12f, 1.2f});
    slider.control.minValue = min;
    slider.control.maxValue = max;
    slider.control.track = track;
    slider.control.fill = fill;
    slider.control.handle = handle;
    return slider;
}

Placed<Dropdown> AddDropdown(SceneObject& parent, std::vector<std::string> options, float width) {
    // The bindings are const, but they name reference members, so the box and the control can
    // still be changed.
    const auto [box, dropdown] = AddWell<Dropdown>(parent).Sized(width, FieldHeight);
    dropdown.options = std::move(options);
    dropdown.caption = AddLabel(box, "", 20).Translated().Aligned(Align::Start).Shrinking().Grow();
    AddIcon(box, "chevron", 18, Style::Accent);

    Picture& list = AddPanel(box).Pin(Anchor::Bottom).Wide().Floating().Column(0, 6).Hidden();
    // The list opens over whatever lies below the box, so nothing may show through it.
    list.color.a = 1;
    list.cornerRadius = ControlRadius + 2;
    dropdown.list = list;
    dropdown.addRow = AddDropdownRow;
    return {box, dropdown};
}

Placed<TextField> AddTextField(SceneObject& parent, std::string placeholder) {
    const auto [box, field] = AddWell<TextField>(parent).Sized(0, 52);
    Text& label = AddLabel(box, "", 22).Aligned(Align::Start).Shrinking().Grow().Tall();
    // Typed text is shown as it stands, without markup. The label is not translated either, unlike
    // the placeholder.
    label.isRich = false;
    field.label = label;
    field.placeholder = AddLabel(label, std::move(placeholder), 20, Style::Muted.WithAlpha(0.75f))
                            .Translated()
                            .Aligned(Align::Start)
                            .Shrinking()
                            .Stretch();
    field.caret = AddPlate(label, Style::Accent, 1).Sized(2.5f, 26);
    return {box, field};
}

SceneObject& AddScrollingColumn(WidgetGroup& viewport, float spacing) {
    constexpr float ThumbWidth = 6;
    viewport.Column(0).clipsChildren = true;
    // The right padding of 12 keeps the rows clear of the thumb, which is 6 wide, with a gap of 6
    // between them.
    WidgetGroup& column = AddGroup(viewport, "Rows").Wide().Column(spacing, {0, 0, 2 * ThumbWidth, 0});
    ScrollView& view = viewport.Object().Add<ScrollView>();
    view.content = column;
    view.thumb =
        AddPlate(viewport, Style::Muted.WithAlpha(0.6f)).Pin(Anchor::Right).Sized(ThumbWidth).Tall().Floating();
    view.thumb->SetEnabled(false);
    return column;
}

Picture& AddDialog(SceneObject& screen, std::string title, std::string_view icon, Vec2 size) {
    Picture& shade = AddPlate(screen, Style::Scrim, 0).Stretch(-4);
    // Copied before the title is moved into its label below.
    shade.Object().name = title;
    shade.blocksPointer = true;

    Picture& dialog = AddPanel(shade).Sized(size.x, size.y).Column(12, {26, 20, 26, 24});
    // The padding of 56 leaves room for the close button, which is 44 wide and lines up with the
    // heading's right end, so a long title stops 12 short of it.
    WidgetGroup& heading = AddGroup(dialog).Sized(0, 48).Wide().Row(14, {0, 0, 56, 0});
    AddIcon(AddPlate(heading, Style::Accent, 11).Sized(44, 44), icon, 28, Palette::Ink);
    AddLabel(heading, std::move(title), 32).Bold().Translated().Aligned(Align::Start).Shrinking().Grow();
    return dialog;
}

Button& AddCloseButton(Picture& dialog) {
    const auto close = AddButton(dialog, "", "close", ButtonKind::Plain, 44);
    // Floating takes the button out of the dialog's column, so that it takes up no row there.
    close.box.Pin(Anchor::TopRight, {-26, -22}).Floating();
    return close.control;
}

} // namespace Roviraz
