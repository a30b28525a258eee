#pragma once

#include "engine/core/component.hpp"
#include "engine/render/material.hpp"

#include <optional>

namespace Roviraz {

class Light;

/// Blinks a lamp: one material slot of the `MeshRenderer` beside it, and a light. No two lamps keep quite the same
/// time.
class CartLightBlink final : public Component {
public:
    float blinkInterval = 0.5f;
    std::optional<Material> onMaterial;
    std::optional<Material> offMaterial;
    Ref<Light> lightLight;
    size_t materialIndex = 1;

private:
    void OnCreate() override;
    void OnUpdate() override;

    float timer = 0;
    bool isOn = true;
};

} // namespace Roviraz
