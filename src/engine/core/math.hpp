#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

// Space is left-handed: x right, y up, z forward, in metres. Angles are degrees; positive yaw turns right and
// positive pitch looks down. Vectors start as zero and rotations as the identity.
namespace Roviraz {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat4 = glm::mat4;

inline constexpr float Pi = 3.14159265358979f;
inline constexpr float Tau = 2 * Pi;
inline constexpr float DegToRad = Pi / 180;
inline constexpr float RadToDeg = 180 / Pi;
inline constexpr float Infinity = std::numeric_limits<float>::infinity();

namespace Axis {
inline constexpr Vec3 Right{1, 0, 0};
inline constexpr Vec3 Left{-1, 0, 0};
inline constexpr Vec3 Up{0, 1, 0};
inline constexpr Vec3 Down{0, -1, 0};
inline constexpr Vec3 Forward{0, 0, 1};
inline constexpr Vec3 Back{0, 0, -1};
} // namespace Axis

/// Unlike std::clamp this is defined when the bounds cross: the lower one wins.
constexpr float Clamp(float value, float low, float high) {
    return value < low ? low : value > high ? high : value;
}
constexpr float Clamp01(float value) {
    return Clamp(value, 0, 1);
}
constexpr float LerpUnclamped(float from, float to, float t) {
    return from + (to - from) * t;
}
/// Every Lerp and Slerp clamps `t` to 0..1.
constexpr float Lerp(float from, float to, float t) {
    return LerpUnclamped(from, to, Clamp01(t));
}
/// Where `value` lies between the two, clamped to 0..1; 0 when they are equal.
constexpr float InverseLerp(float from, float to, float value) {
    return from == to ? 0 : Clamp01((value - from) / (to - from));
}
/// 3t² - 2t³ of the clamped `t`.
constexpr float SmoothStep(float t) {
    return Clamp01(t) * Clamp01(t) * (3 - 2 * Clamp01(t));
}
/// 1 for zero too.
constexpr float Sign(float value) {
    return value < 0 ? -1.f : 1.f;
}
/// Rounds half to even. Like its two siblings it saturates, and gives 0 for NaN.
int RoundToInt(double value);
int FloorToInt(double value);
int CeilToInt(double value);
bool Approximately(float a, float b);
float MoveTowards(float from, float to, float maxStep);
/// Wraps into 0..length.
float Repeat(float value, float length);
float PingPong(float value, float length);
/// The shortest turn between two angles, -180..180.
float DeltaAngle(float from, float to);
float LerpAngle(float from, float to, float t);
float MoveTowardsAngle(float from, float to, float maxStep);
/// A critically damped spring that arrives in about `smoothSeconds`.
float SmoothDamp(float from, float to, float& velocity, float smoothSeconds, float deltaSeconds);
/// Smooth noise, about 0..1.
float PerlinNoise(float x, float y);

inline float Dot(Vec3 a, Vec3 b) {
    return glm::dot(a, b);
}
inline Vec3 Cross(Vec3 a, Vec3 b) {
    return glm::cross(a, b);
}
inline float Length(Vec2 v) {
    return glm::length(v);
}
inline float Length(Vec3 v) {
    return glm::length(v);
}
inline float SqrLength(Vec2 v) {
    return glm::dot(v, v);
}
inline float SqrLength(Vec3 v) {
    return glm::dot(v, v);
}
inline float Distance(Vec3 a, Vec3 b) {
    return Length(a - b);
}
inline float SqrDistance(Vec3 a, Vec3 b) {
    return SqrLength(a - b);
}
/// The vector without its height.
inline Vec3 Flat(Vec3 v) {
    return {v.x, 0, v.z};
}
inline Vec2 Lerp(Vec2 from, Vec2 to, float t) {
    return from + (to - from) * Clamp01(t);
}
inline Vec3 Lerp(Vec3 from, Vec3 to, float t) {
    return from + (to - from) * Clamp01(t);
}
inline Vec3 LerpUnclamped(Vec3 from, Vec3 to, float t) {
    return from + (to - from) * t;
}
/// Zero for a vector too short to have a direction.
Vec2 Normalized(Vec2 v);
Vec3 Normalized(Vec3 v);
Vec2 ClampLength(Vec2 v, float maxLength);
Vec3 ClampLength(Vec3 v, float maxLength);
Vec3 MoveTowards(Vec3 from, Vec3 to, float maxStep);
Vec3 SmoothDamp(Vec3 from, Vec3 to, Vec3& velocity, float smoothSeconds, float deltaSeconds);
Vec3 Project(Vec3 v, Vec3 onto);
Vec3 ProjectOnPlane(Vec3 v, Vec3 normal);
/// Turns the direction and blends the length.
Vec3 Slerp(Vec3 from, Vec3 to, float t);
float Angle(Vec3 a, Vec3 b);
float SignedAngle(Vec3 from, Vec3 to, Vec3 axis);
bool IsFinite(Vec3 v);

/// Rolls about z, then pitches about x, then yaws about y.
Quat Euler(float pitch, float yaw, float roll);
inline Quat Euler(Vec3 angles) {
    return Euler(angles.x, angles.y, angles.z);
}
/// Pitch, yaw and roll, each 0..360.
Vec3 EulerAngles(Quat rotation);
Quat AngleAxis(float degrees, Vec3 axis);
/// The identity for a zero `forward`.
Quat LookRotation(Vec3 forward, Vec3 up = Axis::Up);
Quat FromToRotation(Vec3 from, Vec3 to);
inline Quat Inverse(Quat rotation) {
    return glm::conjugate(rotation);
}
/// The identity for a rotation that cannot be normalised.
Quat Normalized(Quat rotation);
Quat Slerp(Quat from, Quat to, float t);
Quat RotateTowards(Quat from, Quat to, float maxDegrees);
float Angle(Quat a, Quat b);

/// A place and a way of facing.
struct Pose {
    Vec3 position;
    Quat rotation;
};

struct Ray {
    Vec3 origin;
    Vec3 direction = Axis::Forward;

    Vec3 At(float distance) const { return origin + direction * distance; }
};

/// An axis-aligned rectangle.
struct Rect {
    Vec2 min;
    Vec2 max;

    Vec2 Size() const { return max - min; }
    Vec2 Center() const { return (min + max) * 0.5f; }
    bool Contains(Vec2 p) const { return p.x >= min.x && p.y >= min.y && p.x < max.x && p.y < max.y; }
    bool operator==(const Rect&) const = default;
};

/// An axis-aligned box.
struct Bounds {
    Vec3 min;
    Vec3 max;

    static Bounds Around(Vec3 center, Vec3 size) { return {center - size * 0.5f, center + size * 0.5f}; }
    Vec3 Size() const { return max - min; }
    Vec3 Center() const { return (min + max) * 0.5f; }
    Vec3 ClosestPoint(Vec3 p) const { return glm::clamp(p, min, max); }
    bool Contains(Vec3 p) const { return ClosestPoint(p) == p; }
    bool Intersects(const Bounds& other) const;
    void Include(Vec3 p);
};

} // namespace Roviraz
