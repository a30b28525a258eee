#pragma once

#include "engine/core/component.hpp"

namespace Roviraz {

/// Lets its object lag behind its parent's movement, like something soft.
class BootyGigglePhysics final : public Component {
public:
    /// The farthest that it strays, in metres.
    float gyrationRadius = 0.04f;
    /// How fast it follows, per second.
    float gyrationSpeed = 2.5f;
    float chaosFactor = 4.5f;
    float verticalVelocityInfluence = 0.08f;
    float horizontalSwayStrength = 1.4f;
    float depthWobble = 0.6f;
    float accelerationToOffsetScale = 0.0025f;

private:
    void OnCreate() override;
    void OnUpdate() override;

    Vec3 localPosition;
    Vec3 previousParentWorldPosition;
    Vec3 previousParentWorldVelocity;
    Vec3 currentOffset;
};

} // namespace Roviraz
