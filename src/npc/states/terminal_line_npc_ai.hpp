#pragma once

#include "npc/states/queueing_npc_ai.hpp"

namespace Roviraz {

/// Queues at the gate until boarding opens.
class TerminalLineNpcAi final : public QueueingNpcAi {
public:
    std::string lineIdentifier = "Terminal";
    Ref<NpcAi> boardingState;

private:
    void Tick() override;
};

} // namespace Roviraz
