/*
 * Walks to a random point in the entrance disc and moves on when near it, when time runs out or
 * when told to skip.
 */
#include "npc/states/enter_npc_ai.hpp"

#include "npc/npc_ai_controller.hpp"
#include "npc/npc_targets.hpp"

namespace Roviraz {

void EnterNpcAi::OnVoiceCommand(VoskCommandType type) {
    if (type == VoskCommandType::Continue) AiController().isRandomlySprinting = true;
}

void EnterNpcAi::Tick() {
    stuckTimer += TickDeltaTime;
    if (shouldSkip || stuckTimer > stuckTimerInterval) return TransitionTo(nextState);
    // Tried on each tick until a destination is accepted; after that the drawn point stays.
    if (const NpcEnterTarget* area = NpcEnterTarget::Instance(); area && !successfulSetDestination)
        successfulSetDestination = SetDestination(area->GetPointInEnterTarget(), 0.5f, true);
    if (DistanceToDestination() <= targetThreshold) TransitionTo(nextState);
}

} // namespace Roviraz
