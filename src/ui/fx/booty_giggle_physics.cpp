/*
 * Derives the parent's velocity and acceleration from its successive positions, and eases a local
 * offset against them within a fixed radius.
 */
#include "ui/fx/booty_giggle_physics.hpp"

#include "engine/core/world.hpp"

namespace Roviraz {

void BootyGigglePhysics::OnCreate() {
    localPosition = Object().LocalPosition();
    if (const SceneObject* parent = Object().Parent()) previousParentWorldPosition = parent->Position();
}

void BootyGigglePhysics::OnUpdate() {
    constexpr float Tiny = 1e-4f;
    const SceneObject* parent = Object().Parent();
    if (!parent) return Object().SetLocalPosition(localPosition);

    const float dt = std::max(Time::Delta(), Tiny);
    const Vec3 velocity = (parent->Position() - std::exchange(previousParentWorldPosition, parent->Position())) / dt;
    const Vec3 acceleration = (velocity - std::exchange(previousParentWorldVelocity, velocity)) / dt;
    // Turned into the parent's own axes, because the offset is added to a local position.
    const Vec3 push = parent->InverseTransformDirection(acceleration);
    const Vec3 drive{push.x * horizontalSwayStrength,
                     parent->InverseTransformDirection(velocity).y * verticalVelocityInfluence, push.z * depthWobble};

    const float reach = std::max(gyrationRadius - Tiny, 0.f);
    const Vec3 target = ClampLength(-drive * chaosFactor * accelerationToOffsetScale, reach);
    // The exponential makes the easing depend on elapsed time and not on the number of frames: at
    // a speed of 2.5, a tenth of a second covers about 22% of the gap.
    currentOffset = ClampLength(Lerp(currentOffset, target, 1 - std::exp(-gyrationSpeed * dt)), reach);
    Object().SetLocalPosition(localPosition + currentOffset);
}

} // namespace Roviraz
