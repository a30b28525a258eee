/*
 * Alternates one slot between two materials, beginning with `onMaterial`.
 */
#include "ui/fx/material_swapper.hpp"

#include "engine/core/scene_object.hpp"
#include "engine/render/mesh_renderer.hpp"

namespace Roviraz {

void MaterialSwapper::OnDisable() {
    // Stopped first, so that no later step of the routine can replace the off material.
    StopAllRoutines();
    Wear(offMaterial);
}

Routine MaterialSwapper::CoSwap() {
    for (bool isOn = true;; isOn = !isOn) {
        Wear(isOn ? onMaterial : offMaterial);
        co_await Seconds(swapDelaySeconds);
    }
}

void MaterialSwapper::Wear(const Material& material) {
    if (Material* slot = MaterialSlot(Object().Get<MeshRenderer>(), 0)) *slot = material;
}

} // namespace Roviraz
