#pragma once

#include "engine/core/component.hpp"

namespace Roviraz {

/// Turns its object steadily about an axis of its own.
class RotateObject final : public Component {
public:
    Vec3 rotationAxis = Axis::Up;
    /// In degrees a second.
    float rotationSpeed = 90;
    bool randomStartRotation = false;

private:
    void OnStart() override;
    void OnUpdate() override;
    void TurnFor(float seconds);
};

} // namespace Roviraz
