/*
 * Counts up to an interval, then flips the lamp and applies the new state to the light and the
 * material slot.
 */
#include "ui/fx/cart_light_blink.hpp"

#include "engine/core/random.hpp"
#include "engine/core/world.hpp"
#include "engine/render/light.hpp"
#include "engine/render/mesh_renderer.hpp"

namespace Roviraz {

void CartLightBlink::OnCreate() {
    // An interval of 0.5 ends up between 0.4 and 0.6, so lamps drift apart.
    blinkInterval *= Random::Range(0.8f, 1.2f);
    timer = Random::Range(0, blinkInterval);
}

void CartLightBlink::OnUpdate() {
    timer += Time::Delta();
    if (timer < blinkInterval) return;
    timer = 0;
    isOn = !isOn;

    if (lightLight) lightLight->SetEnabled(isOn);
    const std::optional<Material>& material = isOn ? onMaterial : offMaterial;
    if (Material* slot = MaterialSlot(Object().Get<MeshRenderer>(), materialIndex); slot && material) *slot = *material;
}

} // namespace Roviraz
