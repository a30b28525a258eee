#pragma once

#include "engine/core/component.hpp"
#include "engine/render/material.hpp"

namespace Roviraz {

class MeshRenderer;

/// Makes one material slot flicker between two glows, and swaps it for a dead one while disabled.
class AnimateMaterialEmission final : public Component {
public:
    size_t materialIndex = 1;
    Ref<MeshRenderer> targetRenderer;
    float perlinSpeed = 1;
    Material disabledMaterial;
    Color startHdrColor = Colors::Black;
    Color endHdrColor;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnUpdate() override;

    Material material;
};

} // namespace Roviraz
