#pragma once

#include "engine/render/mesh_renderer.hpp"

namespace Roviraz {

/// The lamp that warns smugglers of a camera's picture.
class CctvLight final : public Component {
public:
    float blinkDuration = 1;
    Material offMaterial, onMaterial;
    Ref<MeshRenderer> lightRenderer;

    void Blink() {
        CancelDelayedCalls();
        lightRenderer->materials.front() = onMaterial;
        After(blinkDuration, [this] { lightRenderer->materials.front() = offMaterial; });
    }
};

/// Marks the object under which a terminal's cameras, monitors and switches stand.
class CctvSystem final : public Component {};

} // namespace Roviraz
