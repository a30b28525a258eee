/*
 * Thins, orients and triangulates flat outlines, and rounds the bends of 3D paths. The functions
 * share no state and return new lists. Triangulate cuts off left-turning corners only, so its
 * outline has to be anticlockwise already, which Anticlockwise sees to while dropping repeated
 * neighbours.
 */
#include "content/meshes/polygon.hpp"

#include <algorithm>
#include <numeric>

namespace Roviraz {
namespace {

// Twice the signed area of the triangle, positive when c lies left of the line from a to b: (0,0),
// (1,0), (0,1) gives 1.
float Turn(Vec2 a, Vec2 b, Vec2 c) {
    return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
}

void KeepBetween(const std::vector<Vec2>& line, size_t first, size_t last, float tolerance, std::vector<Vec2>& kept) {
    const float length = glm::distance(line[first], line[last]);
    size_t furthest = first;
    // Starting at the tolerance leaves furthest at first when no point strays beyond it, and the
    // whole stretch is dropped. In (0,0), (1,0.1), (2,0) the middle is off by 0.1: kept at
    // tolerance 0.05, dropped at 0.2.
    float most = tolerance;
    for (size_t i = first + 1; i < last; ++i) {
        const float off = length > 1e-6f ? std::abs(Turn(line[first], line[last], line[i])) / length
                                         : glm::distance(line[first], line[i]);
        if (off > most) {
            most = off;
            furthest = i;
        }
    }
    if (furthest == first) return;
    KeepBetween(line, first, furthest, tolerance, kept);
    kept.push_back(line[furthest]);
    KeepBetween(line, furthest, last, tolerance, kept);
}

bool IsEar(const std::vector<Vec2>& outline, const std::vector<uint32_t>& left, Vec2 a, Vec2 b, Vec2 c) {
    return Turn(a, b, c) > 0 && std::ranges::none_of(left, [&](uint32_t index) {
               const Vec2 p = outline[index];
               // Corners are told by position, so another point on the same spot doesn't block the
               // ear.
               return p != a && p != b && p != c && Turn(a, b, p) >= 0 && Turn(b, c, p) >= 0 && Turn(c, a, p) >= 0;
           });
}

} // namespace

std::vector<Vec2> Simplified(const std::vector<Vec2>& line, float tolerance) {
    if (line.size() < 3) return line;
    std::vector<Vec2> kept{line.front()};
    KeepBetween(line, 0, line.size() - 1, tolerance, kept);
    kept.push_back(line.back());
    return kept;
}

std::vector<Vec2> Anticlockwise(std::vector<Vec2> outline) {
    const auto same = [](Vec2 a, Vec2 b) { return glm::distance(a, b) < 1e-6f; };
    outline.erase(std::unique(outline.begin(), outline.end(), same), outline.end());
    if (outline.size() > 1 && same(outline.front(), outline.back())) outline.pop_back();
    float area = 0;
    // Adds up to twice the area: a unit square gives 2, or -2 when clockwise.
    for (size_t i = 0; i < outline.size(); ++i) area += Turn({0, 0}, outline[i], outline[(i + 1) % outline.size()]);
    if (area < 0) std::ranges::reverse(outline);
    return outline;
}

std::vector<uint32_t> Triangulate(const std::vector<Vec2>& outline) {
    std::vector<uint32_t> left(outline.size());
    std::iota(left.begin(), left.end(), 0);
    std::vector<uint32_t> triangles;
    // A full round without an ear ends the loop, so an outline that can't be cut further returns
    // the triangles found so far. An anticlockwise square gives (3,0,1), then (3,1,2).
    for (size_t at = 0, misses = 0; left.size() >= 3 && misses < left.size();) {
        at %= left.size();
        const uint32_t a = left[(at + left.size() - 1) % left.size()], b = left[at], c = left[(at + 1) % left.size()];
        if (IsEar(outline, left, outline[a], outline[b], outline[c])) {
            triangles.insert(triangles.end(), {a, b, c});
            left.erase(left.begin() + long(at));
            misses = 0;
        } else {
            ++at;
            ++misses;
        }
    }
    return triangles;
}

std::vector<Vec3> RoundedBends(const std::vector<Vec3>& path, float radius, int steps) {
    std::vector<Vec3> rounded{path.front()};
    for (size_t i = 1; i + 1 < path.size(); ++i) {
        const auto toward = [&](Vec3 other) {
            // Staying under half the segment keeps the cuts from its two ends from crossing.
            return glm::mix(path[i], other, std::min(0.49f, radius / glm::distance(path[i], other)));
        };
        const Vec3 in = toward(path[i - 1]), out = toward(path[i + 1]);
        for (int step = 0; step <= steps; ++step) {
            const float t = float(step) / float(steps);
            // A quadratic curve from in to out, pulled toward the corner.
            rounded.push_back(glm::mix(glm::mix(in, path[i], t), glm::mix(path[i], out, t), t));
        }
    }
    rounded.push_back(path.back());
    return rounded;
}

} // namespace Roviraz
