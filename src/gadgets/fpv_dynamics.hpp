#pragma once

#include "engine/core/component.hpp"
#include "engine/core/math.hpp"

namespace Roviraz {
namespace Tovrin {
class EphemeralRigidbody;
}

/// The drone's attitude controller: each physics step it turns the drone's body so that its nose, its local x axis,
/// points along `targetVector`, through a PID on the rotation error. It runs where the body is.
class FpvDynamics final : public Component {
public:
    /// World space.
    Vec3 targetVector = Axis::Forward;
    /// Kilograms, forced onto the body every step.
    float rigidbodyMass = 5;
    float proportionalGain = 20;
    float integralGain = 0.5f;
    float derivativeGain = 4;
    float integralLimit = 2;
    /// Newton metres.
    float maxTorque = 100;
    Ref<Tovrin::EphemeralRigidbody> ephemeralRigidbody;

    Vec3 IntegralError() const { return integralError; }
    /// The torque of the last step, for what shows it.
    Vec3 LastTorque() const { return lastTorque; }

    /// The error, as an axis scaled by radians, that turns `from` onto the rotation that points the nose along
    /// `target` with the drone's up near world up; none when the two already agree.
    static std::optional<Vec3> RotationError(Quat from, Vec3 target);

private:
    void OnCreate() override;
    void OnPhysicsStep() override;

    Vec3 integralError;
    Vec3 previousError;
    Vec3 lastTorque;
};

} // namespace Roviraz
