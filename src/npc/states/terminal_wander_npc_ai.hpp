#pragma once

#include "npc/npc_ai.hpp"

namespace Roviraz {

/// Strolls to a spot behind screening and waits there, until boarding opens.
class TerminalWanderNpcAi final : public NpcAi {
public:
    std::vector<WeightedNpcAi> nextStates;
    Ref<NpcAi> exitState;
    TovRangeFloat waitIntervalRange{2, 5};
    float targetThreshold = 1;
    /// Slower than this, in metres a second, for that many seconds it waits where it is.
    float stuckSpeedThreshold = 0.1f;
    float stuckTimeout = 3;

    void ResetState() override;
    void OnVoiceCommand(VoskCommandType type) override;

private:
    void Tick() override;
    /// True once there is no point in walking on.
    bool WalkToTarget();

    Vec3 targetPosition;
    bool isWaiting = false;
    float waitTimer = 0;
    float waitInterval = 0;
    float stuckTimer = 0;
};

} // namespace Roviraz
