#pragma once

#include "engine/navigation/nav_mesh_surface.hpp"
#include "engine/physics/geometry.hpp"

struct dtTileCacheCompressor;

namespace Roviraz {

/// The walkable ground of a scene as tiles of cells. It is the slow half of making a navigation mesh, and never
/// changes; a `NavMesh` turns it into polygons.
struct NavBake {
    static constexpr int CellsPerTile = 64;
    static constexpr float CellHeight = 0.05f;

    NavBake(const NavBakeSettings& settings, std::span<const Geometry::Triangle> triangles);

    NavBakeSettings settings;
    /// In the tile cache's format; a tile has one for each storey.
    std::vector<std::vector<unsigned char>> layers;

    /// What the layers are packed with.
    static std::unique_ptr<dtTileCacheCompressor> MakeCompressor();
};

} // namespace Roviraz
