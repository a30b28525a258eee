#pragma once

#include "engine/core/scene_object.hpp"

namespace Roviraz {

/// Keeps its object facing one way however its parent turns.
class RotateWorldUp final : public Component {
public:
    /// Pitch, yaw and roll in degrees.
    Vec3 worldUp{0, 1, 0};

private:
    void OnLateUpdate() override { Object().SetRotation(Euler(worldUp)); }
};

} // namespace Roviraz
