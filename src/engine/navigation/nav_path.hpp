#pragma once

#include <vector>

#include "engine/core/math.hpp"

namespace Roviraz {

/// A partial path leads as near to its destination as one can get; an invalid one leads nowhere.
enum class PathStatus { Complete, Partial, Invalid };

/// A way across the navigation mesh. It is good until the mesh is next carved.
struct NavPath {
    PathStatus status = PathStatus::Invalid;
    /// What was asked for, on the mesh, and where the path really ends.
    Vec3 destination;
    Vec3 end;
    uint32_t destinationPolygon = 0;
    std::vector<uint32_t> polygons;
};

} // namespace Roviraz
