#pragma once

#include "engine/core/component.hpp"

namespace Roviraz {

/// Flies its object through everything with the movement keys and the mouse; jump rises, dive sinks, sprint hurries.
class FreeFlight final : public Component {
public:
    /// Metres a second.
    float speed = 8;
    float sprintSpeed = 24;
    /// About the seconds that it takes to get going or to stop.
    float smoothSeconds = 0.12f;

private:
    void OnEnable() override { velocity = {}; }
    void OnUpdate() override;

    Vec3 velocity;
};

} // namespace Roviraz
