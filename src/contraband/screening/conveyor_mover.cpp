/*
 * Replaces the horizontal velocity of touching bodies with the belt's.
 */
#include "contraband/screening/conveyor_mover.hpp"

#include "engine/physics/collider.hpp"
#include "engine/physics/rigidbody.hpp"

namespace Roviraz {

Vec3 ConveyorMover::PushVelocity() const {
    const Vec3 direction = overrideForward ? Normalized(forwardOverride)
                           : useLocalZ     ? Object().Forward()
                                           : Axis::Forward;
    return direction * conveyorSpeed;
}

void ConveyorMover::Carry(const Collision& collision) {
    // Vertical speed is kept so that bodies still fall and settle. On a world-forward belt at
    // speed 2, (3, -1, 0) becomes (0, -1, 2).
    if (Rigidbody* body = collision.other.AttachedBody())
        body->SetVelocity(Flat(PushVelocity()) + Axis::Up * body->Velocity().y);
}

} // namespace Roviraz
