#pragma once

#include "engine/core/component.hpp"

namespace Roviraz {

/// Hides a body from its own player's eyes while keeping its shadow.
class ChildSkinnedMeshRendererToggle final : public Component {
public:
    bool hideMeshButKeepShadows = false;

    void HideMeshRenderers() { Apply(true); }
    void ShowMeshRenderers() { Apply(false); }

private:
    void OnCreate() override { Apply(hideMeshButKeepShadows); }
    void Apply(bool hide);
};

} // namespace Roviraz
