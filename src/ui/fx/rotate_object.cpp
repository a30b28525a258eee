/*
 * Turns an object at a fixed rate; the random start is the same turn run ahead by up to 10
 * seconds.
 */
#include "ui/fx/rotate_object.hpp"

#include "engine/core/random.hpp"
#include "engine/core/world.hpp"

namespace Roviraz {

void RotateObject::OnStart() {
    if (randomStartRotation) TurnFor(Random::Range(0, 10));
}

void RotateObject::OnUpdate() {
    TurnFor(Time::Delta());
}

void RotateObject::TurnFor(float seconds) {
    const Quat turn = Euler(Normalized(rotationAxis) * rotationSpeed * seconds);
    // Multiplying on the right turns about the object's own axis, and normalising keeps rounding
    // errors from building up.
    Object().SetLocalRotation(Normalized(Object().LocalRotation() * turn));
}

} // namespace Roviraz
