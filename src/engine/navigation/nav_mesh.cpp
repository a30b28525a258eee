/*
 * Builds a Detour mesh from a bake's layers and keeps it up to date as boxes are carved out and
 * filled in. The constructor builds each layer's tile once; after that `Carve` and `Fill` only
 * queue changes, and `Rebuild` works the queue off. `Nearest` turns points into places on the
 * mesh, which `FindPath` needs for both its ends. The searches and the crowd share the one mesh,
 * so both see a change once it is rebuilt.
 */
#include "engine/navigation/nav_mesh.hpp"

#include <DetourNavMeshBuilder.h>

#include "engine/core/library_time.hpp"

namespace Roviraz {
namespace {

constexpr int MostPathPolygons = 255;
constexpr int MostSearchNodes = 4096;
constexpr int MostMembers = 384;
constexpr int MostObstacles = 128;
constexpr int MostTilePolygons = 1024;
/// The tile cache queues no more than 64 tiles, and a change can touch several.
constexpr int MostPendingChanges = 8;

/// Few samples: they are most of what a crowd costs. The high bias towards the present velocity stops dithering.
constexpr dtObstacleAvoidanceParams Avoidance{.velBias = 0.5f,
                                              .weightDesVel = 2,
                                              .weightCurVel = 0.75f,
                                              .weightSide = 0.75f,
                                              .weightToi = 2.5f,
                                              .horizTime = 1.2f,
                                              .gridSize = 33,
                                              .adaptiveDivs = 5,
                                              .adaptiveRings = 2,
                                              .adaptiveDepth = 2};

} // namespace

// Detour's default filter turns away polygons without flags, so each one gets a flag here;
// otherwise no search would find any ground.
void NavMesh::MarkWalkable::process(dtNavMeshCreateParams* params, unsigned char*, unsigned short* flags) {
    std::fill_n(flags, params->polyCount, 1);
}

NavMesh::NavMesh(std::shared_ptr<const NavBake> source) : bake(std::move(source)) {
    // The mesh has to be set up before the query and the crowd are bound to it.
    LoadTiles();
    query.init(&mesh, MostSearchNodes);
    crowd.init(MostMembers, 1.5f * bake->settings.agentRadius, &mesh);
    // `AddMember` leaves the avoidance type at zero, so the members it adds use this slot.
    crowd.setObstacleAvoidanceParams(0, &Avoidance);
}

void NavMesh::LoadTiles() {
    const NavBakeSettings& settings = bake->settings;
    const Vec3 origin = settings.area.min;
    // A bake with few layers, or none, still gets room for four tiles.
    const int tileCount = std::max(int(bake->layers.size()), 4);
    const float tileSize = NavBake::CellsPerTile * settings.cellSize;
    const dtNavMeshParams meshParams{{origin.x, origin.y, origin.z}, tileSize, tileSize, tileCount, MostTilePolygons};
    const dtTileCacheParams tileParams{.orig = {origin.x, origin.y, origin.z},
                                       .cs = settings.cellSize,
                                       .ch = NavBake::CellHeight,
                                       .width = NavBake::CellsPerTile,
                                       .height = NavBake::CellsPerTile,
                                       .walkableHeight = settings.agentHeight,
                                       .walkableRadius = settings.agentRadius,
                                       .walkableClimb = settings.stepHeight,
                                       .maxSimplificationError = 1.1f,
                                       .maxTiles = tileCount,
                                       .maxObstacles = MostObstacles};
    mesh.init(&meshParams);
    tiles.init(&tileParams, &allocator, compressor.get(), &markWalkable);
    for (const std::vector<unsigned char>& layer : bake->layers) {
        // The cache only reads a layer that it is not told to free.
        dtCompressedTileRef tile = 0;
        // Later rebuilds read these bytes again, so they must outlive the cache. `bake` keeps them
        // alive, and being declared before `tiles` it is destroyed after it.
        tiles.addTile(const_cast<unsigned char*>(layer.data()), int(layer.size()), 0, &tile);
        tiles.buildNavMeshTile(tile, &mesh);
    }
}

// The search covers a box, whose corners lie beyond `maxDistance`: with a limit of 1, a hit that
// is 0.9 away along both x and z is about 1.27 off and is refused. Polygon 0 means that nothing
// was found.
std::optional<NavMesh::Place> NavMesh::Nearest(Vec3 point, float maxDistance) const {
    if (!IsFinite(point)) return std::nullopt;
    const Vec3 reach(maxDistance);
    Place place{};
    LibraryTime::Count([&] { query.findNearestPoly(&point.x, &reach.x, &filter, &place.polygon, &place.point.x); });
    if (place.polygon == 0 || Distance(point, place.point) > maxDistance) return std::nullopt;
    return place;
}

NavPath NavMesh::FindPath(const Place& from, const Place& to) const {
    std::array<dtPolyRef, MostPathPolygons> polygons;
    int count = 0;

    // A search zigzags from tile to tile across an open hall, so the straight line is tried first.
    float stoppedAt = 0;
    Vec3 normal;
    LibraryTime::Count([&] {
        query.raycast(from.polygon, &from.point.x, &to.point.x, &filter, &stoppedAt, &normal.x, polygons.data(), &count,
                      MostPathPolygons);
        // The ray ignores height, so it can get all the way to the goal's x and z on another
        // storey. Only ending in the goal's own polygon counts as having arrived; otherwise the
        // full search overwrites the ray's polygons.
        if (stoppedAt < 1 || count == 0 || polygons[count - 1] != to.polygon)
            query.findPath(from.polygon, to.polygon, &from.point.x, &to.point.x, &filter, polygons.data(), &count,
                           MostPathPolygons);
    });
    if (count == 0) return {};

    NavPath path{PathStatus::Complete, to.point, to.point, to.polygon, {polygons.begin(), polygons.begin() + count}};
    // When the goal cannot be reached, or the path outgrows its array, the search ends in some
    // other polygon. The path then ends at that polygon's closest point to the goal, while its
    // destination stays what was asked for.
    if (path.polygons.back() != to.polygon) {
        path.status = PathStatus::Partial;
        query.closestPointOnPoly(path.polygons.back(), &to.point.x, &path.end.x, nullptr);
    }
    return path;
}

dtObstacleRef NavMesh::Carve(Vec3 center, Vec3 halfSize, float yaw) {
    // The mesh is where an agent's feet can be, so the box grows by its radius, and downwards by its height.
    const NavBakeSettings& settings = bake->settings;
    // Lowering the centre and growing the half height by the same amount leaves the top where it
    // was. A box from 0 to 2 and an agent 1.8 tall give a centre of 0.1 and a half height of 1.9,
    // so the hole spans -1.8 to 2.
    center.y -= settings.agentHeight / 2;
    halfSize += Vec3(settings.agentRadius, settings.agentHeight / 2, settings.agentRadius);
    // Stays 0 when the cache has no obstacle to spare.
    dtObstacleRef hole = 0;
    tiles.addBoxObstacle(&center.x, &halfSize.x, yaw * DegToRad, &hole);
    if (++pendingChanges == MostPendingChanges) Rebuild();
    return hole;
}

void NavMesh::Fill(dtObstacleRef hole) {
    tiles.removeObstacle(hole);
    if (++pendingChanges == MostPendingChanges) Rebuild();
}

void NavMesh::Rebuild() {
    // One update rebuilds at most one tile, so it is repeated until the cache reports that nothing
    // is left. With no pending changes the loop does not run.
    for (bool isDone = pendingChanges == 0; !isDone;) LibraryTime::Count([&] { tiles.update(0, &mesh, &isDone); });
    pendingChanges = 0;
}

int NavMesh::AddMember(Vec3 position, float radius) {
    // The top speed and acceleration stay zero, so a new member stands still until
    // `NavMeshAgent::Steer` sets them. A radius of 0.4 makes it look for neighbours within 2.8.
    const dtCrowdAgentParams params{.radius = radius,
                                    .height = bake->settings.agentHeight,
                                    .collisionQueryRange = 7 * radius,
                                    .pathOptimizationRange = 15};
    return crowd.addAgent(&position.x, &params);
}

} // namespace Roviraz
