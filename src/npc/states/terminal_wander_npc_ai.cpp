/*
 * Walks to a random point in the secure zone, waits for a drawn time and then picks one of
 * nextStates. Arriving, getting stuck, lacking a complete path or hearing a wait command all start
 * that same wait. An open boarding window cuts in with exitState, unless a lockdown is active.
 */
#include "npc/states/terminal_wander_npc_ai.hpp"

#include "engine/navigation/nav_mesh_agent.hpp"
#include "match/game_manager.hpp"
#include "match/lockdown_button_interactable.hpp"
#include "npc/secure_zone_manager.hpp"

namespace Roviraz {

void TerminalWanderNpcAi::ResetState() {
    if (const SecureZoneManager* zone = SecureZoneManager::Instance())
        targetPosition = Flat(zone->RandomPointInBounds());
    isWaiting = false;
    waitTimer = 0;
    waitInterval = waitIntervalRange.Random();
    stuckTimer = 0;
}

void TerminalWanderNpcAi::OnVoiceCommand(VoskCommandType type) {
    if (type != VoskCommandType::Wait && type != VoskCommandType::Continue) return;
    isWaiting = type == VoskCommandType::Wait;
    waitTimer = 0;
    if (isWaiting) HoldStill();
}

void TerminalWanderNpcAi::Tick() {
    if (GameManager::IsBoardingWindow() && !LockdownButtonInteractable::IsAnyLockdownActive())
        return TransitionTo(exitState);
    // Once waiting, WalkToTarget is no longer called, so one arrival is enough and later drifting
    // does not restart the walk. A continue command does.
    isWaiting = isWaiting || WalkToTarget();
    if (!isWaiting) return;
    waitTimer += TickDeltaTime;
    if (waitTimer >= waitInterval) ChooseNextState(nextStates);
}

bool TerminalWanderNpcAi::WalkToTarget() {
    SetDestination(targetPosition);
    if (DistanceToDestination() < targetThreshold) return true;
    stuckTimer = Length(Agent().Velocity()) < stuckSpeedThreshold ? stuckTimer + TickDeltaTime : 0;
    return stuckTimer >= stuckTimeout || Agent().Status() != PathStatus::Complete;
}

} // namespace Roviraz
