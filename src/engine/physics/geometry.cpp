/*
 * Measures the signed gap from a capsule to another capsule, a box or a triangle, tests two boxes
 * for overlap, and finds where a moving capsule first touches one of those shapes. The gap
 * functions work on the capsule's inner segment and take the radius off at the end; once that
 * segment enters a box or crosses a triangle's plane, they measure the way out instead. The sweep
 * measures the gap again after each advance and relies on its normal pointing toward the probe.
 * Nothing is kept between calls.
 */
#include "engine/physics/geometry.hpp"

#include <utility>

namespace Roviraz::Geometry {
namespace {

constexpr float Tiny = 1e-6f;

/// The nearest pair of points of the segments `a`-`b` and `c`-`d`.
std::pair<Vec3, Vec3> NearestOfSegments(Vec3 a, Vec3 b, Vec3 c, Vec3 d) {
    const Vec3 u = b - a;
    const Vec3 v = d - c;
    const Vec3 w = a - c;
    const float uu = Dot(u, u);
    const float uv = Dot(u, v);
    const float vv = Dot(v, v);
    const float uw = Dot(u, w);
    const float vw = Dot(v, w);
    const float determinant = uu * vv - uv * uv;

    // Nearly parallel segments have no unique answer, so the middle of the first serves as a
    // start. The order matters: `t` follows from the clamped `s`, then `s` is fitted again to the
    // clamped `t`. The checks on `uu` and `vv` let either segment be a single point.
    float s = determinant > Tiny * uu * vv ? Clamp01((uv * vw - uw * vv) / determinant) : 0.5f;
    const float t = vv > 0 ? Clamp01((uv * s + vw) / vv) : 0;
    s = uu > 0 ? Clamp01((uv * t - uw) / uu) : 0;
    return {a + u * s, c + v * t};
}

Gap GapBetween(Vec3 onProbe, Vec3 onObstacle, float radius, Vec3 fallbackNormal) {
    const float length = Distance(onProbe, onObstacle);
    return {length - radius, onObstacle, length > Tiny ? (onProbe - onObstacle) / length : fallbackNormal};
}

/// The point of a segment nearest to a box centred on the origin. The slope of the squared distance along the segment
/// is linear between the box's six planes, so narrowing to one such stretch gives the exact answer.
Vec3 NearestToBox(Vec3 a, Vec3 b, Vec3 halfSize) {
    const Vec3 along = b - a;
    const auto slope = [&](float t) {
        const Vec3 point = a + along * t;
        return Dot(point - glm::clamp(point, -halfSize, halfSize), along);
    };
    float low = 0;
    float high = 1;
    // The slope never falls along the segment, so one that is not negative at the start makes `a`
    // the nearest. This also catches a segment of no length.
    if (slope(low) >= 0) return a;
    if (slope(high) <= 0) return b;
    for (int axis = 0; axis < 3; ++axis) {
        if (std::abs(along[axis]) < Tiny) continue;
        for (const float plane : {-halfSize[axis], halfSize[axis]}) {
            const float t = (plane - a[axis]) / along[axis];
            // Keeps the slope negative at `low` and not negative at `high`. For a half size of 1
            // and a segment from (0, 3, 0) to (3, 0, 0), the planes narrow the stretch to 1/3 and
            // 2/3, with slopes -3 and 3, which gives 1/2 and the point (1.5, 1.5, 0).
            if (t > low && t < high) (slope(t) < 0 ? low : high) = t;
        }
    }
    const float falling = slope(low);
    return a + along * (low + (high - low) * falling / (falling - slope(high)));
}

/// The shortest way out, through one of the faces, for a segment that enters a box centred on the origin.
Gap WayOutOfBox(const Capsule& probe, Vec3 inside, Vec3 halfSize) {
    Gap best{-Infinity};
    for (int axis = 0; axis < 3; ++axis) {
        for (const float side : {1.0f, -1.0f}) {
            // The end that lies deeper behind a face decides how far the whole capsule must move.
            // A sphere of radius 0.5 at x = 0.8 in a box of half size 1 gets 0.8 - 1 - 0.5 = -0.7
            // for the right face. The largest value is the shortest way out.
            const float distance = std::min(side * probe.a[axis], side * probe.b[axis]) - halfSize[axis] - probe.radius;
            if (distance <= best.distance) continue;
            best = {distance, inside, Vec3(0)};
            best.point[axis] = side * halfSize[axis];
            best.normal[axis] = side;
        }
    }
    return best;
}

// The normal must match the winding of the corners, or the signs turn round. A point exactly over
// an edge counts as inside.
bool LiesOver(Vec3 point, const Triangle& triangle, Vec3 normal) {
    for (std::size_t corner = 0; corner < 3; ++corner) {
        const Vec3 edge = triangle[(corner + 1) % 3] - triangle[corner];
        if (Dot(Cross(edge, point - triangle[corner]), normal) < 0) return false;
    }
    return true;
}

Gap GapToEdges(const Capsule& probe, const Triangle& triangle, Vec3 fallbackNormal) {
    Gap best{Infinity};
    for (std::size_t corner = 0; corner < 3; ++corner) {
        const auto [onProbe, onEdge] =
            NearestOfSegments(probe.a, probe.b, triangle[corner], triangle[(corner + 1) % 3]);
        const Gap gap = GapBetween(onProbe, onEdge, probe.radius, fallbackNormal);
        if (gap.distance < best.distance) best = gap;
    }
    return best;
}

} // namespace

Bounds Box::Extent() const {
    const glm::mat3 axes = glm::mat3_cast(rotation);
    // Each turned half axis adds its absolute share. A cube of half size 1 turned 45 degrees about
    // z reaches 0.707 + 0.707 = 1.414 along x.
    const Vec3 reach = glm::abs(axes[0]) * halfSize.x + glm::abs(axes[1]) * halfSize.y + glm::abs(axes[2]) * halfSize.z;
    return {center - reach, center + reach};
}

Gap GapTo(const Capsule& probe, const Capsule& obstacle) {
    const auto [onProbe, onAxis] = NearestOfSegments(probe.a, probe.b, obstacle.a, obstacle.b);
    Gap gap = GapBetween(onProbe, onAxis, probe.radius + obstacle.radius, Axis::Right);
    // The nearest point was found on the obstacle's axis, so it is moved out to the surface.
    gap.point += gap.normal * obstacle.radius;
    return gap;
}

Gap GapTo(const Capsule& probe, const Box& obstacle) {
    const Quat toBox = Inverse(obstacle.rotation);
    const Capsule local{toBox * (probe.a - obstacle.center), toBox * (probe.b - obstacle.center), probe.radius};
    const Vec3 onProbe = NearestToBox(local.a, local.b, obstacle.halfSize);
    const Vec3 onBox = glm::clamp(onProbe, -obstacle.halfSize, obstacle.halfSize);
    // With the segment touching or inside the box, the two points coincide and give no direction,
    // so a face has to supply the normal.
    const Gap gap = Distance(onProbe, onBox) > Tiny ? GapBetween(onProbe, onBox, probe.radius, Vec3(0))
                                                    : WayOutOfBox(local, onProbe, obstacle.halfSize);
    return {gap.distance, obstacle.center + obstacle.rotation * gap.point, obstacle.rotation * gap.normal};
}

Gap GapTo(const Capsule& probe, const Triangle& obstacle) {
    const Vec3 area = Cross(obstacle[1] - obstacle[0], obstacle[2] - obstacle[0]);
    // Corners in a line, or nearly so, have no usable face normal, which leaves only the edges to
    // measure.
    if (Length(area) < Tiny) return GapToEdges(probe, obstacle, Axis::Up);

    const Vec3 face = glm::normalize(area);
    // Turned toward the middle of the capsule, so at most one end lies below the plane.
    const Vec3 normal = Dot((probe.a + probe.b) / 2.0f - obstacle[0], face) < 0 ? -face : face;
    const float heightA = Dot(probe.a - obstacle[0], normal);
    const float heightB = Dot(probe.b - obstacle[0], normal);
    const float lowest = std::min(heightA, heightB);

    // With heights of 3 and -1 the segment crosses the plane at 3 / 4 of its length. Otherwise the
    // lower end is dropped straight onto the plane.
    const Vec3 onPlane = lowest < 0 ? glm::mix(probe.a, probe.b, heightA / (heightA - heightB))
                                    : (heightA < heightB ? probe.a : probe.b) - normal * lowest;
    if (LiesOver(onPlane, obstacle, face)) return {lowest - probe.radius, onPlane, normal};
    return GapToEdges(probe, obstacle, normal);
}

bool Overlap(const Box& first, const Box& second) {
    const glm::mat3 a = glm::mat3_cast(first.rotation);
    const glm::mat3 b = glm::mat3_cast(second.rotation);
    const auto separates = [&](Vec3 axis) {
        const float reach = Dot(glm::abs(axis * a), first.halfSize) + Dot(glm::abs(axis * b), second.halfSize);
        // Parallel edges give a cross product near zero, where both sides of the comparison
        // vanish; the margin keeps rounding from passing that off as a separation. Boxes that just
        // touch count as overlapping.
        return std::abs(Dot(second.center - first.center, axis)) > reach + Tiny;
    };
    for (int i = 0; i < 3; ++i) {
        if (separates(a[i]) || separates(b[i])) return false;
        for (int j = 0; j < 3; ++j)
            if (separates(Cross(a[i], b[j]))) return false;
    }
    return true;
}

// Each round advances the probe to the plane that separates it from the convex obstacle, which can never overshoot.
template <class Obstacle>
std::optional<Touch> Sweep(const Capsule& probe, Vec3 direction, float length, const Obstacle& obstacle,
                           StartInside startInside) {
    constexpr float Tolerance = 1e-4f;
    constexpr float Grazing = 1e-4f;
    constexpr int MaxRounds = 24;

    Touch touch{0, GapTo(probe, obstacle)};
    if (touch.gap.distance <= 0) {
        if (startInside == StartInside::Skip) return std::nullopt;
        if (startInside == StartInside::Hit) return touch;
    }
    for (int round = 0; round < MaxRounds; ++round) {
        const float closing = -Dot(direction, touch.gap.normal);
        // Comes before the distance check, so that a probe that already touches or overlaps may
        // slide along the obstacle or leave it without a hit.
        if (closing < Grazing) return std::nullopt;
        if (touch.gap.distance < Tolerance) break;
        // Only the part of the motion against the normal closes the gap: a distance of 1 at a
        // closing rate of 0.5 takes 2 of travel.
        touch.travelled += touch.gap.distance / closing;
        if (touch.travelled > length) return std::nullopt;

        const Gap next = GapTo(probe.Moved(direction * touch.travelled), obstacle);
        if (next.distance < Tolerance) {
            // A ray now lies on the surface, where no normal can be measured: the one it came in by stands.
            touch.gap = {0, next.point, probe.radius > Tolerance ? next.normal : touch.gap.normal};
            break;
        }
        touch.gap = next;
    }
    return touch;
}

// The template's body is visible only here, so another obstacle type needs its own `GapTo` and a
// line below, or its callers will not link.
template std::optional<Touch> Sweep(const Capsule&, Vec3, float, const Capsule&, StartInside);
template std::optional<Touch> Sweep(const Capsule&, Vec3, float, const Box&, StartInside);
template std::optional<Touch> Sweep(const Capsule&, Vec3, float, const Triangle&, StartInside);

} // namespace Roviraz::Geometry
