/*
 * Builds the HUD's key hints: two plates stacked at the bottom right and a strip at the bottom
 * left. Each plate is a row whose slots are filled by hint type, and the rows and their stripes go
 * to one TutorialTextManager on the HUD. On a phone the same widgets are built and then moved or
 * made invisible.
 */
#include "content/screens/screens.hpp"
#include "content/screens/style.hpp"
#include "engine/core/world.hpp"
#include "platform/settings.hpp"
#include "ui/preferred_size_text.hpp"
#include "ui/tutorial_text_manager.hpp"

namespace Roviraz {
namespace {

using enum TutorialTextRowType;

constexpr float CapHeight = 28;
constexpr float HintSize = 19;

/// Returns the hint's key cap.
Picture& AddHint(TutorialTextRow& row, TutorialTextRowType type, const std::string& key) {
    WidgetGroup& hint = AddGroup(row.Object(), "Hint").Row(8);
    Picture& cap = AddKeyCap(hint, key, CapHeight);
    // The type's value is the index into slots, so the enum and the array must agree. The caption
    // starts empty.
    row.slots[static_cast<size_t>(type)] = {
        hint, AddLabel(hint, "", HintSize).Translated().Object().Add<PreferredSizeText>()};
    return cap;
}

/// A plate with a stripe in the colour of the player's role.
TutorialTextRow& AddHintPlate(Picture& plate, TutorialTextManager& manager) {
    Picture& stripe = AddPlate(plate, Style::Muted).Pin(Anchor::Left, {8, 0}).Tall().Floating().Sized(4, -20);
    manager.teamColorComponents.emplace_back(stripe);
    return plate.Object().Add<TutorialTextRow>();
}

} // namespace

void AddControlHints(SceneObject& hud) {
    constexpr Padding Inside{22, 8, 14, 8};
    TutorialTextManager& manager = hud.Add<TutorialTextManager>();

    WidgetGroup& corner =
        AddGroup(hud, "Hints").Pin(Anchor::BottomRight, {-Style::Margin, Style::Margin}).Column(6, {}, Align::End);
    // Each call adds a new plate, so the interaction hints stand above the mouse hints.
    const auto column = [&]() -> Picture& {
        return AddPlate(corner, Style::HudPanel, 12).Column(6, Inside, Align::Start);
    };
    TutorialTextRow& interaction = AddHintPlate(column(), manager);
    AddHint(interaction, Interact, "E");
    AddHint(interaction, SecondaryInteract, "Q");
    AddHint(interaction, Boof, "F");
    AddHint(interaction, ClimbInside, "R");
    TutorialTextRow& mouse = AddHintPlate(column(), manager);
    AddHint(mouse, LeftClick, "mouse_left");
    AddHint(mouse, RightClick, "mouse_right");

    Picture& strip = AddPlate(hud, Style::HudPanel, 12).Pin(Anchor::BottomLeft, Vec2(Style::Margin)).Row(16, Inside);
    TutorialTextRow& keys = AddHintPlate(strip, manager);
    WidgetGroup& manual = AddGroup(strip).Row(8);
    AddKeyCap(manual, "H", CapHeight);
    AddLabel(manual, "Manual", HintSize, Style::Accent).Translated();
    AddHint(keys, ToggleView, "Z");
    AddHint(keys, Emote, "T");
    AddHint(keys, Ptt, "V");
    // The text on this cap is kept, so that the manager can change the key shown.
    manager.bOrCText = AddHint(keys, PttGlobal, "C").Object().GetInChildren<Text>();

    manager.rows = {mouse, interaction, keys};
    if (!hud.GetWorld().Service<Settings>().phone) return;
    // The touch controls take both corners, and carry their own captions.
    corner.SetAnchoredPosition({-Style::Margin, 296});
    // Invisible but still active, so the strip's row, which the manager holds, keeps working.
    strip.alpha = 0;
}

} // namespace Roviraz
