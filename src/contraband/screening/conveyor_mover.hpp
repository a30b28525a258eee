#pragma once

#include "engine/core/component.hpp"
#include "engine/physics/contact.hpp"

namespace Roviraz {

/// A section of belt, beside its collider: it carries along every body that touches it.
class ConveyorMover final : public Component, public ContactListener {
public:
    /// Metres a second.
    float conveyorSpeed = 2;
    /// It runs along its own z, or else the world's, unless the direction is overridden.
    bool useLocalZ = true;
    bool overrideForward = false;
    Vec3 forwardOverride;

    /// How it carries a player who stands on it.
    Vec3 PushVelocity() const;

private:
    // From the first touch: a bag that lands hard would otherwise bounce on across the belt with the speed it came in.
    void OnCollisionEnter(const Collision& collision) override { Carry(collision); }
    void OnCollisionStay(const Collision& collision) override { Carry(collision); }
    void Carry(const Collision& collision);
};

} // namespace Roviraz
