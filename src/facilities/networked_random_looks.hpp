#pragma once

#include "engine/render/material.hpp"
#include "replication/replicated.hpp"

// Each gives the renderer on its object one of several looks, the same on every peer. The host draws the index when the
// object is spawned, unless it has been set by then.
namespace Roviraz {

class MeshRenderer;

class NetworkedRandomMaterialApplier final : public NetComponent {
public:
    std::vector<Material> materialOptions;

    Synced<int> materialIndex{this, -1, &NetworkedRandomMaterialApplier::DeltaMaterialIndex};

private:
    void OnCreate() override;
    void OnStartServer() override;
    void DeltaMaterialIndex();

    Ref<MeshRenderer> rend;
};

class NetworkedRandomTextureApplier final : public NetComponent {
public:
    std::vector<TexturePtr> textures;
    /// They get the same texture.
    std::vector<Ref<MeshRenderer>> otherRenderers;

    Synced<int> textureIndex{this, -1, &NetworkedRandomTextureApplier::DeltaTextureIndex};

private:
    void OnCreate() override;
    void OnStartServer() override;
    void DeltaTextureIndex();

    Ref<MeshRenderer> rend;
};

} // namespace Roviraz
