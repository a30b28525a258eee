#pragma once

#include "engine/core/component.hpp"

namespace Roviraz {

/// Keeps the local player's money in the `Text` beside it.
class LocalMoneyCount final : public Component {
private:
    void OnUpdate() override;
};

} // namespace Roviraz
