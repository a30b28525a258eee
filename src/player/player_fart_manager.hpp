#pragma once

#include "replication/net_component.hpp"

namespace Roviraz {

/// Knows when an officer is wearing a traffic cone at the hip, which cushions any fall.
class PlayerFartManager final : public NetComponent {
public:
    bool IsConeUpAss() const;
};

} // namespace Roviraz
