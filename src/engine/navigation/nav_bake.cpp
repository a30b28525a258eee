/*
 * Turns a scene's triangles into the layers of a navigation bake, one tile at a time. For each
 * tile the triangles are rasterised into a height field with a border around it, spans without
 * footing or headroom are filtered out, and what is left is shrunk by the agent's radius and split
 * into storeys. Each storey is packed into bytes that a tile cache can read. A tile that fails
 * adds no layers, and the bake goes on with the next.
 */
#include "engine/navigation/nav_bake.hpp"

#include <cstring>

#include <DetourTileCacheBuilder.h>
#include <Recast.h>

namespace Roviraz {
namespace {

using Layer = std::vector<unsigned char>;

/// A level's layers take a couple of megabytes, which is not worth compressing.
struct PlainCopy final : dtTileCacheCompressor {
    int maxCompressedSize(int size) override { return size; }
    dtStatus compress(const unsigned char* from, int size, unsigned char* to, int room, int* written) override {
        return decompress(from, size, to, room, written);
    }
    dtStatus decompress(const unsigned char* from, int size, unsigned char* to, int room, int* written) override {
        if (size > room) return DT_FAILURE | DT_BUFFER_TOO_SMALL;
        std::memcpy(to, from, size);
        *written = size;
        return DT_SUCCESS;
    }
};

// Pairs an object with the library's own free function, so that each early return in `BakeTile`
// releases it.
template <class T>
std::unique_ptr<T, void (*)(T*)> Owned(T* object, void (*free)(T*)) {
    return {object, free};
}

Layer Pack(const rcHeightfieldLayer& layer, int tileX, int tileZ, int storey) {
    dtTileCacheLayerHeader header{DT_TILECACHE_MAGIC, DT_TILECACHE_VERSION, tileX, tileZ, storey};
    rcVcopy(header.bmin, layer.bmin);
    rcVcopy(header.bmax, layer.bmax);
    header.hmin = uint16_t(layer.hmin);
    header.hmax = uint16_t(layer.hmax);
    // Recast has already cut the border off the layer, so its sides are 64 cells and fit in a
    // byte.
    header.width = uint8_t(layer.width);
    header.height = uint8_t(layer.height);
    header.minx = uint8_t(layer.minx);
    header.maxx = uint8_t(layer.maxx);
    header.miny = uint8_t(layer.miny);
    header.maxy = uint8_t(layer.maxy);

    PlainCopy copy;
    unsigned char* bytes = nullptr;
    int size = 0;
    // The builder allocates one buffer for header and cells with Detour's allocator, so it is
    // copied out and given back with `dtFree`.
    dtBuildTileCacheLayer(&copy, &header, layer.heights, layer.areas, layer.cons, &bytes, &size);
    Layer packed(bytes, bytes + size);
    dtFree(bytes);
    return packed;
}

/// A face that does not look up is never ground, and neither is any that is too steep.
void Rasterise(rcContext& context, std::span<const Geometry::Triangle> triangles, float steepestDegrees,
               rcHeightfield& solid) {
    // A normal's y is the cosine of its slope: at a limit of 45 degrees it must exceed about
    // 0.707. The winding of a triangle decides which way it faces.
    const float leastUpness = std::cos(steepestDegrees * DegToRad);
    for (const auto& [a, b, c] : triangles) {
        const unsigned char area = Normalized(Cross(b - a, c - a)).y > leastUpness ? RC_WALKABLE_AREA : RC_NULL_AREA;
        rcRasterizeTriangle(&context, &a.x, &b.x, &c.x, area, solid);
    }
}

void BakeTile(NavBake& bake, std::span<const Geometry::Triangle> triangles, int tileX, int tileZ) {
    const NavBakeSettings& settings = bake.settings;
    // The 0.01 absorbs rounding errors: a quotient of 2.00001 gives 2 cells, where a plain ceiling
    // would give 3.
    const int radius = CeilToInt(settings.agentRadius / settings.cellSize - 0.01f);
    const int height = CeilToInt(settings.agentHeight / NavBake::CellHeight);
    const int climb = RoundToInt(settings.stepHeight / NavBake::CellHeight);
    // The border lets a tile see its neighbours' ground, or erosion would treat the tile's edge as
    // a wall. A radius of 2 cells gives a border of 5 and a side of 74.
    const int border = radius + 3, side = NavBake::CellsPerTile + 2 * border;
    const auto corner = [&](int tile) { return float(tile * NavBake::CellsPerTile - border) * settings.cellSize; };
    const Vec3 min = settings.area.min + Vec3(corner(tileX), 0, corner(tileZ));
    const Vec3 max =
        min + Vec3(float(side) * settings.cellSize, settings.area.Size().y, float(side) * settings.cellSize);

    rcContext context(false);
    const auto solid = Owned(rcAllocHeightfield(), rcFreeHeightField);
    if (!rcCreateHeightfield(&context, *solid, side, side, &min.x, &max.x, settings.cellSize, NavBake::CellHeight))
        return;
    Rasterise(context, triangles, settings.steepestDegrees, *solid);
    // This filter can make a low obstacle walkable again, such as a kerb within `climb` of the
    // ground beside it, so the headroom check has to follow it.
    rcFilterLowHangingWalkableObstacles(&context, climb, *solid);
    rcFilterWalkableLowHeightSpans(&context, height, *solid);

    const auto open = Owned(rcAllocCompactHeightfield(), rcFreeCompactHeightfield);
    const auto storeys = Owned(rcAllocHeightfieldLayerSet(), rcFreeHeightfieldLayerSet);
    // Each stage needs the result of the one before, and `||` stops at the first that fails.
    // Erosion leaves only cells where an agent's centre can stand.
    if (!rcBuildCompactHeightfield(&context, height, climb, *solid, *open) ||
        !rcErodeWalkableArea(&context, radius, *open) ||
        !rcBuildHeightfieldLayers(&context, *open, border, height, *storeys)) {
        Log::Warning("The navigation tile at {} could not be baked.", min);
        return;
    }
    for (int storey = 0; storey < storeys->nlayers; ++storey)
        bake.layers.push_back(Pack(storeys->layers[storey], tileX, tileZ, storey));
}

} // namespace

NavBake::NavBake(const NavBakeSettings& bakeSettings, std::span<const Geometry::Triangle> triangles)
    : settings(bakeSettings) {
    // Rounding up covers the remainder: with cells of 0.2 a tile is 12.8 wide, so an area of 100
    // takes 8 tiles and the last reaches past its edge.
    const Vec3 tiles = settings.area.Size() / (CellsPerTile * settings.cellSize);
    for (int z = 0; z < CeilToInt(tiles.z); ++z)
        for (int x = 0; x < CeilToInt(tiles.x); ++x) BakeTile(*this, triangles, x, z);
}

std::unique_ptr<dtTileCacheCompressor> NavBake::MakeCompressor() {
    return std::make_unique<PlainCopy>();
}

} // namespace Roviraz
