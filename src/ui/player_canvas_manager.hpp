#pragma once

#include "engine/core/component.hpp"

namespace Roviraz {

/// Holds back the canvas beside it for a moment when it comes on in a world that is already running.
class PlayerCanvasManager final : public Component {
private:
    void OnCreate() override;
    void OnEnable() override;
};

} // namespace Roviraz
