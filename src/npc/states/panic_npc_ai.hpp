#pragma once

#include "npc/npc_ai.hpp"

namespace Roviraz {

/// Does nothing and heeds nobody; a traveller who is put in this state stays in it.
class PanicNpcAi final : public NpcAi {
public:
    void ResetState() override {}

private:
    void Tick() override {}
};

} // namespace Roviraz
