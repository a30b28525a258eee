#pragma once

#include "engine/core/component.hpp"

namespace Roviraz {

/// Lets a developer hide and show the whole HUD with the U key.
class UiToggler final : public Component {
public:
    UiToggler() { debugLogs = true; }

private:
    void OnUpdate() override;
};

} // namespace Roviraz
