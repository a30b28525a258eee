/*
 * Runs the local player's side of interaction. Each frame a ray from the main camera picks a
 * target, and Hover compares it with the previous one, cancels what was begun there if needed and
 * updates the outline and HUD. Weapons and the stars row are then brought in line. Key presses
 * arrive separately through the input listeners and act on the target stored by the latest hover,
 * ending in commands or in calls on the held item. The tutorial texts repeat the tests behind the
 * keys, so the two must change together.
 */
#include "player/interaction/player_interactor.hpp"

#include "contraband/bag_interactable.hpp"
#include "contraband/contraband_stars_manager.hpp"
#include "engine/input/input_receiver.hpp"
#include "engine/physics/collider.hpp"
#include "engine/physics/physics.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/outline.hpp"
#include "engine/widgets/text.hpp"
#include "gadgets/fpv_interactable.hpp"
#include "gadgets/raycast_weapon.hpp"
#include "helpers/activation.hpp"
#include "match/arrest_interactable.hpp"
#include "npc/dog/police_dog_interactable.hpp"
#include "player/actions.hpp"
#include "player/interaction/held_item_interactable.hpp"
#include "player/player_ragdoll_manager.hpp"
#include "player/player_tackle.hpp"
#include "player/tov_player_controller.hpp"
#include "ui/settings_ui.hpp"
#include "ui/ui_handler.hpp"

namespace Roviraz {
namespace {

// Turns the "NULL" marker into an empty string, so callers need to test only for empty.
std::string Hint(std::string text) {
    return text == "NULL" ? std::string() : text;
}

/// A pilot sees through the drone's camera while the hands stay back at the body, so nothing in view is in reach.
bool IsFlyingADrone(const TovPlayerController* controller) {
    return controller && controller->blocker.InputBlockers.FindIf(
                             [](const Component& blocker) { return dynamic_cast<const FpvInteractable*>(&blocker); });
}

HeldItemInteractable* AsItem(Interactable* interactable) {
    return dynamic_cast<HeldItemInteractable*>(interactable);
}

std::optional<std::string> InstructionsOf(const Interactable& target) {
    // A provider has the last word: when it reports no text, the target's own hasInstructionText
    // is not consulted.
    if (const auto* provider = dynamic_cast<const PlayerInteractor::IInteractionInstructionProvider*>(&target)) {
        if (provider->HasInstructionText()) return provider->ItemName() + ": \n" + provider->ItemInstruction();
    } else if (target.hasInstructionText) {
        return target.ItemName + ": \n" + target.ItemInstruction;
    }
    return std::nullopt;
}

} // namespace

bool PlayerInteractor::IsInputAllowed() const {
    const TovPlayerController* controller = TovPlayerController::Instance();
    return !ragdollManager->isHiding && (!controller || controller->blocker.CanTakeInput());
}

BagInteractable* PlayerInteractor::IsHoveringBagAndCanPlaceHeldContrabandInBag() const {
    auto* bag = dynamic_cast<BagInteractable*>(Hovered());
    return bag && bag->CanStoreItemInsideBag(CurrentHeldItem()) ? bag : nullptr;
}

// A result other than null also means that playerTackle is set, which OnBlock relies on when it
// starts the tackle.
PlayerRagdollManager* PlayerInteractor::CanGrabBody() {
    if (!playerTackle || playerTackle->IsHoldingSomeoneSynced() || !IsOfficer() || ragdollManager->IsRagdollActive())
        return nullptr;
    auto* downed = dynamic_cast<ArrestInteractable*>(Hovered());
    auto* body = downed && downed->CanInteract(*this) ? downed->Object().Get<PlayerRagdollManager>() : nullptr;
    return body && playerTackle->CanOverrideTackle(body) ? body : nullptr;
}

std::string PlayerInteractor::GetLeftClickTutorialText() const {
    return IsHoldingItem() ? Hint(CurrentHeldItem()->TutorialLeftClickText()) : "";
}

std::string PlayerInteractor::GetRightClickTutorialText() {
    // The order matches OnBlock, where dropping a carried body comes before grabbing another or
    // using the item in hand.
    if (playerTackle && playerTackle->IsHoldingSomeoneSynced()) return "Drop Body";
    if (CanGrabBody()) return "Grab Body";
    return IsHoldingItem() ? Hint(CurrentHeldItem()->TutorialRightClickText()) : "";
}

std::string PlayerInteractor::GetInteractTutorialText() {
    if (IsHoveringBagAndCanPlaceHeldContrabandInBag()) return "Hide Contraband Inside";
    // A target without a hint does not end the search: the held item's own text is tried next.
    if (Interactable* target = Hovered(); target && !(IsHoldingItem() && AsItem(target)) && target->CanInteract(*this))
        if (std::string hint = Hint(target->tutorialHoveredInteractText); !hint.empty()) return hint;
    return IsHoldingItem() ? Hint(CurrentHeldItem()->TutorialHeldInteractText()) : "";
}

void PlayerInteractor::OnStartLocalPlayer() {
    ClaimLocalPlayerInstance();
    ShowHover(nullptr);
    InputReceiver& input = *Object().Get<InputReceiver>();
    input.Listen(Actions::Interact, this, &PlayerInteractor::OnInteract);
    input.Listen(Actions::SecondaryInteract, this, &PlayerInteractor::OnSecondaryInteract);
    input.Listen(Actions::Attack, this, &PlayerInteractor::OnAttack);
    input.Listen(Actions::TertiaryInteract, this, &PlayerInteractor::OnTertiaryInteract);
    input.Listen(Actions::Block, this, &PlayerInteractor::OnBlock);
}

void PlayerInteractor::OnStopLocalPlayer() {
    // The outline must be switched off here, since no later hover of this player would do it.
    ShowHover(nullptr);
    ReleaseLocalPlayerInstance();
}

void PlayerInteractor::UpdateLocalPlayer() {
    Hover(FindHoverTarget());
    UpdateWeapons();
}

void PlayerInteractor::UpdateWeapons() {
    // The old one first: putting it away clears the bar that the new one may take up again.
    for (RaycastWeapon* weapon : weapons)
        if (!weapon->IsInHand()) weapon->SetEnabled(false);
    for (RaycastWeapon* weapon : weapons) weapon->SetEnabled(weapon->IsInHand());
    ShowStars();
}

Interactable* PlayerInteractor::FindHoverTarget() {
    const Camera* playerCamera = Camera::Main();
    const TovPlayerController* controller = TovPlayerController::Instance();
    if (!playerCamera || ragdollManager->isHiding || ragdollManager->IsRagdollActive() || IsFlyingADrone(controller))
        return nullptr;
    // Without a controller the shorter first-person reach applies.
    const float interactDistance =
        controller && controller->IsThirdPerson() ? thirdPersonDistance : firstPersonDistance;
    const SceneObject& eye = playerCamera->Object();
    for (const RayHit& hit :
         Physics::Current().RaycastAll(eye.Position(), eye.Forward(), interactDistance, interactLayerMask)) {
        auto* target = hit.collider->Object().GetInParent<Interactable>();
        // A collider that belongs to no interactable ends the search, so a wall hides what the ray
        // meets after it. Disabled targets and items this player carries are passed over instead,
        // or the item in hand could block the view of everything behind it.
        if (!target) return nullptr;
        const HeldItemInteractable* item = AsItem(target);
        if (target->IsEnabled() && !(item && (item->isInteractionDisabled || Carries(*item)))) return target;
    }
    return nullptr;
}

void PlayerInteractor::Hover(Interactable* target) {
    const bool isRefused = target && !target->CanInteract(*this);
    // For one target that accepts, refuses, refuses and accepts again over four frames, the cancel
    // is sent on the second frame only, and the target counts as newly accepted on the first and
    // the fourth.
    const bool isNewlyAccepted = target && !isRefused && (target != currentInteractable.Get() || hoverWasRefused);
    // A target that refuses stays hovered, but whatever was begun on it ends, once.
    if (target != currentInteractable.Get() || (isRefused && !hoverWasRefused)) CancelCurrentInteraction();
    // The cancel above needs the old target, and ShouldShowInteractionUI below reads the new
    // target and refusal, so these assignments must stay between them.
    currentInteractable = target;
    hoverWasRefused = isRefused;
    ShowHover(target && ShouldShowInteractionUI(*target) ? target : nullptr);
    if (isNewlyAccepted) ArrestIfInteractIsHeld(*target);
}

// Called only when a target becomes accepted, so holding the key sends one command for each such
// moment and not one a frame.
void PlayerInteractor::ArrestIfInteractIsHeld(Interactable& target) {
    auto* suspect = dynamic_cast<ArrestInteractable*>(&target);
    if (suspect && isInteractHeldForArrest && SettingsUi::ExistsAndIsClosed() && IsInputAllowed())
        suspect->CmdInteract(this);
}

bool PlayerInteractor::ShouldShowInteractionUI(Interactable& target) {
    if (SettingsUi::ExistsAndIsOpen()) return false;
    // This must come before the next test, which hides hovered items while the hand is full and
    // would hide the bag too.
    if (IsHoveringBagAndCanPlaceHeldContrabandInBag()) return true;
    return !(IsHoldingItem() && AsItem(&target)) && !hoverWasRefused;
}

void PlayerInteractor::ShowHover(Interactable* shown) {
    Outline* highlight = shown ? shown->HoverOutline() : nullptr;
    // Only a different outline is switched off, so staying on one target does not toggle it. This
    // happens before the HUD check, so highlighting works without a HUD.
    if (currentOutline && currentOutline != highlight) currentOutline->SetEnabled(false);
    currentOutline = highlight;
    if (highlight) highlight->SetEnabled(true);

    const UiHandler* hud = UiHandler::Instance();
    if (!hud) return;
    SetShown(hud->interact, shown);
    SetShown(hud->reticle, !shown);
    ShowInstructions(shown);
}

// The caller must have checked that the HUD exists.
void PlayerInteractor::ShowInstructions(const Interactable* shown) const {
    const UiHandler& hud = *UiHandler::Instance();
    const auto instructions = shown ? InstructionsOf(*shown) : std::nullopt;
    SetShown(hud.interactionUI, instructions.has_value());
    // Hover comes here every frame; comparing first means that the text is written, and the debug
    // line logged, only when the instructions change.
    if (!hud.interactText || hud.interactText->text == instructions.value_or("")) return;
    hud.interactText->text = instructions.value_or("");
    if (instructions && debugInstructionUi)
        Log::Info("[PlayerInteractor] InstructionUI ON -> '{}' (from {})", *instructions, shown->Object().name);
}

void PlayerInteractor::ShowStars() const {
    ContrabandStarsManager* row = ContrabandStarsManager::Instance();
    if (!row) return;
    const HeldItemInteractable* item = hoverWasRefused ? nullptr : AsItem(Hovered());
    const auto* bag = dynamic_cast<const BagInteractable*>(item);
    // A player who is not an officer sees the bag's contents against its capacity. For an officer
    // a hovered bag shows as 0, while a loose item shows its own stars to both teams.
    if (bag && !IsOfficer())
        row->Show(bag->GetBagHeldContrabandStars(), bag->contrabandCapacityInStars);
    else
        row->Show(item && !bag ? item->itemContrabandStars : 0, 0);
}

// Acts on the stored target, so it must run before that is replaced. Arrests and taming are also
// cancelled locally, ahead of the command to the server.
void PlayerInteractor::CancelCurrentInteraction() {
    if (!currentInteractable) return;
    if (auto* arrest = dynamic_cast<ArrestInteractable*>(Hovered())) arrest->CancelArrest();
    if (auto* dog = dynamic_cast<PoliceDogInteractable*>(Hovered())) dog->CancelTaming();
    currentInteractable->CmdCancelInteract(this);
}

bool PlayerInteractor::TakesPress(InputValue input) const {
    return input.isPressed && SettingsUi::ExistsAndIsClosed() && IsInputAllowed();
}

void PlayerInteractor::OnInteract(InputValue input) {
    if (!SettingsUi::Instance()) return;
    // A press that is not allowed, for instance with the settings open, is treated like a release:
    // it clears the arrest flag and cancels the current interaction.
    isInteractHeldForArrest = TakesPress(input);
    TakesPress(input) ? UseOrThrow() : CancelCurrentInteraction();
}

void PlayerInteractor::OnSecondaryInteract(InputValue input) {
    if (!TakesPress(input) || !IsOfficer()) return;
    // With both slots empty the hand would not change, so nothing would clear the flag and the
    // next grab would be silent.
    isSwapping = IsHoldingItem() || CurrentHipItem();
    CmdSwapHipAndHand();
}

void PlayerInteractor::OnAttack(InputValue input) {
    // Releases are passed on as false, and so is a press that is not allowed, so the item is not
    // left believing that the button is down.
    if (SettingsUi::Instance() && IsHoldingItem()) CurrentHeldItem()->ClientOnLeftClick(TakesPress(input));
}

void PlayerInteractor::OnTertiaryInteract(InputValue input) {
    if (SettingsUi::Instance() && IsHoldingItem()) CurrentHeldItem()->ClientOnTertiaryInteract(TakesPress(input));
}

void PlayerInteractor::OnBlock(InputValue input) {
    if (!SettingsUi::Instance()) return;
    const bool pressed = TakesPress(input);
    // Dropping a body uses up the press. Starting a tackle does not: an item in hand still gets
    // its right click.
    if (pressed && playerTackle && playerTackle->IsHoldingSomeoneSynced()) return playerTackle->LocalDropBody();
    if (PlayerRagdollManager* body = pressed ? CanGrabBody() : nullptr) playerTackle->LocalTryTacklePlayer(body);
    if (IsHoldingItem()) CurrentHeldItem()->ClientOnRightClick(pressed);
}

// Tries storing in a bag first, then using the target, then throwing. With a full hand another
// item is never picked up, and a target that refuses is ignored, so in both cases the held item is
// thrown.
void PlayerInteractor::UseOrThrow() {
    if (BagInteractable* bag = IsHoveringBagAndCanPlaceHeldContrabandInBag())
        return bag->CmdStoreItemInsideBag(CurrentHeldItem(), this);
    const HeldItemInteractable* item = CurrentHeldItem();
    Interactable* target = Hovered();
    if (target && !(item && AsItem(target)) && target->CanInteract(*this)) return target->CmdInteract(this);
    if (!item) return;
    const Vec3 aim = Camera::Main() ? Camera::Main()->Object().Forward() : Object().Forward();
    // A bag worn on the back would be thrown into its wearer's own back and fall behind them, and one hanging low from
    // its handle would hit the side of a belt beside them and drop at their feet. Both leave from the line of sight, as
    // far ahead as the hand: from the hand itself they would fly half a metre under it and clip the belt's near rail.
    const auto* bag = item->Object().Get<BagInteractable>();
    const bool leavesFromHand = !item->UsesNormalHoldPoint() || (bag && !bag->isBlocking);
    const SceneObject& hand = IsOfficer() ? *agentHoldPoint : *smugglerHoldPoint;
    const Vec3 eye = Camera::Main() ? Camera::Main()->Object().Position() : hand.Position();
    // Projects the hand onto the line of sight: a hand 0.6 metres ahead of the eye and 0.5 below
    // it gives a point 0.6 metres straight along the aim. The lower bound of 0 keeps the start
    // from falling behind the eye.
    const Vec3 sighted = eye + aim * std::max(Dot(hand.Position() - eye, aim), 0.f);
    const Vec3 from = leavesFromHand ? sighted : item->Object().Position();
    // ServerThrow uses this position only if it is near enough to its own: within 3 metres plus 12
    // for each second of lag, so 4.2 metres at 0.1 seconds. Otherwise the item leaves from where
    // the server has it.
    CmdDropHeldItem(aim, item->LocalPlayerTrackedVelocity(), from, item->Object().Rotation());
}

} // namespace Roviraz
