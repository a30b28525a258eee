/*
 * Settles on a renderer and slot at creation, then moves that slot's texture offset every frame.
 */
#include "ui/fx/material_offset_scroller.hpp"

#include "engine/core/world.hpp"
#include "engine/render/mesh_renderer.hpp"

namespace Roviraz {

void MaterialOffsetScroller::OnCreate() {
    if (!targetRenderer) targetRenderer = Object().Get<MeshRenderer>();
    if (!targetRenderer) return Log::Warning("[MaterialOffsetScroller] No Renderer found/assigned.");
    if (targetRenderer->materials.empty()) return Log::Warning("[MaterialOffsetScroller] Renderer has no materials.");
    // An index past the end becomes the last slot: 5 with three materials gives 2. The list must
    // not be empty here, or the subtraction would wrap round.
    materialIndex = std::min(materialIndex, targetRenderer->materials.size() - 1);
}

void MaterialOffsetScroller::OnUpdate() {
    constexpr int FramesBetweenLogs = 120;
    Material* material = MaterialSlot(targetRenderer, materialIndex);
    if (!material) return;
    Vec2& offset = material->offset;
    offset += offsetSpeed * Time::Delta();
    // Keeps the offset from growing without end: 1.05 becomes 0.05, and -0.25 becomes 0.75.
    if (wrap01) offset = glm::fract(offset);

    if (Time::Frame() % FramesBetweenLogs == 0)
        DebugLog("ST=({0}, {1}, {2}, {3}) (tiling ({0}, {1}), offset ({2}, {3}))", material->tiling.x,
                 material->tiling.y, offset.x, offset.y);
}

} // namespace Roviraz
