/*
 * Gathers textured triangles into one vertex stream and one index stream, and starts a new batch
 * wherever the texture or the innermost clip changes. Quads and rectangles all pass through
 * `AddTriangles`, which reads the top of the clip stack.
 */
#include "engine/render/draw_list.hpp"

namespace Roviraz {

void DrawList::Clear() {
    vertices.clear();
    indices.clear();
    batches.clear();
    clips.clear();
}

void DrawList::PushClip(Rect area) {
    // An inner clip can only shrink the outer one: 50 to 200 inside 0 to 100 leaves 50 to 100.
    if (!clips.empty()) area = {glm::max(area.min, clips.back().min), glm::min(area.max, clips.back().max)};
    clips.push_back({area.min, glm::max(area.min, area.max)});
}

void DrawList::PopClip() {
    clips.pop_back();
}

void DrawList::AddTriangles(const TexturePtr& texture, std::span<const DrawVertex> newVertices,
                            std::span<const uint32_t> newIndices) {
    const auto clip = clips.empty() ? std::nullopt : std::optional(clips.back());
    // Only the last batch may grow, because joining an earlier one would change the painting
    // order.
    if (batches.empty() || batches.back().texture != texture || batches.back().clip != clip)
        batches.push_back({texture, clip, uint32_t(indices.size()), 0});
    batches.back().indexCount += uint32_t(newIndices.size());
    // Runs before the vertices are appended, so with 4 stored, index 2 becomes 6.
    for (const uint32_t index : newIndices) indices.push_back(uint32_t(vertices.size()) + index);
    vertices.insert(vertices.end(), newVertices.begin(), newVertices.end());
}

void DrawList::AddQuad(const TexturePtr& texture, std::span<const DrawVertex, 4> corners) {
    static constexpr uint32_t TwoTriangles[] = {0, 1, 2, 0, 2, 3};
    AddTriangles(texture, corners, TwoTriangles);
}

void DrawList::AddRect(Rect area, Color32 color, const TexturePtr& texture, Rect uv) {
    const DrawVertex corners[] = {{area.min, uv.min, color},
                                  {{area.max.x, area.min.y}, {uv.max.x, uv.min.y}, color},
                                  {area.max, uv.max, color},
                                  {{area.min.x, area.max.y}, {uv.min.x, uv.max.y}, color}};
    AddQuad(texture, corners);
}

} // namespace Roviraz
