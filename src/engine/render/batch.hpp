#pragma once

#include "engine/render/mesh.hpp"

namespace Roviraz {

/// A vertex in world space with its material folded in, so that unlike things can share a draw call.
struct BatchVertex {
    Vec3 position;
    Vec2 uv;
    /// The normal and the gloss, each from -127 to 127.
    std::array<int8_t, 4> normal{0, 127, 0, 0};
    Color32 color;
    /// Its alpha is how far the surface ignores the light.
    Color32 emission{0, 0, 0, 255};
};

/// What triangles must have in common to share a draw call.
struct Surface {
    TexturePtr texture;
    Blend blend = Blend::Opaque;
    bool throughWalls = false;
    /// Lies on an interior's floor, and so takes the shade that is painted there.
    bool isFloor = false;

    bool operator==(const Surface&) const = default;
};

/// Triangles sorted into runs, one draw call each.
class Runs {
public:
    struct Run {
        Surface surface;
        std::vector<uint32_t> indices;
    };

    /// The run of this surface, wherever it stands: for what may be drawn in any order.
    std::vector<uint32_t>& Any(const Surface& surface);
    /// The last run if it has this surface, else a new one: for what is drawn back to front.
    std::vector<uint32_t>& Last(const Surface& surface);

    std::span<const Run> All() const { return {runs.data(), used}; }
    /// Keeps the memory for the next frame.
    void Clear();

private:
    std::vector<Run> runs;
    size_t used = 0;
};

inline Surface SurfaceOf(const Material& material) {
    return {material.texture, material.blend};
}

void AppendVertices(std::vector<BatchVertex>& to, const MeshPart& geometry, const Mat4& matrix,
                    const Material& material);
/// Adds `base` to each index, and turns the triangles over when the matrix mirrors them.
void AppendIndices(std::vector<uint32_t>& to, const MeshPart& geometry, const Mat4& matrix, uint32_t base);

} // namespace Roviraz
