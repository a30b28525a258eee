#pragma once

#include "engine/core/ref.hpp"
#include "engine/render/batch.hpp"

#include <optional>

namespace Roviraz {

class RenderScene;
class View;

/// The scene's static meshes merged into one pool of vertices. A mesh enters the pool at each level of detail when it
/// is first seen at that level; after that, drawing it only takes its indices.
class StaticGeometry {
public:
    /// Carpets and markings lie lower than this, and count as floor.
    static constexpr float FlatHeight = 0.06f;

    /// A level of a mesh in the pool: its triangles, by surface.
    using Pooled = std::vector<Runs::Run>;

    struct Piece {
        MeshPtr mesh;
        std::vector<Material> materials;
        Mat4 matrix;
        Bounds bounds;
        float scale = 1;
        int layer = 0;
        bool castsShadow = true;
        bool isVisible = true;
        std::array<std::optional<Pooled>, Mesh::LevelCount> pooled;
    };

    /// The pool holds so many vertices, and is emptied when it is full.
    explicit StaticGeometry(uint32_t poolSize) : poolSize(poolSize) {}

    /// Starts afresh when the scene's static meshes have changed.
    void Follow(const RenderScene& scene);
    /// Lists what the view sees, the solid from front to back and the see-through from back to front.
    void Gather(const View& view);

    std::span<const Piece> Pieces() const { return pieces; }
    /// The same for any two scenes with the same meshes in the same places.
    uint64_t Signature() const { return signature; }

    const uint32_t poolSize;
    Runs solid;
    Runs clear;
    /// What the last `Gather` added to the pool, and where it goes.
    std::vector<BatchVertex> newVertices;
    uint32_t newVerticesAt = 0;

private:
    bool TryGather(const View& view);
    const Pooled* InPool(Piece& piece, int level);
    bool LiesOnFloor(std::span<const uint32_t> triangle) const;
    void EmptyPool();

    std::vector<Piece> pieces;
    std::vector<float> floorHeights;
    std::vector<std::pair<float, Piece*>> seen;
    Ref<const RenderScene> followed;
    uint32_t followedVersion = 0;
    uint64_t signature = 0;
};

} // namespace Roviraz
