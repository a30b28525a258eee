/*
 * Counts time in ticks and, once a randomly drawn interval has passed, renews offset, interval and
 * timer together; derived states add the offset to their destinations.
 */
#include "npc/states/loose_aim_npc_ai.hpp"

#include "npc/npc_targets.hpp"

namespace Roviraz {

void LooseAimNpcAi::RecalculateRandomOffset() {
    targetRandomOffset = RandomPlanarOffset(targetRandomRadius);
    recalculateOffsetInterval = recalculateRandomOffsetPeriod.Random();
    recalculateOffsetTimer = 0;
}

void LooseAimNpcAi::TickRandomOffset() {
    if (recalculateOffsetTimer >= recalculateOffsetInterval) return RecalculateRandomOffset();
    recalculateOffsetTimer += TickDeltaTime;
}

} // namespace Roviraz
