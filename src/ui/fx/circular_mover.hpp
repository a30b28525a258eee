#pragma once

#include "engine/core/component.hpp"

namespace Roviraz {

/// Sends its object round and round the place where it starts, facing the way that it goes.
class CircularMover final : public Component {
public:
    float radius = 2;
    /// In degrees a second.
    float angularSpeed = 180;
    Vec3 axis = Axis::Up;

private:
    void OnStart() override;
    void OnUpdate() override;

    Vec3 center;
    Vec3 lastFacedFrom;
    float angle = 0;
};

} // namespace Roviraz
