#pragma once

#include "engine/core/component.hpp"
#include "engine/render/material.hpp"

namespace Roviraz {

/// Switches the first material of the `MeshRenderer` beside it on and off while it is enabled, and leaves it off.
class MaterialSwapper final : public Component {
public:
    float swapDelaySeconds = 0.5f;
    Material offMaterial;
    Material onMaterial;

private:
    void OnEnable() override { Start(CoSwap()); }
    void OnDisable() override;
    Routine CoSwap();
    void Wear(const Material& material);
};

} // namespace Roviraz
