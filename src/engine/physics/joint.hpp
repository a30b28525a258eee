#pragma once

#include "engine/physics/rigidbody.hpp"

namespace Roviraz {

/// Hinges the body of its object, at the object's origin, to another body. It holds while neither is kinematic.
class LimbJoint final : public Component {
public:
    /// How far the limb may turn about its own x, y and z from the rest pose, in degrees. Keep y well within 90.
    Vec3 minAngles{-45, -20, -45};
    Vec3 maxAngles{45, 20, 45};
    /// The torque in newton metres with which the joint resists turning, so that a limb does not swing for ever.
    float stiffness = 1.5f;

    /// The way the two stand now is the rest pose.
    void Connect(Rigidbody& parent);
    Rigidbody* ConnectedBody() const { return connectedBody; }
    /// In the connected body's space.
    Quat RestRotation() const { return restRotation; }

private:
    Ref<Rigidbody> connectedBody;
    Quat restRotation;
};

/// Drags a body along at its object's position. It can be linked to another body at any time
/// and reels that in from wherever it lies. Nothing pulls back on the object, which needs no body of its own.
class GrabJoint final : public Component {
public:
    /// In metres a second and in newtons. The limit on force keeps a body that is stuck behind a wall out of the wall.
    float maxSpeed = 22;
    float maxForce = 12000;
    /// Newton metres with which it turns the body the way of its own object; with none the body swings freely.
    float maxTorque = 0;

    Rigidbody* ConnectedBody() const { return connectedBody; }
    void SetConnectedBody(Rigidbody* body);

private:
    Ref<Rigidbody> connectedBody;
};

} // namespace Roviraz
