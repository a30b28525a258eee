#include "engine/camera/orbital_follow.hpp"

#include "engine/core/time.hpp"

namespace Roviraz {

void OrbitalFollow::Turn(Vec2 degrees) {
    horizontalAngle = Repeat(horizontalAngle + degrees.x, 360);
    verticalAngle = Clamp(verticalAngle + degrees.y, minVerticalAngle, maxVerticalAngle);
}

void OrbitalFollow::OnLateUpdate() {
    if (!followTarget) return;
    // The sphere is checked for walls from the target itself, so its centre may never stray far.
    constexpr float LongestTrail = 0.25f;
    const Vec3 wanted = followTarget->Position() + Axis::Up * centerHeight;
    const float kept = damping > 0 ? std::exp(-Time::UnscaledDelta() / damping) : 0;
    center = wanted + ClampLength((center.value_or(wanted) - wanted) * kept, LongestTrail);
    const Vec3 boom = Heading() * Axis::Back * radius;
    const float pitch = std::atan2(boom.y + centerHeight, Length(Flat(boom))) * RadToDeg;
    Object().SetPose({*center + boom, Euler(pitch, horizontalAngle, 0)});
}

} // namespace Roviraz
