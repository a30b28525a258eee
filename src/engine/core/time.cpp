/*
 * Reads the clocks of whichever world is current at the moment of the call, so there must be one.
 */
#include "engine/core/time.hpp"

#include "engine/core/world.hpp"

namespace Roviraz::Time {

double Now() {
    return World::Current().clocks.scaled;
}
double UnscaledNow() {
    return World::Current().clocks.unscaled;
}
double PhysicsNow() {
    return World::Current().clocks.physics;
}
double UnscaledPhysicsNow() {
    return World::Current().clocks.unscaledPhysics;
}

float Delta() {
    const Clocks& clocks = World::Current().clocks;
    return clocks.inPhysicsStep ? PhysicsDelta : clocks.delta;
}

float UnscaledDelta() {
    return World::Current().clocks.unscaledDelta;
}
uint64_t Frame() {
    return World::Current().clocks.frame;
}
float Scale() {
    return World::Current().clocks.scale;
}
void SetScale(float scale) {
    // At 0 game time stands still. This frame's delta is already worked out, so a new scale shows
    // in the next one's.
    World::Current().clocks.scale = std::max(scale, 0.f);
}

} // namespace Roviraz::Time
