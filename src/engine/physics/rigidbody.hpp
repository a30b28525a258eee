#pragma once

#include "engine/core/scene_object.hpp"
#include "engine/physics/layer_mask.hpp"

namespace Roviraz {

/// A force or an acceleration lasts for the next physics step; an impulse or a velocity change is a single kick.
enum class ForceMode { Force, Acceleration, Impulse, VelocityChange };

/// A continuous body cannot pass through a wall between two steps.
enum class CollisionDetection { Discrete, Continuous };

/// World axes along or about which a body cannot move.
enum class AxisLocks : uint8_t {
    None = 0,
    PositionX = 1,
    PositionY = 2,
    PositionZ = 4,
    RotationX = 8,
    RotationY = 16,
    RotationZ = 32,
    Rotation = RotationX | RotationY | RotationZ,
};
constexpr AxisLocks operator|(AxisLocks a, AxisLocks b) {
    return static_cast<AxisLocks>(static_cast<uint8_t>(a) | static_cast<uint8_t>(b));
}

/// What a body is made of. It may change at any time.
struct BodySettings {
    /// In kilograms.
    float mass = 1;
    /// Per second.
    float drag = 0;
    float angularDrag = 0.05f;
    /// In the object's own space; used when the centre is not worked out from the colliders.
    Vec3 centerOfMass;
    bool automaticCenterOfMass = true;
    /// Off, the inertia is 1 kg m² about each axis whatever the shape.
    bool automaticTensor = true;
    /// Above 1 it is harder to spin than its shape suggests, which keeps thin jointed limbs calm.
    float inertiaScale = 1;
    float friction = 0.6f;
    float bounciness = 0.2f;
    /// In radians a second.
    float maxAngularSpeed = 25;
    bool useGravity = true;
    /// Moves the object on every frame, not only on physics steps.
    bool interpolate = true;
    CollisionDetection collisionDetection = CollisionDetection::Continuous;
    /// Layers that it does, or does not, touch whatever the collision table says. Set them before it moves.
    LayerMask includeLayers;
    LayerMask excludeLayers;
    /// Off for ragdoll bones: the body then ignores everything under its own root object.
    bool collidesWithOwnRoot = true;
    AxisLocks constraints = AxisLocks::None;
};

/// Lets physics move its object, along with the colliders on and under it. Setting the object's own pose teleports the
/// body; moving one of its parents does not. A kinematic body is moved by its object alone, and costs nothing.
class Rigidbody final : public Component, public BodySettings, private PoseWatcher {
public:
    explicit Rigidbody(const BodySettings& settings = {}) : BodySettings(settings) {}

    bool IsKinematic() const { return isKinematic; }
    /// The body starts from rest either way.
    void SetKinematic(bool value);
    /// Enabled and not kinematic.
    bool IsDynamic() const { return IsEnabled() && !isKinematic; }

    /// Where the last step left it; the object trails that by less than a step.
    Vec3 Position() const { return CurrentPose().position; }
    Quat Rotation() const { return CurrentPose().rotation; }
    /// Shifts the body without a jump in the picture.
    void MovePosition(Vec3 position);
    Vec3 WorldCenterOfMass() const;

    Vec3 Velocity() const { return velocity; }
    /// In radians a second.
    Vec3 AngularVelocity() const { return angularVelocity; }
    /// A kinematic body ignores these and every force, as any body ignores a number that is not finite.
    void SetVelocity(Vec3 value);
    void SetAngularVelocity(Vec3 value);

    void AddForce(Vec3 force, ForceMode mode = ForceMode::Force);
    void AddForceAtPosition(Vec3 force, Vec3 point, ForceMode mode = ForceMode::Force);
    void AddTorque(Vec3 torque, ForceMode mode = ForceMode::Force);
    void AddRelativeTorque(Vec3 torque, ForceMode mode = ForceMode::Force) { AddTorque(Rotation() * torque, mode); }
    /// Pushes away from `origin`, fading to nothing at `radius` (0: no fading), as if from `upwardsModifier` m lower.
    void AddExplosionForce(float force, Vec3 origin, float radius, float upwardsModifier = 0,
                           ForceMode mode = ForceMode::Force);

    /// A body that has come to rest is not simulated until something touches, pushes or moves it.
    bool IsSleeping() const { return isSleeping; }
    void Sleep();
    void WakeUp() {
        isSleeping = false;
        StopResting();
    }

    void OnEnable() override { Refresh(); }
    void OnDisable() override { Refresh(); }

private:
    friend class Dynamics;
    friend class LimbJoint;

    void OnPoseChanged() override { StopResting(); }
    /// Puts a body that has rested back into the passes of each physics step.
    void StopResting() {
        if (isResting) Disturb();
    }
    void Disturb();
    void Refresh();
    bool Accepts(Vec3 value);
    bool WasTeleported() const;
    Pose CurrentPose() const { return mirror && !WasTeleported() ? pose : Object().WorldPose(); }
    /// Takes over the object's pose.
    void Snap();
    void PlaceObject(const Pose& at);

    bool isKinematic = false;
    bool isSleeping = false;
    /// Asleep, and placed where its object is: the physics step passes it over until something moves or wakes it.
    bool isResting = false;
    /// What `Dynamics` keeps for it while it is simulated.
    void* mirror = nullptr;
    Pose pose;
    /// Where the last two steps left it.
    Pose steppedPose;
    Pose previousPose;
    /// The local pose that physics last gave the object; any other was put there by somebody else.
    Pose placedLocalPose;
    Vec3 velocity;
    Vec3 angularVelocity;
    /// Waits for the next step, which knows the inertia.
    Vec3 angularImpulse;
};

} // namespace Roviraz
