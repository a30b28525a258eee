#pragma once

#include "engine/render/image.hpp"
#include "engine/render/material.hpp"

#include <optional>

namespace Roviraz {

struct DrawVertex {
    Vec2 position;
    Vec2 uv;
    Color32 color;
};

/// Flat, alpha-blended triangles in the order they are painted, of either winding; x runs right and y runs down.
/// Neighbouring triangles with the same texture and clip are one draw call. No texture means plain colour.
class DrawList {
public:
    struct Batch {
        TexturePtr texture;
        std::optional<Rect> clip;
        uint32_t firstIndex = 0;
        uint32_t indexCount = 0;
    };

    void Clear();

    /// Cuts what follows to an area, within any clip already pushed. Only the screen clips; the world does not.
    void PushClip(Rect area);
    void PopClip();

    /// The indices count from the first of the vertices given.
    void AddTriangles(const TexturePtr& texture, std::span<const DrawVertex> vertices,
                      std::span<const uint32_t> indices);
    /// The corners in order round the quad.
    void AddQuad(const TexturePtr& texture, std::span<const DrawVertex, 4> corners);
    void AddRect(Rect area, Color32 color, const TexturePtr& texture = {}, Rect uv = {{0, 0}, {1, 1}});

    std::span<const DrawVertex> Vertices() const { return vertices; }
    std::span<const uint32_t> Indices() const { return indices; }
    std::span<const Batch> Batches() const { return batches; }

private:
    std::vector<DrawVertex> vertices;
    std::vector<uint32_t> indices;
    std::vector<Batch> batches;
    std::vector<Rect> clips;
};

} // namespace Roviraz
