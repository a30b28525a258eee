/*
 * Walks to a random reachable spot, idles there for a drawn time and then goes to loiterState.
 * While idleTimer is set Tick watches only that; otherwise it watches the agent's path, picking
 * again if it is invalid and idling once it is nearly walked.
 */
#include "npc/states/wander_npc_ai.hpp"

#include "engine/navigation/nav_mesh_agent.hpp"
#include "engine/navigation/navigation.hpp"
#include "npc/npc_targets.hpp"
#include "npc/states/loiter_npc_ai.hpp"

namespace Roviraz {

void WanderNpcAi::ResetState() {
    idleTimer.reset();
    // Fixed once per reset, so that picking again in mid-walk draws round the same centre and does
    // not creep away from it.
    startPosition = Position() + planarWanderOffset;
    if (AgentReady()) SetNewRandomDestination();
}

void WanderNpcAi::OnVoiceCommand(VoskCommandType type) {
    if (type == VoskCommandType::Wait) TransitionTo(loiterState);
    if (type == VoskCommandType::Continue) SetNewRandomDestination();
}

void WanderNpcAi::Tick() {
    if (idleTimer) {
        if (idleTimer->HasElapsed()) TransitionTo(loiterState);
    } else if (Agent().Status() == PathStatus::Invalid) {
        SetNewRandomDestination();
    } else if (Agent().RemainingDistance() <= destinationThreshold) {
        EnterIdleState();
    }
}

void WanderNpcAi::SetNewRandomDestination() {
    for (int attempt = 0; attempt < maxPathAttempts; ++attempt) {
        const auto spot =
            Navigation::Current().SamplePosition(startPosition + RandomPlanarOffset(wanderRadius), wanderRadius);
        if (spot && Agent().CalculatePath(*spot).status == PathStatus::Complete && SetDestination(*spot)) return;
    }
    // After maxPathAttempts failures it idles where it is, so the state still ends in loiterState.
    EnterIdleState();
}

void WanderNpcAi::EnterIdleState() {
    idleTimer = TovTimer::SetForTime(idleTimeRange.Random());
    Agent().ResetPath();
}

} // namespace Roviraz
