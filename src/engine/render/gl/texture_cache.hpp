#pragma once

#include "engine/render/gl/device.hpp"

#include <unordered_map>

namespace Roviraz::Gl {

/// The device's copy of each texture that has been drawn, for as long as the texture lives.
class TextureCache {
public:
    explicit TextureCache(RenderTier tier) : tier(tier) {}

    /// Binds it to unit 0, sending whatever the device lacks.
    unsigned Bind(const TexturePtr& texture);
    /// Replaces the texture's picture with a target's.
    void Receive(const TexturePtr& texture, const Target& picture);
    void DropDead();

private:
    struct Entry {
        std::weak_ptr<const Texture> owner;
        Handle handle;
    };

    Handle Create(const Texture& texture) const;

    RenderTier tier;
    std::unordered_map<const Texture*, Entry> entries;
};

} // namespace Roviraz::Gl
