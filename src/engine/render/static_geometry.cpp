/*
 * Copies what drawing needs from the scene's static meshes into pieces, and pours a piece's
 * vertices into a shared pool the first time a view wants it at some level. `Follow` comes before
 * `Gather`, which culls and sorts the pieces and collects their index runs. `newVertices` holds
 * only what the latest `Gather` added, so it must be taken before the next one.
 */
#include "engine/render/static_geometry.hpp"

#include "engine/core/scene_object.hpp"
#include "engine/render/mesh_renderer.hpp"
#include "engine/render/render_scene.hpp"
#include "engine/render/view.hpp"

namespace Roviraz {

void StaticGeometry::Follow(const RenderScene& scene) {
    if (followed.Get() == &scene && followedVersion == scene.StaticVersion()) return;
    followed = &scene;
    followedVersion = scene.StaticVersion();
    pieces.clear();
    // The pool restarts from position 0, as index lists went with the old pieces.
    EmptyPool();
    floorHeights.clear();
    for (const Bounds& interior : scene.environment.interiors) floorHeights.push_back(interior.min.y);
    signature = 0;
    for (const MeshRenderer& renderer : scene.All<MeshRenderer>(Drawable::Kind::StaticMesh)) {
        if (!renderer.GetMesh()) continue;
        const SceneObject& object = renderer.Object();
        const Piece& piece = pieces.emplace_back(Piece{renderer.GetMesh(), renderer.materials, object.Matrix(),
                                                       renderer.WorldBounds(), LargestScale(object.Scale()),
                                                       object.Layer(), renderer.shadowMode != ShadowMode::Off,
                                                       renderer.shadowMode != ShadowMode::ShadowsOnly});
        // A sum comes out the same in any order, and the scene lists its meshes in none in
        // particular.
        signature += std::hash<std::string_view>()({reinterpret_cast<const char*>(&piece.bounds), sizeof(Bounds)});
    }
}

// A full pool is emptied and the view gathered once more from nothing. That second try can only
// run short when this one view needs more than `poolSize` vertices.
void StaticGeometry::Gather(const View& view) {
    newVerticesAt += uint32_t(newVertices.size());
    newVertices.clear();
    if (TryGather(view)) return;
    EmptyPool();
    TryGather(view);
}

bool StaticGeometry::TryGather(const View& view) {
    solid.Clear();
    clear.Clear();
    seen.clear();
    for (Piece& piece : pieces) {
        // A `ShadowsOnly` piece passes here in a shadow pass and in no other view.
        if (!(view.isShadowPass ? piece.castsShadow : piece.isVisible)) continue;
        if (!view.SeesLayer(piece.layer) || !view.Sees(piece.bounds)) continue;
        if (const float distance = view.DistanceTo(piece.bounds); !view.IsSpeck(piece.bounds, distance))
            seen.emplace_back(distance, &piece);
    }
    // Equal distances fall back on the piece's address, which stays put until the next `Follow`.
    std::ranges::sort(seen);

    const auto take = [&](float distance, Piece& piece, bool wantsSolid) {
        const Pooled* pooled = InPool(piece, view.LevelAt(distance, piece.scale));
        if (!pooled) return false;
        for (const auto& [surface, indices] : *pooled) {
            if ((surface.blend == Blend::Opaque) != wantsSolid) continue;
            std::vector<uint32_t>& run = (wantsSolid ? solid : clear).Any(view.isShadowPass ? Surface{} : surface);
            run.insert(run.end(), indices.begin(), indices.end());
        }
        return true;
    };
    for (const auto& [distance, piece] : seen)
        if (!take(distance, *piece, true)) return false;
    // The solid loop has already pooled every seen piece at this same level, so these calls cannot
    // run out of room and their result is not needed.
    if (!view.isShadowPass)
        for (const auto& [distance, piece] : seen | std::views::reverse) take(distance, *piece, false);
    return true;
}

// Returns null when a part does not fit. With `poolSize` 1000 and `base` 900, a part of 100
// vertices still fits and one of 101 does not.
const StaticGeometry::Pooled* StaticGeometry::InPool(Piece& piece, int level) {
    std::optional<Pooled>& pooled = piece.pooled[level];
    if (pooled) return &*pooled;
    const std::vector<MeshPart>& parts = piece.mesh->Level(level);
    Runs runs;
    // A part without a material of its own slot is left out.
    for (size_t slot = 0; slot < std::min(parts.size(), piece.materials.size()); ++slot) {
        const uint32_t base = newVerticesAt + uint32_t(newVertices.size());
        if (base + parts[slot].vertices.size() > poolSize) return nullptr;
        AppendVertices(newVertices, parts[slot], piece.matrix, piece.materials[slot]);
        std::vector<uint32_t> indices;
        AppendIndices(indices, parts[slot], piece.matrix, base);
        Surface surface = SurfaceOf(piece.materials[slot]);
        for (size_t i = 0; i < indices.size(); i += 3) {
            const std::span<const uint32_t> triangle(&indices[i], 3);
            // Decided for each triangle, so one part may be split between a floor run and another.
            surface.isFloor = surface.blend == Blend::Opaque && LiesOnFloor(triangle);
            std::vector<uint32_t>& run = runs.Any(surface);
            run.insert(run.end(), triangle.begin(), triangle.end());
        }
    }
    // Stored only once every slot is in, so a level that failed halfway is never taken for a
    // finished one.
    return &pooled.emplace(runs.All().begin(), runs.All().end());
}

// All three corners must lie near the same floor: over a floor at 0, a corner at 0.05 passes and
// one at 0.07 does not. The indices must belong to vertices still in `newVertices`.
bool StaticGeometry::LiesOnFloor(std::span<const uint32_t> triangle) const {
    return std::ranges::any_of(floorHeights, [&](float floor) {
        return std::ranges::all_of(triangle, [&](uint32_t index) {
            const BatchVertex& vertex = newVertices[index - newVerticesAt];
            return std::abs(vertex.position.y - floor) < FlatHeight && vertex.normal[1] > 100;
        });
    });
}

// Levels, vertices and position go together, because the stored indices point at places that will
// be filled anew.
void StaticGeometry::EmptyPool() {
    for (Piece& piece : pieces) piece.pooled = {};
    newVertices.clear();
    newVerticesAt = 0;
}

} // namespace Roviraz
