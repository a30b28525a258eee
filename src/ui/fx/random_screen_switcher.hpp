#pragma once

#include "engine/core/component.hpp"
#include "engine/render/material.hpp"

#include <vector>

namespace Roviraz {

class MeshRenderer;

/// Shows one picture after another on a screen, in no order and for no fixed time.
class RandomScreenSwitcher final : public Component {
public:
    /// By default the one beside it.
    Ref<MeshRenderer> targetRenderer;
    size_t materialIndex = 0;
    std::vector<TexturePtr> textures;
    float minSeconds = 1;
    float maxSeconds = 4;

private:
    void OnCreate() override;
    void OnUpdate() override;
    /// What keeps it from working, or null.
    const char* Fault() const;
    int PickIndex() const;

    double nextSwitchTime = 0;
    int lastIndex = -1;
};

} // namespace Roviraz
