/*
 * Scalar, vector and rotation helpers on top of glm, with angles in degrees at the interface and
 * radians only inside. Many build on a few others: the angle functions on Repeat, the rotations on
 * Normalized. Input without a usable direction gives a zero vector or an identity rotation rather
 * than a division by almost nothing.
 */
#include "engine/core/math.hpp"

#include <glm/gtc/noise.hpp>

namespace Roviraz {
namespace {

constexpr float ShortestDirection = 1e-5f;

// Casting NaN or a double beyond int's range is undefined, so NaN becomes 0 and the rest stops at
// the nearest limit.
int SaturateToInt(double whole) {
    using Limits = std::numeric_limits<int>;
    return std::isnan(whole) ? 0 : static_cast<int>(std::clamp<double>(whole, Limits::min(), Limits::max()));
}

template <class V>
V NormalizedVector(V v) {
    const float length = glm::length(v);
    return length > ShortestDirection ? v / length : V(0);
}

template <class V>
V ClampedVector(V v, float maxLength) {
    const float length = glm::length(v);
    return length > maxLength ? v * (maxLength / length) : v;
}

// The exact solution of a critically damped spring, so the frame rate hardly matters as long as
// the caller keeps the velocity between calls. With 0.5 s of smoothing the stiffness is 4; from
// rest at offset 1, after 0.25 s, drift is 1 and decay 0.368, which leaves 0.736.
template <class V>
V Spring(V from, V to, V& velocity, float smoothSeconds, float deltaSeconds) {
    const float stiffness = 2 / std::max(smoothSeconds, 1e-4f);
    const float decay = std::exp(-stiffness * deltaSeconds);
    const V offset = from - to;
    const V drift = (velocity + offset * stiffness) * deltaSeconds;
    velocity = (velocity - drift * stiffness) * decay;
    return to + (offset + drift) * decay;
}

Vec3 AnyPerpendicular(Vec3 direction) {
    // Crossing with a nearly parallel axis would give almost zero, hence the second choice.
    return Normalized(Cross(direction, std::abs(direction.x) < 0.9f ? Axis::Right : Axis::Up));
}

} // namespace

int RoundToInt(double value) {
    // In the default rounding mode halves go to the even neighbour: 2.5 gives 2, 3.5 gives 4.
    return SaturateToInt(std::nearbyint(value));
}
int FloorToInt(double value) {
    return SaturateToInt(std::floor(value));
}
int CeilToInt(double value) {
    return SaturateToInt(std::ceil(value));
}

bool Approximately(float a, float b) {
    // The tolerance is purely relative, so nothing but 0 itself is approximately 0.
    return std::abs(a - b) <= 1e-6f * std::max(std::abs(a), std::abs(b));
}

float MoveTowards(float from, float to, float maxStep) {
    return std::abs(to - from) <= maxStep ? to : from + Sign(to - from) * maxStep;
}

float Repeat(float value, float length) {
    // The floor wraps negatives upwards: -30 over 360 gives 330. Rounding may still land on the
    // length itself.
    return length > 0 ? Clamp(value - std::floor(value / length) * length, 0, length) : 0;
}

float PingPong(float value, float length) {
    return length - std::abs(Repeat(value, 2 * length) - length);
}

float DeltaAngle(float from, float to) {
    // From 350 to 10 the difference -340 repeats to 20; the other way 340 becomes -20.
    const float delta = Repeat(to - from, 360);
    return delta > 180 ? delta - 360 : delta;
}

float LerpAngle(float from, float to, float t) {
    return from + DeltaAngle(from, to) * Clamp01(t);
}

float MoveTowardsAngle(float from, float to, float maxStep) {
    // Aims at the target's nearest equivalent, so the result can leave 0..360: from 350 to 10 it
    // ends at 370.
    return MoveTowards(from, from + DeltaAngle(from, to), maxStep);
}

float SmoothDamp(float from, float to, float& velocity, float smoothSeconds, float deltaSeconds) {
    return Spring(from, to, velocity, smoothSeconds, deltaSeconds);
}

float PerlinNoise(float x, float y) {
    return Clamp01(0.5f + 0.5f * glm::perlin(Vec2(x, y)));
}

Vec2 Normalized(Vec2 v) {
    return NormalizedVector(v);
}
Vec3 Normalized(Vec3 v) {
    return NormalizedVector(v);
}
Vec2 ClampLength(Vec2 v, float maxLength) {
    return ClampedVector(v, maxLength);
}
Vec3 ClampLength(Vec3 v, float maxLength) {
    return ClampedVector(v, maxLength);
}

Vec3 MoveTowards(Vec3 from, Vec3 to, float maxStep) {
    const float distance = Distance(from, to);
    return distance <= maxStep || distance == 0 ? to : from + (to - from) * (maxStep / distance);
}

Vec3 SmoothDamp(Vec3 from, Vec3 to, Vec3& velocity, float smoothSeconds, float deltaSeconds) {
    return Spring(from, to, velocity, smoothSeconds, deltaSeconds);
}

Vec3 Project(Vec3 v, Vec3 onto) {
    const Vec3 direction = Normalized(onto);
    return direction * Dot(v, direction);
}

Vec3 ProjectOnPlane(Vec3 v, Vec3 normal) {
    // A normal too short to have a direction projects to zero and leaves v unchanged.
    return v - Project(v, normal);
}

Vec3 Slerp(Vec3 from, Vec3 to, float t) {
    if (Length(from) < ShortestDirection || Length(to) < ShortestDirection) return Lerp(from, to, t);
    // Direction and length are blended apart, so the vector swings round without shrinking midway.
    return Slerp(Quat(), FromToRotation(from, to), t) * Normalized(from) * Lerp(Length(from), Length(to), t);
}

float Angle(Vec3 a, Vec3 b) {
    // Unlike acos of a dot product, this needs no unit vectors and stays accurate near 0 and 180.
    return std::atan2(Length(Cross(a, b)), Dot(a, b)) * RadToDeg;
}
float SignedAngle(Vec3 from, Vec3 to, Vec3 axis) {
    return Angle(from, to) * Sign(Dot(axis, Cross(from, to)));
}
bool IsFinite(Vec3 v) {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

Quat Euler(float pitch, float yaw, float roll) {
    // The rightmost factor acts first: roll, then pitch, then yaw.
    return glm::angleAxis(yaw * DegToRad, Axis::Up) * glm::angleAxis(pitch * DegToRad, Axis::Right) *
           glm::angleAxis(roll * DegToRad, Axis::Forward);
}

Vec3 EulerAngles(Quat rotation) {
    const Vec3 right = rotation * Axis::Right, up = rotation * Axis::Up, forward = rotation * Axis::Forward;
    const float level = Length(Flat(forward));
    // Straight up or down, yaw and roll turn about the same line, so roll is set to 0 and yaw read
    // from the right vector.
    const bool vertical = level < 1e-4f;
    // Without the cutoff a tiny negative angle would wrap to almost 360.
    const auto degrees = [](float radians) { return std::abs(radians) < 1e-6f ? 0 : Repeat(radians * RadToDeg, 360); };
    return {degrees(std::atan2(-forward.y, level)),
            degrees(vertical ? std::atan2(-right.z, right.x) : std::atan2(forward.x, forward.z)),
            vertical ? 0 : degrees(std::atan2(right.y, up.y))};
}

Quat AngleAxis(float degrees, Vec3 axis) {
    axis = Normalized(axis);
    return axis == Vec3(0) ? Quat() : glm::angleAxis(degrees * DegToRad, axis);
}

Quat LookRotation(Vec3 forward, Vec3 up) {
    forward = Normalized(forward);
    if (forward == Vec3(0)) return {};
    const Vec3 right = Normalized(Cross(up, forward));
    // With forward along up, no right vector can be derived.
    if (right == Vec3(0)) return FromToRotation(Axis::Forward, forward);
    return glm::quat_cast(glm::mat3(right, Cross(forward, right), forward));
}

Quat FromToRotation(Vec3 from, Vec3 to) {
    from = Normalized(from);
    to = Normalized(to);
    const float cosine = Dot(from, to);
    // For opposite vectors both the scalar part and the cross product vanish, so an axis has to be
    // picked.
    if (cosine < -0.999999f) return AngleAxis(180, AnyPerpendicular(from));
    // Normalising this yields the half-angle quaternion without trigonometry: at 90 degrees, 1 and
    // a unit axis become 0.707 each.
    return Normalized(Quat(1 + cosine, Cross(from, to)));
}

Quat Normalized(Quat rotation) {
    const float length = glm::length(rotation);
    return length > ShortestDirection && std::isfinite(length) ? rotation / length : Quat();
}

Quat Slerp(Quat from, Quat to, float t) {
    return Normalized(glm::slerp(from, to, Clamp01(t)));
}

Quat RotateTowards(Quat from, Quat to, float maxDegrees) {
    const float angle = Angle(from, to);
    // Slerp clamps the fraction, so a large step stops at the target.
    return angle == 0 ? to : Slerp(from, to, maxDegrees / angle);
}

float Angle(Quat a, Quat b) {
    // A quaternion and its negative are the same rotation, hence the absolute value. The cutoff
    // keeps a cosine rounded above 1 out of acos, and reads angles under about 0.16 degrees as 0.
    const float cosine = std::abs(glm::dot(a, b));
    return cosine > 0.999999f ? 0 : 2 * std::acos(cosine) * RadToDeg;
}

bool Bounds::Intersects(const Bounds& other) const {
    // Boxes that merely touch count as intersecting.
    return glm::all(glm::lessThanEqual(min, other.max)) && glm::all(glm::lessThanEqual(other.min, max));
}

void Bounds::Include(Vec3 p) {
    min = glm::min(min, p);
    max = glm::max(max, p);
}

} // namespace Roviraz
