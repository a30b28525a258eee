#pragma once

#include "npc/npc_ai.hpp"

namespace Roviraz {

/// Walks through the gate and out of the game, or turns back when the way is barred.
class ExitNpcAi final : public NpcAi {
public:
    Ref<NpcAi> imStuckState;
    float exitTargetThreshold = 5;
    /// Slower than this, in metres a second, for that many seconds is stuck.
    float minVelocityThreshold = 0.5f;
    TovRangeFloat stuckTimeRange{2, 4};
    TovRangeFloat waitTimeRange{3, 7};

    void ResetState() override;
    void OnVoiceCommand(VoskCommandType type) override;

private:
    void Tick() override;
    void DrawExitTarget();
    /// False when a new path was needed and none was found.
    bool KeepPathToExit();
    bool IsAgentStuck() const;

    std::optional<Vec3> exitTarget;
    bool setExitTarget = false;
    float stuckTimeThreshold = 0;
    float stuckTimer = 0;
    float waitTimer = 0;
};

} // namespace Roviraz
