/*
 * Turns an object at currentSpeed, which OnUpdate moves towards targetSpeed or zero. The public
 * calls change only that goal, so the speed never jumps.
 */
#include "ui/fx/spin_with_ramp.hpp"

#include "engine/core/world.hpp"

namespace Roviraz {

void SpinWithRamp::StartSpin() {
    isSpinning = true;
    DebugLog("StartSpin called → TargetSpeed: {}", targetSpeed);
}

void SpinWithRamp::StopSpin() {
    isSpinning = false;
    DebugLog("StopSpin called → Slowing to halt");
}

void SpinWithRamp::SetTargetSpeed(float speed) {
    targetSpeed = speed;
    DebugLog("Target speed set to {}", speed);
}

// The axis is given in world space because OnUpdate multiplies its turn on the left of the world
// rotation.
Vec3 SpinWithRamp::WorldAxis() const {
    switch (axis) {
    case Axis::X: return Object().Right();
    case Axis::Y: return Object().Up();
    case Axis::Z: return Object().Forward();
    default: return Normalized(customAxis);
    }
}

void SpinWithRamp::OnUpdate() {
    const float rate = isSpinning ? acceleration : deceleration;
    // With the defaults, the run from rest to 180 at 360 a second takes half a second.
    currentSpeed = MoveTowards(currentSpeed, isSpinning ? targetSpeed : 0, rate * Time::Delta());
    // Below this speed the rotation is not written, so an object at rest can be turned by other
    // code.
    if (std::abs(currentSpeed) > 0.01f)
        Object().SetRotation(Normalized(AngleAxis(currentSpeed * Time::Delta(), WorldAxis()) * Object().Rotation()));
}

} // namespace Roviraz
