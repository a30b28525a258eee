/*
 * Walks a traveller to the exit disc and destroys its object on arrival. Each tick first serves a
 * wait set by voice command, then keeps up the path, then checks for arrival, and last counts the
 * time spent stuck, which in the end hands over to imStuckState.
 */
#include "npc/states/exit_npc_ai.hpp"

#include "engine/navigation/nav_mesh_agent.hpp"
#include "npc/npc_ai_controller.hpp"
#include "npc/npc_interactor.hpp"
#include "npc/npc_manager.hpp"
#include "npc/npc_targets.hpp"

namespace Roviraz {

void ExitNpcAi::ResetState() {
    DrawExitTarget();
    stuckTimeThreshold = stuckTimeRange.Random();
    setExitTarget = false;
    waitTimer = 0;
}

void ExitNpcAi::OnVoiceCommand(VoskCommandType type) {
    if (type != VoskCommandType::Wait && type != VoskCommandType::Continue) return;
    // Clearing the flag makes KeepPathToExit set a destination again once walking resumes.
    setExitTarget = false;
    waitTimer = 0;
    if (type == VoskCommandType::Continue) return;
    waitTimer = waitTimeRange.Random();
    HoldStill();
}

void ExitNpcAi::Tick() {
    if (waitTimer > 0) waitTimer -= TickDeltaTime;
    if (waitTimer > 0) return HoldStill();
    if (NpcManager::IsHardMode()) AiController().RequestSprinting();

    const bool hasWay = KeepPathToExit();
    if (exitTarget && Distance(Position(), *exitTarget) <= exitTargetThreshold) {
        // The held item goes first, while the traveller whose hand holds it still exists.
        Hand().ServerDestroyHeldItem();
        return Network::Destroy(AiController().Object());
    }
    if (hasWay && !IsAgentStuck()) {
        // One tick of progress clears the count, so only an unbroken halt reaches the threshold,
        // by default 2 to 4 seconds.
        stuckTimer = 0;
        return;
    }
    stuckTimer += TickDeltaTime;
    if (stuckTimer >= stuckTimeThreshold) TransitionTo(imStuckState);
}

void ExitNpcAi::DrawExitTarget() {
    if (const NpcExitTarget* area = NpcExitTarget::Instance()) exitTarget = area->GetPointInExitTarget();
}

bool ExitNpcAi::KeepPathToExit() {
    if (setExitTarget && Agent().Status() == PathStatus::Complete) return true;
    const bool found = exitTarget && SetDestination(*exitTarget, 2);
    DrawExitTarget();
    setExitTarget = true;
    return found;
}

bool ExitNpcAi::IsAgentStuck() const {
    return Agent().Status() != PathStatus::Complete || !Agent().HasPath() ||
           Length(Agent().Velocity()) < minVelocityThreshold;
}

} // namespace Roviraz
