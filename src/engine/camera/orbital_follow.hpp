#pragma once

#include <optional>

#include "engine/core/scene_object.hpp"

namespace Roviraz {

/// Keeps its object on a sphere around a target, looking at it.
class OrbitalFollow final : public Component {
public:
    static constexpr int ExecutionOrder = 3000;

    Ref<SceneObject> followTarget;
    /// From the target up to the centre of the sphere. The camera still aims at the target itself.
    float centerHeight = 0;
    float radius = 5;
    /// The way from the camera to the centre, in degrees.
    float horizontalAngle = 0;
    float verticalAngle = 25;
    float minVerticalAngle = -10;
    float maxVerticalAngle = 75;
    /// The centre trails a tumbling target by about this many seconds.
    float damping = 0.06f;

    /// Turns by so many degrees to the right and downward.
    void Turn(Vec2 degrees);
    Quat Heading() const { return Euler(verticalAngle, horizontalAngle, 0); }

    void OnEnable() override { center.reset(); }
    void OnLateUpdate() override;

private:
    std::optional<Vec3> center;
};

} // namespace Roviraz
