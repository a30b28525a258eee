#pragma once

#include "engine/render/image.hpp"
#include "engine/render/material.hpp"

#include <array>
#include <mutex>

namespace Roviraz {

struct Vertex {
    Vec3 position;
    Vec3 normal;
    Vec2 uv;
    Color32 color{255, 255, 255, 255};
    /// From 0, lit like any surface, to 255, shining with its own colour.
    uint8_t glow = 0;
    /// From 0, matt, to 255, polished.
    uint8_t gloss = 0;
};

/// The triangles of one material slot. Seen from outside, a triangle's corners run clockwise.
struct MeshPart {
    std::vector<Vertex> vertices;
    std::vector<uint32_t> indices;
};

/// A shape that never changes, at several levels of detail. Each level is built when first drawn, so a world that is
/// never drawn only ever knows a mesh's bounds and materials.
class Mesh {
public:
    /// How far each level may stray from the true surface, in metres.
    static constexpr std::array<float, 5> Tolerances{0.0012f, 0.005f, 0.015f, 0.045f, 0.13f};
    static constexpr int LevelCount = Tolerances.size();

    /// Builds one `MeshPart` for each material, no further than the tolerance from the true surface.
    using Source = std::function<std::vector<MeshPart>(float tolerance)>;

    Mesh(Bounds bounds, std::vector<Material> materials, Source source);

    const Bounds& LocalBounds() const { return bounds; }
    /// The materials that a renderer of this mesh starts with, one for each slot.
    const std::vector<Material>& Materials() const { return materials; }
    const std::vector<MeshPart>& Level(int level) const;
    int TriangleCount(int level) const;

private:
    Bounds bounds;
    std::vector<Material> materials;
    Source source;
    mutable std::array<std::once_flag, LevelCount> built;
    mutable std::array<std::vector<MeshPart>, LevelCount> levels;
};

using MeshPtr = std::shared_ptr<const Mesh>;

/// The upright box round a box that has been moved, turned and scaled.
Bounds Transformed(const Bounds& bounds, const Mat4& matrix);

inline float LargestScale(Vec3 scale) {
    return std::max({std::abs(scale.x), std::abs(scale.y), std::abs(scale.z)});
}

} // namespace Roviraz
