/*
 * Fetches a bag from the secure zone. A traveller that starts with a fit bag of its own goes
 * straight for it; another first walks along +z and then searches around itself. Each chase has a
 * time limit, and a bag that fails is remembered and replaced until the retries run out. Picking
 * one up and having none left to try both lead to nextState.
 */
#include "npc/states/pursue_bag_npc_ai.hpp"

#include "contraband/bag_interactable.hpp"
#include "contraband/contraband.hpp"
#include "npc/npc_interactor.hpp"
#include "npc/secure_zone_manager.hpp"

namespace Roviraz {
namespace {

bool IsFreeAndClean(const HeldItemInteractable* bag) {
    // Null, unspawned items and those without a Contraband component fail too, so an empty
    // bagToPursue may be passed in.
    const Contraband* contraband = bag && bag->IsSpawned() ? bag->Object().Get<Contraband>() : nullptr;
    return contraband && !contraband->IsContraband() && !bag->Holder();
}

} // namespace

void PursueBagNpcAi::ResetState() {
    waitCoroutine.Stop();
    RecalculateRandomOffset();
    RestartPursuitTimers();
    zMovementTarget = Position() + Axis::Forward * zDistanceWhenNoBagAssigned.Random();
    zWalkTimer = 0;
    beganWithBag = IsFreeAndClean(bagToPursue);
    if (!beganWithBag) bagToPursue = nullptr;
    pursuitRetryCount = 0;
    failedBags.Clear();
}

void PursueBagNpcAi::OnVoiceCommand(VoskCommandType type) {
    if (type == VoskCommandType::Wait && !waitCoroutine.IsRunning())
        waitCoroutine = Start(WaitCoroutine(voiceCommandWaitLength.Random()));
    if (type == VoskCommandType::Continue) waitCoroutine.Stop();
}

void PursueBagNpcAi::Tick() {
    if (waitCoroutine.IsRunning()) return;
    TickRandomOffset();
    timeBeforePickingUpBagTimer += TickDeltaTime;
    if (!beganWithBag && !bagToPursue) return WalkOnAndLookAround();
    // Fitness is checked again on each tick, since someone may take the bag or slip something into
    // it during the chase. beganWithBag holds for the whole visit, so replacements for an own bag
    // are chased without a range limit as well.
    CanPursue(beganWithBag ? Infinity : bagPursueRange) ? PersueAndTryPickUpBag() : AttemptPursuitRetry();
}

void PursueBagNpcAi::WalkOnAndLookAround() {
    SetDestination(zMovementTarget + targetRandomOffset);
    zWalkTimer += TickDeltaTime;
    if (DistanceToDestination() > noBagAssignedThresholdDistance) {
        // The walk borrows the chase's time limit, but counts it on a timer of its own.
        if (zWalkTimer >= pursueBagInterval) TransitionTo(nextState);
        return;
    }
    bagToPursue = FindUnattendedBag(kleptoBagPersueRange);
    if (!bagToPursue) return TransitionTo(nextState);
    CanPursue(bagPursueRange) ? PersueAndTryPickUpBag() : AttemptPursuitRetry();
}

void PursueBagNpcAi::PersueAndTryPickUpBag() {
    pursueBagTimer += TickDeltaTime;
    if (pursueBagTimer >= pursueBagInterval) return AttemptPursuitRetry();
    const Vec3 bagPosition = bagToPursue->Object().Position();
    SetDestination(bagPosition);
    if (Distance(Position(), bagPosition) > bagPickupRange ||
        timeBeforePickingUpBagTimer < timeBeforePickingUpBagInterval)
        return;
    bagToPursue->ServerInteract(Hand());
    TransitionTo(nextState);
}

void PursueBagNpcAi::AttemptPursuitRetry() {
    // Added before the search, so that the search passes over the bag that has just failed.
    failedBags.Add(bagToPursue);
    // With MaxPursuitRetries at 2, a visit tries at most three bags: the first and two
    // replacements.
    bagToPursue = pursuitRetryCount < MaxPursuitRetries ? FindUnattendedBag(bagPursueRange) : nullptr;
    if (!bagToPursue) return TransitionTo(nextState);
    ++pursuitRetryCount;
    RestartPursuitTimers();
}

void PursueBagNpcAi::RestartPursuitTimers() {
    timeBeforePickingUpBagTimer = pursueBagTimer = 0;
    timeBeforePickingUpBagInterval = timeBeforePickingUpBagRange.Random();
    pursueBagInterval = pursueBagTimeout.Random();
}

HeldItemInteractable* PursueBagNpcAi::FindUnattendedBag(float range) const {
    const SecureZoneManager* zone = SecureZoneManager::Instance();
    if (!zone) return nullptr;
    return HeldItemInteractable::Instances().FindIf([&](const HeldItemInteractable& item) {
        const Vec3 position = item.Object().Position();
        return Distance(Position(), position) <= range && zone->IsPointInSecureZone(position) &&
               dynamic_cast<const BagInteractable*>(&item) && IsFreeAndClean(&item) && !failedBags.Contains(&item);
    });
}

bool PursueBagNpcAi::CanPursue(float range) const {
    return IsFreeAndClean(bagToPursue) && Distance(Position(), bagToPursue->Object().Position()) <= range;
}

Routine PursueBagNpcAi::WaitCoroutine(float duration) {
    // Called once; after that Tick returns early while this routine runs, which also stops the
    // pursuit timers.
    HoldStill();
    co_await Seconds(duration);
}

} // namespace Roviraz
