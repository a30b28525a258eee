/*
 * Turns the local player's input into commands and carries them out on the host. A press casts a
 * ray from the camera and either picks up the charge it meets or sends the hit to ServerSpawnC4,
 * which spawns, pays for and registers a new one. Detonation runs as a routine that orders one
 * charge at a time. The host looks up the held detonator for itself and acts only if it is the one
 * the client named. Stock and list live in the detonator; this class holds just the timing and
 * input state.
 */
#include "gadgets/c4_spawner.hpp"

#include "engine/core/world.hpp"
#include "engine/input/input_receiver.hpp"
#include "engine/physics/collider.hpp"
#include "engine/physics/physics.hpp"
#include "engine/render/camera.hpp"
#include "engine/widgets/text.hpp"
#include "gadgets/c4_charge.hpp"
#include "gadgets/c4_detonator_held_item.hpp"
#include "helpers/ephemeral_rigidbody.hpp"
#include "net/sticky_network_transform.hpp"
#include "player/interaction/player_interactor.hpp"
#include "player/reach.hpp"
#include "player/tov_player_controller.hpp"
#include "ui/settings_ui.hpp"
#include "ui/ui_handler.hpp"

namespace Roviraz {
namespace {

/// Metres between the player and the camera that aimed, on top of the third-person reach.
constexpr float CameraSlack = 2;
/// Metres that a moving thing may have gone between the placer's sight of it and the host's.
constexpr float StickSlack = 1.5f;

// The detonator may be the item itself or sit on one of its children, even an inactive one.
C4DetonatorHeldItem* DetonatorOn(HeldItemInteractable* item) {
    if (!item) return nullptr;
    if (auto* detonator = dynamic_cast<C4DetonatorHeldItem*>(item)) return detonator;
    return item->Object().GetInChildren<C4DetonatorHeldItem>(Inactive::Include);
}

/// Whether the point lies on or by the object, where the host has it.
bool LiesNear(const SceneObject& object, Vec3 point) {
    // A point inside the bounds has distance 0. A platform that has moved on by 1 metre since the
    // click still passes, one that has moved 2 does not. The object's own position serves as a
    // fallback, for instance when it has no colliders.
    for (const Collider* collider : object.GetAllInChildren<Collider>())
        if (Distance(collider->WorldBounds().ClosestPoint(point), point) <= StickSlack) return true;
    return Distance(object.Position(), point) <= StickSlack;
}

} // namespace

std::optional<RayHit> C4Spawner::TryGetPlacementHit() {
    if (!cam) return std::nullopt;
    // Worked out before each cast, because the player may have changed view since the last one.
    SetInteractDistance();
    const SceneObject& eye = cam->Object();
    return Physics::Current().Raycast(eye.Position(), eye.Forward(), maxDistance, placementMask, Triggers::Ignore);
}

void C4Spawner::SetInteractDistance() {
    const TovPlayerController* controller = TovPlayerController::Instance();
    // By default 3 metres in first person and 6 in third, where the ray starts from a camera
    // further back.
    maxDistance =
        firstPersonDistance + (controller && controller->IsThirdPerson() ? RaycastThirdPersonDistanceOffset : 0);
}

void C4Spawner::OnCreate() {
    playerInteractor = Object().Get<PlayerInteractor>();
    // Its update serves this peer's own player alone, so it rests on everybody else's.
    SetResting(true);
}

void C4Spawner::OnStartLocalPlayer() {
    SetResting(false);
    if (!cam) cam = Camera::Main();
    InputReceiver& input = *Object().Get<InputReceiver>();
    if (placeC4Action) input.Listen(*placeC4Action, this, &C4Spawner::OnPlacePerformed);
    if (detonateC4Action) input.Listen(*detonateC4Action, this, &C4Spawner::OnDetonatePressed);
}

void C4Spawner::OnStopLocalPlayer() {
    SetResting(true);
}

void C4Spawner::OnUpdate() {
    if (IsLocalPlayer()) RefreshCounter();
}

C4DetonatorHeldItem* C4Spawner::HeldDetonator() const {
    if (!playerInteractor || !playerInteractor->IsHoldingItemWithDisplayName(detonatorWeaponName)) return nullptr;
    return DetonatorOn(playerInteractor->CurrentHeldItem());
}

void C4Spawner::OnPlacePerformed(InputValue value) {
    if (!value.isPressed) {
        wasPressed = false;
        return;
    }
    // The exchange returns the former state, so repeated pressed events place one charge until a
    // release resets it.
    if (!std::exchange(wasPressed, true)) OnPlaceStarted();
}

void C4Spawner::OnPlaceStarted() {
    if (!IsLocalPlayer() || !SettingsUi::ExistsAndIsClosed() || Network::Time() < nextPlaceTime) return;
    C4DetonatorHeldItem* detonator = HeldDetonator();
    if (!detonator) return;
    const auto hit = TryGetPlacementHit();
    if (!hit) return;
    // Aiming at a placed charge takes it back instead of stacking another on it. This returns
    // before the cooldown is set, so a pickup does not delay the next placement.
    if (auto* placed = hit->collider->Object().GetInParent<C4Charge>()) {
        DebugLog("Picking up existing C4");
        return placed->CmdInteract(playerInteractor.Get());
    }
    nextPlaceTime = Network::Time() + cooldownSeconds;
    detonator->ClientAnimSetTrigger("Attack");
    // Null when the surface belongs to no networked object; the charge then has nothing to stick
    // to and stays where it was put.
    NetComponent* netBase = hit->collider->Object().GetInParent<NetComponent>();
    CmdSpawnC4(detonator, hit->point, hit->normal, netBase);
}

void C4Spawner::OnDetonatePressed(InputValue value) {
    if (!value.isPressed || !IsLocalPlayer()) return;
    DebugLog("Detonate input pressed");
    if (C4DetonatorHeldItem* detonator = HeldDetonator())
        CmdDetonate(detonator);
    else
        DebugLog("Not holding detonator");
}

void C4Spawner::ServerSpawnC4(Connection& sender, NetRef<C4DetonatorHeldItem> named, Vec3 hitPoint, Vec3 hitNormal,
                              NetRef<NetComponent> netBase) {
    C4DetonatorHeldItem* detonator = HeldDetonator();
    // 3 + 3 + 2 = 8 metres by default. The third-person offset is always included, whichever view
    // the client aimed from.
    const float reach = firstPersonDistance + RaycastThirdPersonDistanceOffset + CameraSlack;
    if (!detonator || named.Get() != detonator || !IsWithinReach(sender, hitPoint, reach)) return;
    // A charge lies flat on its surface, so a surface must be named.
    const Vec3 normal = Normalized(hitNormal);
    // The limit counts charges still placed, so with three out a fourth is refused even when stock
    // remains.
    if (!c4Prefab || SqrLength(normal) == 0 || detonator->placedC4Count >= maxC4) return;

    // The charge's forward axis points into the surface: on a floor, whose normal is up, it faces
    // down. The small offset along the normal keeps it from sinking in.
    const Pose place{hitPoint + normal * surfaceOffset, FromToRotation(Axis::Forward, -normal)};
    SceneObject& instance = Network::Spawn(*c4Prefab, place);
    if (auto* body = instance.Get<EphemeralRigidbody>()) {
        body->SetEnabled(false);
        DebugLog("EphemeralRigidbody disabled");
    }
    instance.SetPose(place);
    // If the host has the named object too far from the hit, the charge is still placed but does
    // not follow it.
    if (auto* sticky = instance.Get<StickyNetworkTransform>();
        sticky && netBase && LiesNear(netBase->Object(), hitPoint))
        sticky->ServerStickToNetworkTransform(netBase.Get());
    C4Charge* charge = instance.GetInChildren<C4Charge>(Inactive::Include);
    if (!charge) return Network::Destroy(instance);
    // Stock is taken only once the instance is known to hold a charge, so a failed spawn costs the
    // player nothing.
    if (!detonator->ServerTryUseC4(1)) return Network::Destroy(instance);
    // Both links are needed: the charge finds its detonator to return to stock, and the detonator
    // finds the charge to set it off.
    charge->ServerInitialize(*detonator);
    detonator->ServerRegisterC4(*charge);
}

void C4Spawner::ServerDetonate(Connection&, NetRef<C4DetonatorHeldItem> named) {
    C4DetonatorHeldItem* detonator = HeldDetonator();
    // A second sequence running alongside would empty the same list at twice the pace.
    if (!detonator || named.Get() != detonator || isDetonating) return;
    Start(ServerDetonateSequence(detonator));
}

Routine C4Spawner::ServerDetonateSequence(Ref<C4DetonatorHeldItem> detonator) {
    isDetonating = true;
    DebugLog("Starting sequential detonation");
    // A detonator destroyed meanwhile ends the sequence, or this player could never detonate again.
    while (detonator && !detonator->LinkedC4().IsEmpty()) {
        // Each pass takes one id off the list. With the defaults three charges are ordered at 0,
        // 0.25 and 0.5 seconds, and the flag clears at 0.75. A charge placed meanwhile joins the
        // end of the list and goes off too.
        detonator->ServerDetonateOne();
        DebugLog("One C4 detonated");
        co_await Seconds(detonationInterval);
    }
    DebugLog("Detonation sequence finished");
    isDetonating = false;
}

void C4Spawner::RefreshCounter() const {
    const UiHandler* hud = UiHandler::Instance();
    if (!hud || !hud->c4CountTxt) return;
    const bool shown = playerInteractor && playerInteractor->IsHoldingItemWithDisplayName(detonatorWeaponName);
    hud->c4CountTxt->Object().SetActive(shown);
    if (!shown) return;
    // The name has matched, yet the item may carry no detonator; the text then keeps its last
    // value.
    if (const C4DetonatorHeldItem* detonator = DetonatorOn(playerInteractor->CurrentHeldItem()))
        hud->c4CountTxt->text = fmt::format("{0}/{1}", detonator->placedC4Count.Get(), detonator->availableC4.Get());
}

} // namespace Roviraz
