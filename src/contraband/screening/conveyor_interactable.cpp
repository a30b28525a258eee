/*
 * Makes a player or other interactor drop the held item, then sets it on the place point three
 * times: at once, on the next frame and after the next physics step. The repeats override whatever
 * moves the item just after the drop. They end early if the item disappears or is picked up.
 */
#include "contraband/screening/conveyor_interactable.hpp"

#include "engine/core/random.hpp"
#include "engine/physics/rigidbody.hpp"
#include "player/interaction/held_item_interactable.hpp"
#include "player/interaction/interactor.hpp"

namespace Roviraz {
namespace {

/// Radians a second about each axis, so that no two bags ride alike.
constexpr Bounds PlacementSpin{Vec3(-0.25f), Vec3(0.25f)};

} // namespace

bool ConveyorInteractable::CanInteract(Interactor& interactor) {
    return interactor.IsHoldingItem();
}

void ConveyorInteractable::ServerInteract(Interactor& interactor) {
    if (!Network::IsServerActive()) return;
    if (!placePoint) return Log::Warning("[ConveyorInteractable] placePoint is not assigned.");
    HeldItemInteractable* held = interactor.CurrentHeldItem();
    if (!held) return DebugLog("Player is not holding anything.");
    DebugLog("Placing held item '{}' onto '{}'.", held->Object().name, placePoint->name);
    // The drop must come before the routine starts, since the teleport refuses an item that still
    // has a holder.
    interactor.ServerDropHeldItem();
    Start(CoKeepOnPlacePoint(held));
}

Routine ConveyorInteractable::CoKeepOnPlacePoint(Ref<HeldItemInteractable> held) {
    if (!ServerTeleportToPlacePoint(held)) co_return;
    co_await NextFrame();
    if (!ServerTeleportToPlacePoint(held)) co_return;
    co_await NextPhysicsStep();
    if (!ServerTeleportToPlacePoint(held)) co_return;
    // The spin comes last because each teleport sets the angular velocity to zero.
    if (auto* body = held->Object().Get<Rigidbody>())
        body->AddTorque(Random::Inside(PlacementSpin), ForceMode::VelocityChange);
}

bool ConveyorInteractable::ServerTeleportToPlacePoint(HeldItemInteractable* held) {
    if (!held || !held->IsSpawned() || held->Holder()) return false;
    SceneObject& item = held->Object();
    item.SetPose({placePoint->Position(), snapRotation ? placePoint->Rotation() : item.Rotation()});
    if (auto* body = item.Get<Rigidbody>()) {
        body->SetVelocity({});
        body->SetAngularVelocity({});
    }
    // Stamped on each successful teleport, so the final time is that of the last one, not of the
    // interaction.
    serverLastDropTimeAsDouble = Time::Now();
    return true;
}

} // namespace Roviraz
