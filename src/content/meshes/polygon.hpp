#pragma once

#include "engine/core/math.hpp"

#include <vector>

namespace Roviraz {

/// Leaves out the points that lie within the tolerance of the line through the rest. Both ends stay.
std::vector<Vec2> Simplified(const std::vector<Vec2>& line, float tolerance);

/// The outline running anticlockwise, without repeated points.
std::vector<Vec2> Anticlockwise(std::vector<Vec2> outline);

/// Fills an anticlockwise outline with triangles, as indices into it.
std::vector<uint32_t> Triangulate(const std::vector<Vec2>& outline);

/// Replaces each bend of a path with a curve that starts `radius` before it.
std::vector<Vec3> RoundedBends(const std::vector<Vec3>& path, float radius, int steps);

} // namespace Roviraz
