#pragma once

#include "engine/core/component.hpp"

namespace Roviraz {

/// Switches the input actions off for as long as the lobby service shows its overlay.
class SteamBlockInputIfOverlayEnabled final : public Component {
private:
    void OnUpdate() override;

    bool isDisabled = false;
};

} // namespace Roviraz
