/*
 * Each frame gathers the local player's role, hands, storage and movement state and turns them
 * into hint texts for the rows. An empty text hides its hint, so the helpers return one whenever a
 * control has nothing to do. TutorialTextRow skips repeated texts, which makes it cheap to set
 * them all again every frame. Rows left without a hint are switched off at the end.
 */
#include "ui/tutorial_text_manager.hpp"

#include "contraband/bag_interactable.hpp"
#include "contraband/butt_storage.hpp"
#include "engine/widgets/picture.hpp"
#include "engine/widgets/text.hpp"
#include "match/log/log_manager.hpp"
#include "match/player_mode_manager.hpp"
#include "player/interaction/held_item_interactable.hpp"
#include "player/interaction/player_interactor.hpp"
#include "player/player_tackle.hpp"
#include "player/tov_player_controller.hpp"
#include "ui/settings_ui.hpp"

namespace Roviraz {
namespace {

using enum TutorialTextRowType;

// False also while there is no local player, so callers that must tell the two cases apart check
// the instance themselves.
bool IsOfficer() {
    const PlayerModeManager* role = PlayerModeManager::LocalPlayerInstance();
    return role && role->isAgent;
}

std::string_view BodyStorageHint(const HeldItemInteractable* held) {
    const ButtStorage* storage = ButtStorage::LocalPlayerInstance();
    if (!storage) return {};
    // Full storage wins over the held item, even one that could be put in.
    return storage->IsButtFull() ? "Dislodge Item" : held && held->canPutInButt ? "Boof Item" : "";
}

std::string_view HipHint(const PlayerInteractor* hands) {
    if (!hands || !IsOfficer()) return {};
    const auto isCone = [](const HeldItemInteractable* item) { return item && item->Object().tag == "Traffic Cone"; };
    // The hand is checked before the hip, so with a cone in both the hint says "Insert Cone".
    if (isCone(hands->CurrentHeldItem())) return "Insert Cone";
    if (isCone(hands->CurrentHipItem())) return "Pull Out Cone";
    return hands->CurrentHeldItem() || hands->CurrentHipItem() ? "Swap Hip Item" : "";
}

} // namespace

void TutorialTextManager::OnStart() {
    // Hiding comes first: it clears what each row was told and starts its record of shown hints.
    // The two fixed hints below would vanish if it ran after them.
    for (TutorialTextRow* row : rows) row->SetAllInactive();
    rows[Keys]->SetText(ToggleView, "Toggle View");
    rows[Keys]->SetText(Emote, "Emote");
}

void TutorialTextManager::OnUpdate() {
    ApplyTeamColors();
    HintAtItems();
    HintAtBeepOrTackle();
    const bool isPushToTalk = SettingsUi::Instance() && SettingsUi::Instance()->VoiceChatIsPushToTalkEnabled();
    rows[Keys]->SetText(Ptt, isPushToTalk ? "Voice Chat" : "");
    // Has to follow all the SetText calls, so that a row appears in the same frame as its first
    // hint.
    for (TutorialTextRow* row : rows) row->Object().SetActive(!row->IsNothingActive());
}

void TutorialTextManager::ApplyTeamColors() {
    const LogManager* log = LogManager::Instance();
    // Waits for a local player, as IsOfficer would otherwise pass for a smuggler. The unset
    // optional equals neither true nor false, so the first colouring always goes through.
    if (!log || !PlayerModeManager::LocalPlayerInstance() || isColoredAsAgent == IsOfficer()) return;
    isColoredAsAgent = IsOfficer();
    const Color color = IsOfficer() ? log->agentNameColor : log->smugglerNameColor;
    for (Component* decoration : teamColorComponents) {
        if (auto* picture = dynamic_cast<Picture*>(decoration)) picture->color = color;
        if (auto* text = dynamic_cast<Text*>(decoration)) text->color = color;
    }
}

void TutorialTextManager::HintAtItems() {
    PlayerInteractor* hands = PlayerInteractor::LocalPlayerInstance();
    const HeldItemInteractable* held = hands ? hands->CurrentHeldItem() : nullptr;
    rows[Interaction]->SetText(Boof, BodyStorageHint(held));
    // With empty hands the cast of a null pointer gives null, and the hint stays hidden.
    rows[Interaction]->SetText(ClimbInside, dynamic_cast<const BagInteractable*>(held) ? "Climb Inside" : "");
    rows[Interaction]->SetText(SecondaryInteract, HipHint(hands));
    rows[Interaction]->SetText(Interact, hands ? hands->GetInteractTutorialText() : "");
    rows[LeftRightClick]->SetText(LeftClick, hands ? hands->GetLeftClickTutorialText() : "");
    rows[LeftRightClick]->SetText(RightClick, hands ? hands->GetRightClickTutorialText() : "");
}

void TutorialTextManager::HintAtBeepOrTackle() {
    const TovPlayerController* controller = TovPlayerController::Instance();
    const PlayerTackle* tackle = PlayerTackle::LocalPlayerInstance();
    const bool canBeep = controller && controller->Config().IsSegwayModeEnabled();
    const bool canTackle = IsOfficer() && tackle && tackle->CanTackle();
    // Beeping goes before tackling here and in the hint below. When neither is possible the letter
    // is left alone, since its hint is hidden.
    if (bOrCText && (canBeep || canTackle)) bOrCText->text = canBeep ? "B" : "C";
    rows[Keys]->SetText(PttGlobal, canBeep ? "Beep" : canTackle ? "Tackle" : "");
}

} // namespace Roviraz
