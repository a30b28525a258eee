#pragma once

#include <DetourCrowd.h>
#include <DetourTileCache.h>
#include <DetourTileCacheBuilder.h>

#include "engine/navigation/nav_bake.hpp"
#include "engine/navigation/nav_path.hpp"

namespace Roviraz {

/// A bake as polygons that can be searched and carved, with the crowd that walks on them. Only for this folder.
class NavMesh final : public Referable {
public:
    struct Place {
        dtPolyRef polygon;
        Vec3 point;
    };

    explicit NavMesh(std::shared_ptr<const NavBake> bake);

    dtCrowd crowd;

    std::optional<Place> Nearest(Vec3 point, float maxDistance) const;
    NavPath FindPath(const Place& from, const Place& to) const;

    /// Keeps agents out of an upright box. Carving and filling take effect with `Rebuild`.
    dtObstacleRef Carve(Vec3 center, Vec3 halfSize, float yaw);
    void Fill(dtObstacleRef hole);
    void Rebuild();

    /// The new crowd member's index, or -1 when the crowd is full.
    int AddMember(Vec3 position, float radius);

private:
    struct MarkWalkable final : dtTileCacheMeshProcess {
        void process(dtNavMeshCreateParams* params, unsigned char* areas, unsigned short* flags) override;
    };

    void LoadTiles();

    std::shared_ptr<const NavBake> bake;
    dtTileCacheAlloc allocator;
    std::unique_ptr<dtTileCacheCompressor> compressor = NavBake::MakeCompressor();
    MarkWalkable markWalkable;
    dtTileCache tiles;
    dtNavMesh mesh;
    dtNavMeshQuery query;
    dtQueryFilter filter;
    int pendingChanges = 0;
};

inline Vec3 ToVec3(const float* xyz) {
    return {xyz[0], xyz[1], xyz[2]};
}

} // namespace Roviraz
