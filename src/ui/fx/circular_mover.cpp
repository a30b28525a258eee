#include "ui/fx/circular_mover.hpp"

#include "engine/core/world.hpp"

namespace Roviraz {

void CircularMover::OnStart() {
    center = lastFacedFrom = Object().Position();
}

void CircularMover::OnUpdate() {
    constexpr float ShortestMoveToFace = 0.01f;
    angle = Repeat(angle + angularSpeed * Time::Delta(), 360);
    const Vec3 position = center + AngleAxis(angle, Normalized(axis)) * (Axis::Forward * radius);
    Object().SetPosition(position);

    // Short moves add up, or it would never turn at a high frame rate.
    if (Distance(position, lastFacedFrom) <= ShortestMoveToFace) return;
    Object().SetRotation(LookRotation(position - std::exchange(lastFacedFrom, position), axis));
}

} // namespace Roviraz
