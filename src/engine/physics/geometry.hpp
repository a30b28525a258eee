#pragma once

#include "engine/core/math.hpp"

#include <array>
#include <optional>

/// Exact distances between a capsule and the primitives. Rays and spheres are capsules too, so every query and every
/// character move rests on these few functions. Iterative solvers blur the normals of a 70 m floor slab enough to make
/// a walking player snag, which is why these are analytic.
namespace Roviraz::Geometry {

/// Every point within `radius` of the segment from `a` to `b`.
struct Capsule {
    Vec3 a;
    Vec3 b;
    float radius = 0;

    Capsule Moved(Vec3 offset) const { return {a + offset, b + offset, radius}; }
    Bounds Extent() const { return {glm::min(a, b) - radius, glm::max(a, b) + radius}; }
};

struct Box {
    Vec3 center;
    Quat rotation;
    Vec3 halfSize;

    Bounds Extent() const;
};

using Triangle = std::array<Vec3, 3>;

/// How a capsule lies relative to an obstacle.
struct Gap {
    float distance = 0; ///< Between the surfaces; negative when they overlap.
    Vec3 point;         ///< On the obstacle.
    Vec3 normal;        ///< From the obstacle toward the capsule.
};

Gap GapTo(const Capsule& probe, const Capsule& obstacle);
Gap GapTo(const Capsule& probe, const Box& obstacle);
Gap GapTo(const Capsule& probe, const Triangle& obstacle);

bool Overlap(const Box& first, const Box& second);

/// Where a moving capsule first touches an obstacle.
struct Touch {
    float travelled = 0;
    Gap gap; ///< Negative in distance only when the two overlapped from the start.
};

/// What a sweep makes of an obstacle that the probe overlaps before it moves.
enum class StartInside { Skip, Hit, HitWhenGoingDeeper };

/// Moves `probe` along the unit vector `direction`. The obstacle is a capsule, a box or a triangle.
template <class Obstacle>
std::optional<Touch> Sweep(const Capsule& probe, Vec3 direction, float length, const Obstacle& obstacle,
                           StartInside startInside);

} // namespace Roviraz::Geometry
