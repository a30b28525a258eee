#pragma once

#include "engine/core/math.hpp"

namespace Roviraz {

class Collider;

/// Two solid colliders in touch, as one of them sees it. At least one belongs to a body that is not kinematic.
struct Collision {
    Collider& other;
    Vec3 point;
    /// Away from the other collider.
    Vec3 normal;
    /// The other's velocity less this one's, from before they met.
    Vec3 relativeVelocity;
};

/// A component that also derives from this hears of its object's contacts after each physics step, and of those of
/// every collider under its object's `Rigidbody`. Both sides of a contact hear of it; a disabled component does not.
class ContactListener {
public:
    virtual void OnCollisionEnter(const Collision&) {}
    /// On each later step, until both bodies sleep.
    virtual void OnCollisionStay(const Collision&) {}

    /// Triggers do not notice each other.
    virtual void OnTriggerEnter(Collider& /*other*/) {}
    virtual void OnTriggerStay(Collider& /*other*/) {}
    /// Also when the other is disabled or teleported, but not when it is destroyed.
    virtual void OnTriggerExit(Collider& /*other*/) {}

protected:
    ~ContactListener() = default;
};

} // namespace Roviraz
