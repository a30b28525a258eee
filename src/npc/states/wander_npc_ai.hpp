#pragma once

#include "helpers/tov_timer.hpp"
#include "npc/npc_ai.hpp"

namespace Roviraz {

class LoiterNpcAi;

/// Strolls to a reachable spot nearby and stands there for a while. It takes no notice of zones.
class WanderNpcAi final : public NpcAi {
public:
    Ref<LoiterNpcAi> loiterState;
    /// From where the traveller stands to the middle of the disc that it picks from.
    Vec3 planarWanderOffset;
    float wanderRadius = 20;
    float destinationThreshold = 1;
    int maxPathAttempts = 10;
    TovRangeFloat idleTimeRange{2, 5};

    /// As this runs on leaving too, the traveller strolls on into the next state.
    void ResetState() override;
    void OnVoiceCommand(VoskCommandType type) override;

private:
    void Tick() override;
    void SetNewRandomDestination();
    void EnterIdleState();

    Vec3 startPosition;
    /// Set while it stands idle.
    std::optional<TovTimer> idleTimer;
};

} // namespace Roviraz
