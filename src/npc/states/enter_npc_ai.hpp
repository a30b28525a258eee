#pragma once

#include "npc/npc_ai.hpp"

namespace Roviraz {

/// Walks a new arrival in from the entrance.
class EnterNpcAi final : public NpcAi {
public:
    Ref<NpcAi> nextState;
    float targetThreshold = 1;
    /// For those who are already inside when the match starts.
    bool shouldSkip = false;
    /// After so many seconds it moves on from wherever it has got to.
    TovRangeFloat stuckTimerRange{10, 15};

    void ResetState() override { stuckTimerInterval = stuckTimerRange.Random(); }
    void OnVoiceCommand(VoskCommandType type) override;

private:
    void Tick() override;

    bool successfulSetDestination = false;
    float stuckTimer = 0;
    float stuckTimerInterval = 0;
};

} // namespace Roviraz
