/*
 * Builds shapes as functions from a point to a signed distance. The static makers give the basic
 * shapes; the other methods wrap copies of those functions in new ones, so a result doesn't depend
 * on the figures it came from. Because negative means inside throughout, min, max and a change of
 * sign are enough to combine shapes.
 */
#include "engine/widgets/figure.hpp"

#include <algorithm>

namespace Roviraz {
namespace {

float DistanceToSegment(Vec2 point, Vec2 from, Vec2 to) {
    const Vec2 edge = to - from;
    // The floor under the divisor lets a segment of no length act as a point instead of dividing
    // by zero.
    const float along = glm::dot(point - from, edge) / std::max(glm::dot(edge, edge), 1e-12f);
    // The clamp makes the ends round. For (5, 4) against (0, 0) to (2, 0), `along` is 2.5, held to
    // 1, which leaves (3, 4) and a distance of 5.
    return glm::length(point - from - edge * std::clamp(along, 0.f, 1.f));
}

} // namespace

Figure Figure::Disc(Vec2 center, float radius) {
    return {[=](Vec2 point) { return glm::length(point - center) - radius; }};
}

Figure Figure::Box(Vec2 center, Vec2 size, float cornerRadius) {
    return {[=](Vec2 point) {
        // Measured from a core that is smaller by the radius on each side; taking the radius off
        // again rounds the corners. In a box of 2 by 2 with radius 0.5, the point (1, 1) gives
        // (0.5, 0.5), so about 0.71 - 0.5 = 0.21: outside.
        const Vec2 beyond = glm::abs(point - center) - size * 0.5f + cornerRadius;
        return glm::length(glm::max(beyond, 0.f)) + std::min(std::max(beyond.x, beyond.y), 0.f) - cornerRadius;
    }};
}

Figure Figure::Line(std::vector<Vec2> points, float thickness) {
    return {[points = std::move(points), thickness](Vec2 point) {
        // With fewer than two points this stays as it is, so no point near the figure counts as
        // inside.
        float nearest = 1e9f;
        for (std::size_t i = 1; i < points.size(); ++i)
            nearest = std::min(nearest, DistanceToSegment(point, points[i - 1], points[i]));
        return nearest - thickness / 2;
    }};
}

Figure Figure::Curve(Vec2 center, float radius, float fromDegrees, float toDegrees, float thickness) {
    // No chord spans more than 12 degrees: 90 degrees give 2 + 7 = 9 chords of 10 each.
    const int steps = 2 + int(std::abs(toDegrees - fromDegrees) / 12);
    std::vector<Vec2> points;
    for (int step = 0; step <= steps; ++step) {
        const float angle = glm::radians(fromDegrees + (toDegrees - fromDegrees) * step / steps);
        points.push_back(center + radius * Vec2(std::cos(angle), std::sin(angle)));
    }
    return Line(std::move(points), thickness);
}

Figure Figure::Polygon(std::vector<Vec2> corners) {
    return {[corners = std::move(corners)](Vec2 point) {
        float nearest = 1e9f;
        bool inside = false;
        for (std::size_t i = 0; i < corners.size(); ++i) {
            const Vec2 a = corners[i], b = corners[(i + 1) % corners.size()];
            nearest = std::min(nearest, DistanceToSegment(point, a, b));
            // Counts the edges crossed to the right of the point; an odd count means inside,
            // whichever way the corners run. The first test skips level edges, which would divide
            // by zero, and counts a shared corner once.
            if ((a.y > point.y) != (b.y > point.y) && point.x < a.x + (b.x - a.x) * (point.y - a.y) / (b.y - a.y))
                inside = !inside;
        }
        return inside ? -nearest : nearest;
    }};
}

Figure Figure::Grown(float amount) const {
    return {[own = distance, amount](Vec2 point) { return own(point) - amount; }};
}

Figure Figure::Outlined(float thickness) const {
    return {[own = distance, thickness](Vec2 point) { return std::abs(own(point)) - thickness / 2; }};
}

Figure Figure::Placed(Vec2 offset, float degrees, float scale) const {
    const float cosine = std::cos(glm::radians(degrees)), sine = std::sin(glm::radians(degrees));
    return {[=, own = distance](Vec2 point) {
        // Undoes the placing in reverse order: move, scale, turn. With offset (2, 0), 90 degrees
        // and scale 2, the point (2, 2) becomes (0, 1) and then (1, 0). The scale must be above
        // zero.
        const Vec2 moved = (point - offset) / scale;
        // Scaled back up, so that the distance is in the units of the placed figure.
        return own({cosine * moved.x + sine * moved.y, cosine * moved.y - sine * moved.x}) * scale;
    }};
}

Figure Figure::Mirrored() const {
    return {[own = distance](Vec2 point) { return std::min(own(point), own({-point.x, point.y})); }};
}

Figure Figure::operator+(const Figure& other) const {
    return {[a = distance, b = other.distance](Vec2 point) { return std::min(a(point), b(point)); }};
}

Figure Figure::operator-(const Figure& other) const {
    // The minus turns the other shape inside out, so only points outside it remain.
    return {[a = distance, b = other.distance](Vec2 point) { return std::max(a(point), -b(point)); }};
}

Figure Figure::operator&(const Figure& other) const {
    return {[a = distance, b = other.distance](Vec2 point) { return std::max(a(point), b(point)); }};
}

} // namespace Roviraz
