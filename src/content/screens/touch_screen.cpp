/*
 * Lays out the on-screen controls of a touch device. AddTouchControls puts down the swipe pad
 * first and then the stick, the buttons for the right thumb, two rows of smaller buttons and, for
 * developers, a row of keys. A button is a round disc or a key cap whose TouchButton says which
 * actions or which key it stands for. The components on the scene objects do the rest, so nothing
 * is returned or remembered here.
 */
#include "content/screens/screens.hpp"
#include "content/screens/style.hpp"
#include "net/developer/developer_gate.hpp"
#include "player/actions.hpp"
#include "player/swipe_touchpad.hpp"
#include "player/touch_controls.hpp"

namespace Roviraz {
namespace {

constexpr Color Rim = Color::Hex(0xFFFFFF, 0.35f);
// The diameters of the buttons. Small is also the limit up to which AddTouchButton uses the
// smaller caption.
constexpr float Large = 116;
constexpr float Medium = 88;
constexpr float Small = 64;

Picture& AddDisc(SceneObject& parent, float side, Color color = Style::HudPanel) {
    // A corner radius of half the side turns the square into a circle.
    Picture& disc = AddPlate(parent, color, side / 2).Sized(side, side);
    disc.borderWidth = 2;
    disc.borderColor = Rim;
    return disc;
}

Picture& AddTouchButton(SceneObject& parent, const ActionBinding& action, std::string caption, std::string_view icon,
                        float side) {
    Picture& disc = AddDisc(parent, side).Column(0, {}, Align::Center, Align::Center);
    disc.Object().name = std::string(action.name) + " button";
    // The button stores the address of the binding, so the binding must outlive it; never pass a
    // temporary.
    disc.Object().Add<TouchButton>().actions = {&action};
    AddIcon(disc, icon, side * 0.38f);
    AddLabel(disc, std::move(caption), side > Small ? 16 : 13).Sized(side * 0.8f, 18).Shrinking().Translated();
    return disc;
}

void AddStick(SceneObject& screen) {
    Picture& base = AddDisc(screen, 200, Style::HudPanel.WithAlpha(0.35f)).Pin(Anchor::BottomLeft, {70, 70});
    base.Object().name = "Stick";
    // Offsets count upwards, so 28 from the top anchor lifts the word above the disc, out of the
    // knob's way.
    AddHudText(base, "Sprint", 16, Style::Muted).Pin(Anchor::Top, {0, 28}).Translated();
    base.Object().Add<TouchStick>().knob = AddDisc(base, 84, Style::Lettering.WithAlpha(0.6f)).Object();
}

/// Under the right thumb.
void AddActionButtons(SceneObject& screen) {
    const auto add = [&](const ActionBinding& action, std::string caption, std::string_view icon, float side,
                         Vec2 at) -> Picture& {
        Picture& button = AddTouchButton(screen, action, std::move(caption), icon, side).Pin(Anchor::BottomRight, at);
        // With the pivot in the middle, `at` leads from the screen's corner to the button's
        // centre, whatever its size. Jump and Interact are about 133 units apart and their radii
        // add up to 116, which leaves a gap of some 17. Check the neighbours this way before
        // moving or enlarging a button.
        button.pivot = Anchor::Center;
        return button;
    };
    // AddTouchButton gave the button a list with Jump alone; Escape joins it, so one button serves
    // both. The lookup needs no null check because the component was added just before.
    add(Actions::Jump, "Jump", "jump", Large, {-90, 90})
        .Object()
        .Get<TouchButton>()
        ->actions.push_back(&Actions::Escape);
    add(Actions::Interact, "Interact", "hand", Large, {-222, 110});
    add(Actions::Attack, "Use", "bolt", Medium, {-176, 224});
    add(Actions::Block, "Block", "badge", Medium, {-72, 208});
    add(Actions::Tackle, "Dive", "dive", Medium, {-340, 70});
    add(Actions::SecondaryInteract, "Swap", "reset", Small, {-322, 166});
    add(Actions::Boof, "Stow", "lock", Small, {-268, 226});
    add(Actions::TertiaryInteract, "Hide", "suitcase", Small, {-344, 244});
}

void AddSideButtons(SceneObject& screen) {
    // The stick's disc reaches 270 units up (70 + 200) and its label 28 more, so a row that starts
    // at 330 clears both.
    WidgetGroup& left = AddGroup(screen).Pin(Anchor::BottomLeft, {Style::Margin, 330}).Row(8);
    AddTouchButton(left, Actions::ThirdPersonToggle, "View", "person", Small);
    AddTouchButton(left, Actions::BehindCamToggle, "Behind", "eye", Small);
    AddTouchButton(left, Actions::Emote, "Emote", "star", Small);
    AddTouchButton(left, Actions::PushToTalk, "Talk", "microphone", Small);
    AddTouchButton(left, Actions::Beep, "Beep", "speaker2", Small);

    WidgetGroup& bottom = AddGroup(screen).Pin(Anchor::Bottom, {0, 4}).Row(8);
    AddTouchButton(bottom, Actions::GiveUp, "Give Up", "flag", Small);
    AddTouchButton(bottom, Actions::Manual, "Manual", "book", Small);
    AddTouchButton(bottom, Actions::Scoreboard, "Players", "people", Small);
    AddTouchButton(bottom, Actions::Pause, "Pause", "pause", Small);
}

void AddDeveloperKeys(SceneObject& screen) {
    constexpr std::pair<Key, const char*> Keys[]{{Key::Slash, "/"},
                                                 {Key::U, "U"},
                                                 {Key::O, "O"},
                                                 {Key::L, "L"},
                                                 {Key::Equals, "="},
                                                 {Key::LeftBracket, "["},
                                                 {Key::RightBracket, "]"},
                                                 {Key::M, "M"},
                                                 {Key::Y, "Y"}};
    WidgetGroup& row = AddGroup(screen).Pin(Anchor::Top, {0, -120}).Row(6);
    // None of these names has a touch icon, so AddKeyCap draws real caps even on a phone, each 44
    // by 44 since the names are one character long. The button gets a key here instead of a list
    // of actions.
    for (const auto& [key, name] : Keys) AddKeyCap(row, name, 44).Object().Add<TouchButton>().key = key;
}

} // namespace

void AddTouchControls(SceneObject& screen) {
    // The pad fills the whole screen, so it must come before the other controls, which then lie
    // over it and can be touched.
    SceneObject& pad = AddGroup(screen, "Touchpad").Stretch();
    // Full speed at about 30 pixels a frame, so that a slow swipe can still aim.
    pad.Add<SwipeTouchpad>().sensitivity = 0.033f;
    AddStick(screen);
    AddActionButtons(screen);
    AddSideButtons(screen);
    // Asked once, while the controls are being built; a later change of the answer does not add or
    // remove the row.
    if (DeveloperGate::IsDeveloper()) AddDeveloperKeys(screen);
}

} // namespace Roviraz
