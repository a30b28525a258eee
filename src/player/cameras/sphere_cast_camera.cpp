/*
 * Sweeps a sphere from the parent towards the camera's original offset and places the camera at
 * the distance that fits. OnCreate stores the offset, and OnLateUpdate turns it into a world-space
 * boom, fits it and raises an event when the pulled-in state flips.
 */
#include "player/cameras/sphere_cast_camera.hpp"

#include "engine/core/scene_object.hpp"
#include "engine/core/time.hpp"
#include "engine/physics/physics.hpp"

namespace Roviraz {

float CameraBoom::Fit(Vec3 origin, Vec3 direction, float length, float maxLength, float standOff) const {
    const auto hit = Physics::Current().SphereCast(origin, sphereCastRadius, direction, maxLength, sphereCastLayerMask);
    const float room = hit ? std::max(hit->distance - standOff, 0.f) : maxLength;
    // Shortening skips the easing, or the camera would spend some frames inside the wall.
    if (room < length) return room;
    // Exponential easing closes the same share of the gap whatever the frame rate: over 0.25 s at
    // an ease-out of 0.25, about 63% of it.
    return Lerp(length, room, 1 - std::exp(-Time::UnscaledDelta() / std::max(sphereCastEaseOut, 0.0001f)));
}

void SphereCastCamera::OnCreate() {
    maxLocalPosition = Object().LocalPosition();
    currentDistance = Length(maxLocalPosition);
}

void SphereCastCamera::OnLateUpdate() {
    constexpr float StandOff = 0.05f;
    const SceneObject* pivot = Object().Parent();
    if (!pivot) return;
    if (fitsOnlyWhileRidden && Object().Children().empty()) {
        wasIdle = true;
        return;
    }
    const Vec3 boom = pivot->TransformPoint(maxLocalPosition) - pivot->Position();
    // The stored length is out of date after idling, so the fit starts from the full boom instead
    // of easing out from there.
    if (std::exchange(wasIdle, false)) currentDistance = Length(boom);
    currentDistance = Fit(pivot->Position(), boom, currentDistance, Length(boom), StandOff);
    Object().SetPosition(pivot->Position() + Normalized(boom) * currentDistance);
    const bool pulledIn = currentDistance < pulledInWithin;
    if (std::exchange(isPulledIn, pulledIn) != pulledIn) onPulledInChanged();
}

} // namespace Roviraz
