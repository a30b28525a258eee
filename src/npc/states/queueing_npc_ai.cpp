/*
 * Ties a state to a line: resetting leaves the old line, and FollowSlot, called on each tick,
 * copies the slot's position only after a random delay, so StandInLine may trail the slot that
 * FollowSlot returns.
 */
#include "npc/states/queueing_npc_ai.hpp"

namespace Roviraz {

void QueueingNpcAi::ResetState() {
    if (npcLine) npcLine->RemoveAi(*this);
    npcLine = nullptr;
    targetPosition = Position();
    RecalculateRandomOffset();
    // Infinity exceeds any delay, so the first slot is followed at once.
    obeyNewTargetPositionDelayTimer = Infinity;
}

bool QueueingNpcAi::TryJoin(NpcLine& line) {
    if (line.TryAddAi(*this)) npcLine = line;
    return npcLine;
}

std::optional<NpcLine::Slot> QueueingNpcAi::FollowSlot() {
    const auto slot = npcLine ? npcLine->TryGetTargetPosition(*this) : std::nullopt;
    obeyNewTargetPositionDelayTimer += TickDeltaTime;
    if (slot && obeyNewTargetPositionDelayTimer >= obeyNewTargetPositionDelayInterval) {
        targetPosition = slot->position;
        obeyNewTargetPositionDelayTimer = 0;
        obeyNewTargetPositionDelayInterval = obeyNewTargetPositionDelayRange.Random();
    }
    return slot;
}

} // namespace Roviraz
