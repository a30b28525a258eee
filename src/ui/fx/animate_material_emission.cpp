/*
 * Copies the slot's material at creation, puts the copy back on enabling, and while enabled drives
 * the slot's emission between two colours.
 */
#include "ui/fx/animate_material_emission.hpp"

#include "engine/core/time.hpp"
#include "engine/render/mesh_renderer.hpp"

namespace Roviraz {

void AnimateMaterialEmission::OnCreate() {
    if (const Material* slot = MaterialSlot(targetRenderer, materialIndex)) material = *slot;
}

void AnimateMaterialEmission::OnEnable() {
    if (Material* slot = MaterialSlot(targetRenderer, materialIndex)) *slot = material;
}

void AnimateMaterialEmission::OnDisable() {
    if (Material* slot = MaterialSlot(targetRenderer, materialIndex)) *slot = disabledMaterial;
}

void AnimateMaterialEmission::OnUpdate() {
    // Perlin noise varies smoothly over time, so the glow wavers instead of jumping.
    if (Material* slot = MaterialSlot(targetRenderer, materialIndex))
        slot->emission = Lerp(startHdrColor, endHdrColor, PerlinNoise(float(Time::Now()) * perlinSpeed, 0));
}

} // namespace Roviraz
