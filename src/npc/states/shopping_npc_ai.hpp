#pragma once

#include "helpers/tov_timer.hpp"
#include "npc/npc_ai.hpp"

namespace Roviraz {

class LoiterNpcAi;

/// Walks to one of the shops and browses.
class ShoppingNpcAi final : public NpcAi {
public:
    Ref<LoiterNpcAi> loiterState;
    float targetThreshold = 1;
    TovRangeFloat shopDurationRange{5, 15};
    /// A shopper who has not reached a counter by then gives up.
    float giveUpSeconds = 30;

    void ResetState() override;
    void OnVoiceCommand(VoskCommandType type) override;

private:
    void Tick() override;

    std::optional<Vec3> shoppingTarget;
    /// Set on arrival.
    std::optional<TovTimer> shopTimer;
    float walkTimer = 0;
};

} // namespace Roviraz
