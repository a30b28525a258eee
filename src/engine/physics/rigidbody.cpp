/*
 * Turns forces and user changes into the state that the physics step works on. Changes of velocity
 * apply at once, while torques that depend on inertia gather until the next step. The setters pass
 * through Accepts, which also wakes the body. `mirror` tells whether the body is being simulated,
 * and Refresh brings that in line with the enabled and kinematic states. `placedLocalPose` holds
 * what physics last gave the object, so that a pose set by anyone else counts as a teleport.
 */
#include "engine/physics/rigidbody.hpp"

#include "engine/core/world.hpp"
#include "engine/physics/collider.hpp"
#include "engine/physics/dynamics.hpp"
#include "engine/physics/physics.hpp"

namespace Roviraz {
namespace {

/// What a force or torque amounts to over one step.
Vec3 OverOneStep(Vec3 value, ForceMode mode) {
    return mode == ForceMode::Force || mode == ForceMode::Acceleration ? value * Time::PhysicsDelta : value;
}

bool IgnoresMass(ForceMode mode) {
    return mode == ForceMode::Acceleration || mode == ForceMode::VelocityChange;
}

} // namespace

void Rigidbody::SetKinematic(bool value) {
    // Setting the same value again must not cost the body its velocity.
    if (std::exchange(isKinematic, value) == value) return;
    velocity = angularVelocity = angularImpulse = {};
    if (IsRunning()) Refresh();
}

void Rigidbody::MovePosition(Vec3 position) {
    if (!Accepts(position) || !mirror) return Object().SetPosition(position);
    // Takes over a teleport first. Otherwise CurrentPose would go on answering with the object's
    // pose, and the new position would be paired with an outdated rotation.
    if (WasTeleported()) Snap();
    pose.position = position;
}

Vec3 Rigidbody::WorldCenterOfMass() const {
    Vec3 center = Object().TransformPoint(centerOfMass);
    if (automaticCenterOfMass) {
        Vec3 moment;
        float total = 0;
        for (const Collider* collider : Object().GetAllInChildren<Collider>()) {
            if (!collider->IsEnabled() || collider->IsTrigger() || collider->AttachedBody() != this) continue;
            const Geometry::Box& box = collider->Shape().box;
            // An eighth of the box's volume, which does as a weight because the factor cancels
            // out. Weights 1 and 3 at x = 0 and x = 4 put the centre at 12 / 4 = 3.
            const float volume = box.halfSize.x * box.halfSize.y * box.halfSize.z;
            moment += box.center * volume;
            total += volume;
        }
        if (total > 0) center = moment / total;
    }
    // The colliders stand where the object is drawn, which can trail the simulated pose. The
    // offset is therefore taken into the object's axes and laid out again from the body's own
    // pose.
    return Position() + Rotation() * Object().InverseTransformDirection(center - Object().Position());
}

void Rigidbody::SetVelocity(Vec3 value) {
    if (Accepts(value)) velocity = value;
}

void Rigidbody::SetAngularVelocity(Vec3 value) {
    if (Accepts(value)) angularVelocity = value;
}

void Rigidbody::AddForce(Vec3 force, ForceMode mode) {
    // An impulse of 10 adds 5 to the velocity of a body of mass 2; a velocity change of 10 adds
    // the full 10.
    SetVelocity(velocity + OverOneStep(force, mode) / (IgnoresMass(mode) ? 1 : mass));
}

void Rigidbody::AddForceAtPosition(Vec3 force, Vec3 point, ForceMode mode) {
    AddForce(force, mode);
    // Modes that ignore mass are multiplied by it here, because the torque is passed on as a true
    // impulse.
    const Vec3 impulse = OverOneStep(force, mode) * (IgnoresMass(mode) ? mass : 1);
    AddTorque(Cross(point - WorldCenterOfMass(), impulse), ForceMode::Impulse);
}

void Rigidbody::AddTorque(Vec3 torque, ForceMode mode) {
    if (Accepts(torque)) (IgnoresMass(mode) ? angularVelocity : angularImpulse) += OverOneStep(torque, mode);
}

void Rigidbody::AddExplosionForce(float force, Vec3 origin, float radius, float upwardsModifier, ForceMode mode) {
    const Vec3 center = WorldCenterOfMass();
    // Fades in a straight line: at distance 4 with radius 10 the strength is 0.6.
    const float strength = radius > 0 ? 1 - Distance(center, origin) / radius : 1;
    if (strength <= 0) return;
    const Vec3 away = Normalized(center - origin + Axis::Up * upwardsModifier);
    // Landing a little off centre, on the side of the blast, is what makes things tumble.
    constexpr float Lever = 0.05f;
    AddForceAtPosition(away * force * strength, MoveTowards(center, origin, Lever), mode);
}

void Rigidbody::Sleep() {
    velocity = angularVelocity = angularImpulse = {};
    isSleeping = true;
}

void Rigidbody::Disturb() {
    GetWorld().Service<Physics>().dynamics->Disturb(*this);
}

void Rigidbody::Refresh() {
    const bool shouldSimulate = IsRunning() && !isKinematic;
    if (shouldSimulate != (mirror != nullptr)) {
        // Comes before the hand-over, so that simulation starts from where the object stands now.
        Snap();
        WakeUp();
        GetWorld().Service<Physics>().SetSimulated(*this, shouldSimulate);
    }
    for (Collider* collider : Object().GetAllInChildren<Collider>()) collider->OnParentChanged();
}

bool Rigidbody::Accepts(Vec3 value) {
    if (isKinematic || !IsFinite(value)) return false;
    WakeUp();
    return true;
}

bool Rigidbody::WasTeleported() const {
    // Comparing local poses lets a parent move without this counting as a teleport.
    const Pose local = Object().LocalPose();
    return local.position != placedLocalPose.position || local.rotation != placedLocalPose.rotation;
}

void Rigidbody::Snap() {
    // All three are set alike, so that no blend between steps starts from the old place.
    pose = steppedPose = previousPose = Object().WorldPose();
    placedLocalPose = Object().LocalPose();
}

void Rigidbody::PlaceObject(const Pose& at) {
    Object().SetPose(at);
    // Read back from the object, not worked out from `at`, so that rounding in the conversion
    // cannot pass for a teleport in the exact comparison.
    placedLocalPose = Object().LocalPose();
}

} // namespace Roviraz
