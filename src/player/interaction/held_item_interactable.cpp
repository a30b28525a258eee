/*
 * Tracks who holds an item and keeps its physics, looks and pose syncing in step with that. On the
 * server, ServerInteract takes the item from its old carrier and hands it to the new one, while
 * ServerOnPickedUp and ServerOnDropped write the synced holder. The holder's hook, DeltaHolder,
 * does the rest: it wakes the item, drops the cached placing and raises the events. OnStartClient
 * sets up the same state for an item that arrives already held. How the item lies on its carrier
 * is worked out on demand and cached under a serial number.
 */
#include "player/interaction/held_item_interactable.hpp"

#include "contraband/contraband.hpp"
#include "engine/animation/animator.hpp"
#include "engine/physics/rigidbody.hpp"
#include "facilities/ladder_interactable.hpp"
#include "gadgets/extension_ladder_interactable.hpp"
#include "helpers/activation.hpp"
#include "helpers/ephemeral_rigidbody.hpp"
#include "helpers/layers.hpp"
#include "npc/npc_ai_controller.hpp"
#include "npc/npc_interactor.hpp"
#include "player/interaction/held_item_interactable_manager.hpp"
#include "player/interaction/player_interactor.hpp"
#include "player/tov_player.hpp"
#include "player/tov_player_controller.hpp"
#include "replication/net_object.hpp"
#include "replication/network_transform.hpp"
#include "ui/impact_sfx.hpp"

namespace Roviraz {
namespace {

/// Main thread only, shared by every world: a placing forgotten for nothing is merely worked out again.
uint64_t placingsWorkedOut = 0;
// A placing whose serial is not above this mark is stale. If 7 placings have been worked out,
// forgetting them sets the mark to 7, and the next one gets serial 8 and counts as fresh.
uint64_t allPlacingsForgottenAt = 0;

} // namespace

Interactor* HeldItemInteractable::Holder() const {
    return holder;
}

PlayerInteractor* HeldItemInteractable::PlayerHolder() const {
    Interactor* current = Holder();
    // Asked several times a frame by every item that is held, and a cross cast is dear.
    if (current != castHolder.Get()) {
        castHolder = current;
        playerHolder = dynamic_cast<PlayerInteractor*>(current);
    }
    // If castHolder has itself come to read null, it matches a null holder and the cast above is
    // skipped. Testing current keeps a leftover playerHolder from being returned.
    return current ? playerHolder : nullptr;
}

bool HeldItemInteractable::IsHeldBy(const Connection& sender) const {
    return Holder() && Holder()->IsOwnedBy(sender);
}

bool HeldItemInteractable::IsCarriedBy(const Connection& sender) const {
    return IsHeldBy(sender) && (Holder()->CurrentHeldItem() == this || IsHipItemWith(*Holder()));
}

bool HeldItemInteractable::IsPrimaryHeld() const {
    const PlayerInteractor* player = PlayerHolder();
    return player && player->CurrentHeldItem() == this;
}

bool HeldItemInteractable::IsHipItemWith(const Interactor& interactor) const {
    const auto* player = dynamic_cast<const PlayerInteractor*>(&interactor);
    return player && player->CurrentHipItem() == this;
}

bool HeldItemInteractable::IsHeldByOfficer() const {
    const PlayerInteractor* player = PlayerHolder();
    return player && player->IsOfficer();
}

uint32_t HeldItemInteractable::AssetId() const {
    return Object().Source() ? Object().Source()->assetId : 0;
}

bool HeldItemInteractable::IsActuallyContraband() const {
    return contraband && contraband->IsContraband();
}

const HeldItemInteractable::Placing& HeldItemInteractable::CurrentPlacing() const {
    // Serial 0 is never above the mark, so a new item and one that called ForgetPlacing both land
    // here, without touching the placings of other items.
    if (placingSerial <= allPlacingsForgottenAt) {
        placing = WorkOutPlacing();
        if (placing.grip) placing.gripOnItem = placing.grip->LocalPose();
        placingSerial = ++placingsWorkedOut;
    }
    return placing;
}

void HeldItemInteractable::ForgetAllPlacings() {
    allPlacingsForgottenAt = placingsWorkedOut;
}

HeldItemInteractable::Placing HeldItemInteractable::WorkOutPlacing() const {
    const bool isOfficer = IsHeldByOfficer();
    // A backpack goes to the normal hold point only with an officer. Grip and arm offset fall back
    // separately, so an item may have an officer's grip and still use the plain arm offset.
    return {.usesNormalHoldPoint = !isBackpack || isOfficer,
            .grip = agentHoldPointTransform && isOfficer ? agentHoldPointTransform : holdPointTransform,
            .armOffset =
                agentIkTargetOffsetOverride && isOfficer ? agentIkTargetOffsetOverride : ikTargetOffsetOverride};
}

void HeldItemInteractable::AddEphemeralRigidbodyBlocker(Component* blocker) {
    ephemeralRigidbodyBlockers.Add(blocker);
    // Adding a blocker turns physics off wherever it is called, but removing one turns it on only
    // on the server, and only once no blocker and no holder is left.
    SetPhysics(false);
}

void HeldItemInteractable::RemoveEphemeralRigidbodyBlocker(Component* blocker) {
    ephemeralRigidbodyBlockers.Remove(blocker);
    if (IsServer() && CanEnableEphemeralRigidbody()) SetPhysics(true);
}

bool HeldItemInteractable::CanInteract(Interactor& interactor) {
    // Only the present holder is turned away here. An item in somebody else's hand passes, which
    // is what lets ServerInteract take it over.
    return !isInteractionDisabled && PlayerHolder() != &interactor && !IsClimbedBy(interactor) &&
           CanBePickedUpBy(interactor);
}

bool HeldItemInteractable::IsClimbedBy(const Interactor& interactor) const {
    // Nobody picks up the ladder that they are standing on.
    const auto* extension = Object().Get<ExtensionLadderInteractable>();
    const LadderInteractable* ladder = extension ? extension->Ladder() : nullptr;
    const TovPlayer* climber = ladder ? ladder->climber.Get() : nullptr;
    return climber && &climber->Object() == &interactor.Object();
}

void HeldItemInteractable::ServerInteract(Interactor& interactor) {
    // CanInteract is virtual and an override may leave out the disabled flag, so the flag is
    // tested again.
    if (!CanInteract(interactor) || isInteractionDisabled) return;
    // This comes before the release, or a player with full hands would knock the item out of its
    // carrier's hand without getting it.
    if (interactor.IsHoldingItem())
        return DebugLog("Interactor {} is already holding another item", interactor.Object().name);
    ServerRelease(Axis::Down);
    DebugLog("Interact called by {}", interactor.Object().name);
    interactor.ServerPickupItem(this);
}

void HeldItemInteractable::ServerOnPickedUp(Interactor& interactor) {
    if (!RequireServer()) return;
    holder = &interactor;
    lastPosition = Object().Position();
    SetPhysics(false);
}

void HeldItemInteractable::ServerOnDropped(Vec3 dropImpulse, Vec3 inheritedVelocity) {
    if (!RequireServer()) return;
    DebugLog("Server dropped → Re-enabling colliders & physics");
    // The holder must be cleared first, since CanEnableEphemeralRigidbody refuses while there is
    // one. The physics flags that OnStartServer looks at play no part here, so the first drop also
    // frees an item that was hanging still.
    holder = nullptr;
    SetPhysics(CanEnableEphemeralRigidbody());
    Rigidbody* body = ephemeralRigidbody ? ephemeralRigidbody->Rigidbody() : nullptr;
    // Without a body there is nothing to throw, and the item is simply let go.
    if (!body) return;
    // Only the inherited part is capped: a carrier moving at 14 m/s passes on 10, and the throw
    // impulse comes on top of that.
    body->SetVelocity(ClampLength(inheritedVelocity, MaxInheritedSpeed));
    if (SqrLength(dropImpulse) > 0.001f) body->AddForce(dropImpulse * dropImpulseMultiplier, ForceMode::Impulse);
    body->AddRelativeTorque(relativeTorqueOnThrow, ForceMode::VelocityChange);
}

void HeldItemInteractable::ServerRelease(Vec3 forward) {
    Interactor* carrier = Holder();
    if (!carrier) return;
    // PlayerHolder cannot be null in this branch, because IsHipItemWith has already found the
    // carrier to be a player. An item that is in neither slot is left with its holder.
    if (IsHipItemWith(*carrier))
        PlayerHolder()->ServerDropHipItem();
    else if (carrier->CurrentHeldItem() == this)
        carrier->ServerDropHeldItem(forward);
}

void HeldItemInteractable::ServerSpawnOnShoot() {
    if (!RequireServer() || !spawnPrefab || !spawnPoint) return;
    const SceneObject& shot = Network::Spawn(*spawnPrefab, spawnPoint->WorldPose());
    DebugLog("Spawned {0} at {1}", shot.name, shot.Position());
}

void HeldItemInteractable::ClientOnLeftClick(bool isPressed) {
    if (RequireClient()) ClientOnLeftClickChanged(isPressed);
}

void HeldItemInteractable::ClientOnTertiaryInteract(bool isPressed) {
    if (RequireClient()) ClientOnTertiaryInteractChanged(isPressed);
}

void HeldItemInteractable::ClientOnRightClick(bool isPressed) {
    if (RequireClient()) ClientOnRightClickChanged(isPressed);
}

void HeldItemInteractable::ClientAnimSetTrigger(const std::string& animName) {
    if (!RequireClient() || !anim || !Holder()) return;
    anim->SetTrigger(animName);
    CmdAnimSetTrigger(animName);
}

void HeldItemInteractable::OnCreate() {
    networkTransform = Object().Get<NetworkTransform>();
    contraband = Object().Get<Contraband>();
}

void HeldItemInteractable::OnStartServer() {
    // A scene id of 0 marks an item that was not placed in the scene. Placed ones are recorded
    // here, before their physics is decided, so the record has the pose they started with.
    const bool isPlaced = Identity()->SceneId() != 0;
    if (isPlaced) HeldItemInteractableManager::RecordResettable(*this);
    SetPhysics(CanEnableEphemeralRigidbody() &&
               (alwaysEnableRigidbody || !(isPlaced || serverIsInstantiatedResettable)));
}

void HeldItemInteractable::OnStopServer() {
    // The item may go while it is held, and a travelling holder would otherwise not be told that
    // its load is gone.
    ServerTellTravellers(Holder(), nullptr);
}

void HeldItemInteractable::OnStartClient() {
    if (!IsServer()) SetPhysics(false);
    lastPosition = Object().Position();
    // The hook may not have run for an item that arrives already held, so the state it would have
    // set is filled in here.
    isHeldByPlayer = PlayerHolder();
    Register();
    const bool held = Holder();
    DebugLog("Initial Held State → {}", held ? "HELD" : "NOT HELD");
    ShowHeld(held);
    (held ? onHeld : onNotHeld)();
    // Forced, so that listeners get one of the two primary events at the start even if the state
    // matches the last one seen.
    CheckPrimaryHeld(true);
}

void HeldItemInteractable::OnUpdate() {
    // Its holder's hook wakes it.
    if (holder.Synced::Get().NetId() == 0) return SetResting(true);
    UpdateHeld();
}

void HeldItemInteractable::UpdateHeld() {
    // Queued anew on each update, so the change of speed has to be renewed for as long as the item
    // is held.
    if (localHolderPlayerController && !IsHeldByOfficer())
        localHolderPlayerController->EnqueueAdditionalSpeed(movementSpeedMultiplier);
    Interactor* carrier = Holder();
    if (!carrier) return;
    SyncPoseUnlessCarried();
    CheckPrimaryHeld(false);
}

void HeldItemInteractable::OnPhysicsStep() {
    if (!isHeldByPlayer) return;
    const Vec3 position = Object().Position();
    // The exchange stores the new position and yields the old one in a single step. Moving 0.1 m
    // in a step of 0.02 s gives 5 m/s.
    trackedVelocity = (position - std::exchange(lastPosition, position)) / Time::PhysicsDelta;
}

// Runs when the synced holder changes. The order matters: cached results go first, then the
// holder's controller and the tracking are set, and only then are the events raised, so that
// listeners find the new state in place.
void HeldItemInteractable::DeltaHolder(NetRef<Interactor> before, NetRef<Interactor> now) {
    SetResting(false);
    // The placing depends on whether the holder is an officer, so a new holder makes it stale.
    ForgetPlacing();
    const PlayerInteractor* player = PlayerHolder();
    // Nothing here sets this back, so it still holds after the item passes to an officer or lies
    // free.
    if (IsServer() && player && !player->IsOfficer()) hasBeenHandledBySmuggler = true;
    if (IsServer()) ServerTellTravellers(before, now);
    const bool held = now.Get();
    // It may be caught while it pops out of a bag, and its scale does not travel while it is carried.
    if (held) Object().SetLocalScale(1);
    ShowHeld(held);
    localHolderPlayerController =
        player && player->IsLocalPlayer() ? player->Object().Get<TovPlayerController>() : nullptr;
    isHeldByPlayer = player;
    // Restarting from the present position keeps the first physics step from measuring the jump
    // since tracking last ran as a huge velocity.
    lastPosition = Object().Position();
    trackedVelocity = {};
    DebugLog("Held State Changed → {}", held ? "HELD" : "NOT HELD");
    (held ? onHeld : onNotHeld)();
    CheckPrimaryHeld(false);
    OnHolderChanged(before, now);
    OnDeltaHolder(before, now);
}

/// A traveller's pace follows the weight of what it holds: it is told when that changes, not asked on every step.
void HeldItemInteractable::ServerTellTravellers(Interactor* before, Interactor* now) {
    // Both tests run, so when an item passes straight from one traveller to another, the first
    // hears that it let go before the second hears that it holds it.
    if (auto* traveller = dynamic_cast<NpcInteractor*>(before); traveller && traveller->npcAiController)
        traveller->npcAiController->ServerNotifyLetGo(*this);
    if (auto* traveller = dynamic_cast<NpcInteractor*>(now); traveller && traveller->npcAiController)
        traveller->npcAiController->ServerNotifyHoldingItem(*this);
}

void HeldItemInteractable::ShowHeld(bool held) {
    SetAllActive(activeWhenHeld, held);
    SetAllActive(inactiveWhenHeld, !held);
    if (impactSfx) impactSfx->isDisabled = held;
    if (ephemeralRigidbody) ephemeralRigidbody->SetCollidersLayer(held ? Layers::HeldItem : Layers::FreeItem);
    SyncPoseUnlessCarried();
}

void HeldItemInteractable::CheckPrimaryHeld(bool force) {
    const bool isPrimary = IsPrimaryHeld();
    // The stored state starts out empty, which differs from both true and false, so the first
    // check raises an event even when it is not forced. Later checks raise one only on a change.
    if (std::exchange(lastPrimaryHeldState, isPrimary) != isPrimary || force)
        (isPrimary ? onPrimaryHeld : onPrimaryNotHeld)();
}

void HeldItemInteractable::SyncPoseUnlessCarried() {
    // Every peer puts a carried item on its carrier itself. One on its way into a bag has a holder but no slot.
    const Interactor* carrier = Holder();
    // Syncing stays on for a free item and for one that has a holder but is not carried, as
    // nothing else would move it on the other peers.
    if (networkTransform) networkTransform->SetEnabled(!carrier || !carrier->Carries(*this));
}

void HeldItemInteractable::SetPhysics(bool on) {
    if (ephemeralRigidbody) ephemeralRigidbody->SetEnabled(on);
}

void HeldItemInteractable::ServerAnimSetTrigger(Connection& sender, const std::string& animName) {
    constexpr size_t LongestName = 64;
    // The server drops a trigger from anyone but the holder, and a name of 65 or more characters.
    if (!IsHeldBy(sender) || animName.size() > LongestName) return;
    RpcAnimSetTrigger(animName);
    // Each accepted trigger spawns the prefab, whatever its name, provided that the prefab and its
    // spawn point are set.
    ServerSpawnOnShoot();
}

void HeldItemInteractable::PlayOthersAnimation(const std::string& animName) {
    // The holder's own client already played this in ClientAnimSetTrigger, and would play it twice
    // without the test.
    if (anim && Holder() && !Holder()->IsLocalPlayer()) anim->SetTrigger(animName);
}

} // namespace Roviraz
