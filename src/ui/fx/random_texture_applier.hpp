#pragma once

#include "engine/core/component.hpp"
#include "engine/render/material.hpp"

#include <vector>

namespace Roviraz {

class MeshRenderer;

/// Gives the first material of the `MeshRenderer` beside it, and of some others, one of several textures at the start.
class RandomTextureApplier final : public Component {
public:
    std::vector<TexturePtr> textures;
    /// Outside the list means any.
    int textureIndex = -1;
    std::vector<Ref<MeshRenderer>> otherRenderers;

    int CurrentTextureIndex() const { return currentTextureIndex; }

private:
    void OnStart() override;

    int currentTextureIndex = 0;
};

} // namespace Roviraz
