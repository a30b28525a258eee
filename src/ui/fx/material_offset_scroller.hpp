#pragma once

#include "engine/core/component.hpp"

namespace Roviraz {

class MeshRenderer;

/// Slides the texture of one material slot along.
class MaterialOffsetScroller final : public Component {
public:
    /// By default the one beside it.
    Ref<MeshRenderer> targetRenderer;
    size_t materialIndex = 0;
    /// In whole textures a second.
    Vec2 offsetSpeed{0.25f, 0};
    bool wrap01 = true;

private:
    void OnCreate() override;
    void OnUpdate() override;
};

} // namespace Roviraz
