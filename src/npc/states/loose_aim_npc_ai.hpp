#pragma once

#include "npc/npc_ai.hpp"

namespace Roviraz {

/// A state that aims a little beside its target, and now and then somewhere else beside it, so that travellers neither
/// line up like skittles nor stand like statues.
class LooseAimNpcAi : public NpcAi {
public:
    float targetRandomRadius = 1;
    TovRangeFloat recalculateRandomOffsetPeriod{3, 10};

protected:
    /// Also restarts the timer.
    void RecalculateRandomOffset();
    void TickRandomOffset();

    Vec3 targetRandomOffset;
    float recalculateOffsetTimer = 0;

private:
    float recalculateOffsetInterval = 0;
};

} // namespace Roviraz
