/*
 * Builds the "How to play" page: two role cards side by side, and under them a plate with four
 * columns of keys. `AddManual` passes the words as plain lists to `AddRole` and `AddKeyColumn`, so
 * a new lesson or key is one more entry. The page is returned hidden, and its close button goes
 * through `UiHandler` instead of hiding anything itself.
 */
#include "ads/hide_banner_handler.hpp"
#include "content/screens/controls.hpp"
#include "content/screens/screens.hpp"
#include "platform/settings.hpp"
#include "ui/audio_singleton.hpp"
#include "ui/ui_handler.hpp"

namespace Roviraz {
namespace {

// The text is owned and gets moved into its label. The icon is only a view, so it must point at
// something that outlives the call, such as a literal.
struct Lesson {
    std::string_view icon;
    std::string text;
};

// Several keys with one meaning: W, A, S and D become four caps in front of a single "Move".
struct KeyUse {
    std::vector<std::string> keys;
    std::string text;
};

// Both cards grow, so they share the width of the page. The lessons are taken by value because
// their texts are moved out.
void AddRole(SceneObject& parent, std::string name, std::string_view icon, Color color, std::vector<Lesson> lessons) {
    Picture& card = AddPlate(parent, Style::Inset).Grow().Tall().Column(6, {18, 12});
    WidgetGroup& heading = AddGroup(card).Wide().Row(12);
    AddIcon(heading, icon, 36, color);
    AddLabel(heading, std::move(name), 28, color).Bold().Translated();
    for (Lesson& lesson : lessons) {
        // Each row grows as well, so the lessons divide the height left under the heading evenly.
        WidgetGroup& row = AddGroup(card).Wide().Grow().Row(16, {4, 0});
        // The star is not tinted with the role's colour: white leaves its drawing as it is.
        AddIcon(row, lesson.icon, 28, lesson.icon == "star" ? Colors::White : color);
        // A long translation first wraps, and may shrink from 20 to 16 to stay within its row.
        AddLabel(row, std::move(lesson.text), 20)
            .Translated()
            .Aligned(Align::Start)
            .Wrapping()
            .Shrinking(0.8f)
            .Grow()
            .Tall();
    }
}

void AddKeyColumn(SceneObject& parent, std::vector<KeyUse> uses) {
    WidgetGroup& column = AddGroup(parent).Grow().Column(6);
    for (KeyUse& use : uses) {
        WidgetGroup& row = AddGroup(column).Wide().Row(4);
        for (const std::string& key : use.keys) AddKeyCap(row, key, 28);
        // An empty spacer that sets the text off from the keys: caps are 4 apart, but the text
        // follows after 4 + 2 + 4 = 10.
        AddGroup(row).Sized(2, 1);
        AddLabel(row, std::move(use.text), 18).Translated().Aligned(Align::Start).Shrinking(0.75f).Grow();
    }
}

} // namespace

SceneObject& AddManual(SceneObject& hud) {
    Picture& page = AddDialog(hud, "How to play", "book", {1180, 660});
    AddCloseButton(page).onClick.Subscribe(&page, [] {
        // The instance is looked up at the click and not captured, so the page need not be built
        // after the handler.
        UiHandler::Instance()->CloseManual();
        AudioSingleton::PlayClickSfx();
    });

    WidgetGroup& roles = AddGroup(page).Wide().Grow().Row(14);
    AddRole(roles, "Smugglers", "mask", Style::Smuggler,
            {{"person", "You look like any traveller. Running, jumping or showing contraband gives you away."},
             {"suitcase", "Take contraband from the stash. Hide it in a bag, or in yourself."},
             {"plane", "Get past security, and walk through the gate while boarding is open."},
             {"star", "Every item is worth stars. Fill the meter before time runs out to win."}});
    AddRole(roles, "Officers", "badge", Style::Officer,
            {{"search", "Find contraband with the wand, the scanner gates and the cameras."},
             {"cuffs", "Tase or tackle a suspect, then hold E on them to make the arrest."},
             {"thumb_down", "Hurting an innocent traveller costs a life. Lose three and you go to jail."},
             {"clock", "Keep the meter from filling until the clock runs out to win."}});

    Picture& keys = AddPlate(page, Style::Inset).Wide().Row(12, {18, 12});
    // Four entries in each of the four columns keep the rows level. The keys are fixed text and
    // are not read from the bindings, so a changed binding must be changed here too.
    AddKeyColumn(keys, {{{"W", "A", "S", "D"}, "Move"}, {{"Shift"}, "Sprint"}, {{"Space"}, "Jump"}, {{"C"}, "Tackle"}});
    AddKeyColumn(keys, {{{"E"}, "Pick up, throw"},
                        {{"mouse_left"}, "Use, attack"},
                        {{"mouse_right"}, "Block, let go"},
                        {{"Q"}, "Swap hip item"}});
    AddKeyColumn(keys, {{{"F"}, "Hide item in body"}, {{"R"}, "Climb into bag"}, {{"G"}, "Give up"}, {{"T"}, "Emote"}});
    AddKeyColumn(
        keys, {{{"Z", "X"}, "View, look behind"}, {{"Tab"}, "Players"}, {{"Esc"}, "Pause"}, {{"H"}, "Close manual"}});

    // The parent holds both the shade and the page. It is what gets hidden and returned, so
    // whoever shows the manual shows both.
    SceneObject& manual = *page.Object().Parent();
    // The manual is read whole: no banner covers its top on the phone.
    if (hud.GetWorld().Service<Settings>().phone) manual.Add<HideBanner>();
    manual.SetActive(false);
    return manual;
}

} // namespace Roviraz
