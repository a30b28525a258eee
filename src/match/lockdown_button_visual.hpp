#pragma once

#include "engine/render/mesh_renderer.hpp"

namespace Roviraz {

/// The lockdown button's cap: lit and out while ready, dark and in once pressed.
class LockdownButtonVisual final : public Component {
public:
    Material onMaterial;
    Material offMaterial;
    Ref<MeshRenderer> buttonRenderer;
    /// The cap travels along its parent's x.
    float pressedY = -0.928f;
    float unpressedY = -1.353056f;

    void SetState(bool isUnpressed);

private:
    void OnStart() override { SetState(true); }

    std::optional<bool> shown;
};

} // namespace Roviraz
