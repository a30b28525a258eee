/*
 * Runs a player's two carrying slots by adding a hip slot to the base class's hand. The server
 * changes the synced slots and enforces the carrying rules in its update; the change hooks then
 * restart easing, raise events and play the local player's sounds. The arm rigs follow in the same
 * update, and the late update moves the hip item after the hand item. The team decides hold
 * points, rig and hip slot, so a team change must also drop the cached item placings.
 */
#include "player/interaction/player_interactor.hpp"

#include "contraband/bag_interactable.hpp"
#include "engine/animation/animation_rig.hpp"
#include "gadgets/raycast_weapon.hpp"
#include "match/player_mode_manager.hpp"
#include "match/player_revealing_actions.hpp"
#include "player/interaction/held_item_interactable.hpp"
#include "player/interaction/interactable_skin_applier.hpp"
#include "player/player_ragdoll_manager.hpp"
#include "player/player_tackle.hpp"
#include "player/tov_player_controller.hpp"
#include "ui/audio_singleton.hpp"

namespace Roviraz {
namespace {

/// Weight a second.
constexpr float rigWeightLerpRate = 20;

} // namespace

bool PlayerInteractor::IsOfficer() const {
    return pmm && pmm->isAgent;
}

HeldItemInteractable* PlayerInteractor::CurrentHipItem() const {
    return currentHipItem;
}

bool PlayerInteractor::Carries(const HeldItemInteractable& item) const {
    return Interactor::Carries(item) || CurrentHipItem() == &item;
}

void PlayerInteractor::ServerDropHipItem() {
    HeldItemInteractable* item = CurrentHipItem();
    if (!RequireServer() || !item) return;
    item->ServerOnDropped({}, item->LocalPlayerTrackedVelocity());
    ServerClearHipSlot();
}

void PlayerInteractor::ServerClearHipSlot() {
    if (RequireServer()) currentHipItem = nullptr;
}

void PlayerInteractor::OnCreate() {
    pmm = Object().Get<PlayerModeManager>();
    // The hold points, and an item's grip in an officer's hand, follow the team.
    if (pmm) pmm->IsAgentChanged.Subscribe(this, [](bool) { HeldItemInteractable::ForgetAllPlacings(); });
    ragdollManager = Object().Get<PlayerRagdollManager>();
    playerTackle = Object().Get<PlayerTackle>();
    serverRevealingActions = Object().Get<PlayerRevealingActions>();
    // Weapons start switched off; UpdateWeapons later switches on the one in hand, and only for
    // the local player.
    for (RaycastWeapon* weapon : Object().GetAll<RaycastWeapon>()) {
        weapon->SetEnabled(false);
        weapons.emplace_back(weapon);
    }
}

// Both slots are emptied before the event is raised. The base version is not called: it only ends
// the resting of a held item, and by then there is none.
void PlayerInteractor::OnStopServer() {
    ServerDropHipItem();
    if (const HeldItemInteractable* item = CurrentHeldItem())
        ServerDropHeldItem({}, item->LocalPlayerTrackedVelocity());
    OnStopServerEvent();
}

void PlayerInteractor::OnUpdate() {
    if (IsServer()) ServerKeepCarryingRules();
    UpdateArmRigs();
    if (IsLocalPlayer()) UpdateLocalPlayer();
}

void PlayerInteractor::OnLateUpdate() {
    Interactor::OnLateUpdate();
    if (HeldItemInteractable* item = CurrentHipItem())
        hipEasing.Move(item->Object(), PoseOnPoint(*agentHipPoint, item->hipPointTransform));
}

void PlayerInteractor::ResetItemLerping() {
    Interactor::ResetItemLerping();
    hipEasing = {};
}

void PlayerInteractor::DeltaOnCurrentHeldItemChanged(HeldItemInteractable* oldItem, HeldItemInteractable* newItem) {
    if (auto* controller = Object().Get<TovPlayerController>())
        controller->blocker.PivotBlockers.SetMember(this, newItem && newItem->requiresNoPivot);
    if (auto* skins = Object().Get<InteractableSkinApplier>(); skins && IsServer())
        skins->ServerSetHasVest(IsHoldingItemWithDisplayName(InteractableSkinApplier::VestName));
    // Reading the flag also clears it, so a swap silences one hand change and the next grab or
    // throw sounds again.
    if (IsLocalPlayer() && !std::exchange(isSwapping, false))
        newItem ? AudioSingleton::PlayGrabItemSfx() : AudioSingleton::PlayThrowItemSfx();
    OnHeldItemChangedEvent(oldItem, newItem);
}

const SceneObject& PlayerInteractor::GetHoldPoint(const HeldItemInteractable& item) const {
    if (item.UsesNormalHoldPoint()) return IsOfficer() ? *agentHoldPoint : *smugglerHoldPoint;
    return IsOfficer() ? *agentBackpackPoint : *smugglerBackpackPoint;
}

void PlayerInteractor::OnCurrentHipItemChanged(NetRef<HeldItemInteractable> before, NetRef<HeldItemInteractable> now) {
    ResetItemLerping();
    OnHipItemChangedEvent(before, now);
    if (IsLocalPlayer()) AudioSingleton::PlaySwapHipItemSfx();
}

void PlayerInteractor::ServerSwapHipAndHand() {
    if (!IsOfficer()) return;
    if (auto* bag = dynamic_cast<BagInteractable*>(CurrentHeldItem())) bag->isBlocking = false;
    // Either slot may be empty: with an item in hand and nothing on the hip, the item goes to the
    // hip and the hand is left empty.
    HeldItemInteractable* fromHip = CurrentHipItem();
    currentHipItem = CurrentHeldItem();
    currentHeldItem = fromHip;
}

// Checked on each server update, so a player who stops being an officer loses the hip item without
// a call from the team change. Holding a bag does not reveal its carrier; holding another item
// does.
void PlayerInteractor::ServerKeepCarryingRules() {
    if (!IsOfficer()) ServerDropHipItem();
    const bool isConspicuous = IsHoldingItem() && !CurrentHeldItem()->Object().Get<BagInteractable>();
    if (serverRevealingActions && isConspicuous) serverRevealingActions->ServerOnRevealed();
}

void PlayerInteractor::UpdateArmRigs() {
    const HeldItemInteractable* item = CurrentHeldItem();
    const bool reaches = item && item->UsesNormalHoldPoint();
    // At 0.02 seconds a frame the step is 0.4, so a rig goes from 0 to full weight in three
    // frames.
    const float step = rigWeightLerpRate * Time::Delta();
    agentRig->SetWeight(MoveTowards(agentRig->Weight(), reaches && IsOfficer() ? 1 : 0, step));
    smugglerRig->SetWeight(MoveTowards(smugglerRig->Weight(), reaches && !IsOfficer() ? 1 : 0, step));
}

} // namespace Roviraz
