/*
 * Turns the gap between the body's rotation and targetVector into a capped torque on each physics
 * step. OnPhysicsStep carries integralError and previousError from one step to the next to form
 * the sum and the rate of change.
 */
#include "gadgets/fpv_dynamics.hpp"

#include "engine/core/scene_object.hpp"
#include "engine/core/time.hpp"
#include "helpers/ephemeral_rigidbody.hpp"

namespace Roviraz {

std::optional<Vec3> FpvDynamics::RotationError(Quat from, Vec3 target) {
    // The look rotation points +z along the target; the nose is +x, so x is first turned onto z.
    const Quat goal = LookRotation(Normalized(target), Axis::Up) * FromToRotation(Axis::Right, Axis::Forward);
    const Quat error = Normalized(goal * Inverse(from));
    const Vec3 axis{error.x, error.y, error.z};
    // The length is the sine of half the angle, so errors below about 0.11 degrees count as none
    // and leave no axis to normalise.
    if (SqrLength(axis) < 1e-6f) return std::nullopt;
    float degrees = glm::degrees(2 * std::acos(Clamp(error.w, -1, 1)));
    // Takes the short way round: 270 degrees becomes -90.
    if (degrees > 180) degrees -= 360;
    return Normalized(axis) * glm::radians(degrees);
}

void FpvDynamics::OnCreate() {
    if (!ephemeralRigidbody) ephemeralRigidbody = Object().Get<EphemeralRigidbody>();
}

void FpvDynamics::OnPhysicsStep() {
    Rigidbody* body = ephemeralRigidbody && ephemeralRigidbody->IsEnabled() ? ephemeralRigidbody->Rigidbody() : nullptr;
    if (!body) {
        // A later flight starts without the wind-up of this one.
        integralError = previousError = {};
        return;
    }
    body->mass = rigidbodyMass;
    if (SqrLength(targetVector) < 1e-4f) return;
    const auto error = RotationError(body->Rotation(), targetVector);
    if (!error) return;
    const float dt = Time::PhysicsDelta;
    // The cap bounds this term: a limit of 2 and a gain of 0.5 give at most 1.
    integralError = ClampLength(integralError + *error * dt, integralLimit);
    const Vec3 derivative = (*error - previousError) / dt;
    previousError = *error;
    lastTorque =
        ClampLength(proportionalGain * *error + integralGain * integralError + derivativeGain * derivative, maxTorque);
    body->AddTorque(lastTorque, ForceMode::Force);
}

} // namespace Roviraz
