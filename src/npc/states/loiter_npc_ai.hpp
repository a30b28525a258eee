#pragma once

#include "helpers/tov_timer.hpp"
#include "npc/npc_ai.hpp"

namespace Roviraz {

/// Lets a moment pass and then chooses what to do next. Meanwhile the traveller walks on to wherever it was going.
class LoiterNpcAi final : public NpcAi {
public:
    std::vector<WeightedNpcAi> nextStates;
    TovRangeFloat loiterTimeRange{1, 4};
    /// Makes the next visit take no time.
    bool SkipLoiterFlag = false;

    void ResetState() override;
    void OnVoiceCommand(VoskCommandType type) override;

private:
    void Tick() override;

    TovTimer loiterTimer;
};

} // namespace Roviraz
