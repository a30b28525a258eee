#pragma once

#include "engine/render/gl/texture_cache.hpp"

namespace Roviraz::Gl {

/// What all the passes share: the tier, the textures, and the programs, each compiled when first used.
class Context {
public:
    /// Switches of a program's source, to be combined with |.
    enum Variant : unsigned { Plain = 0, Textured = 1, DistanceField = 2, Lights = 4, Distorted = 8, Floor = 16 };

    explicit Context(RenderTier wanted);

    bool IsFull() const { return tier == RenderTier::Full; }
    Program& Use(std::string_view source, unsigned variant = Plain);
    /// Binds the texture, if there is one, and says which variant reads it.
    unsigned BindPicture(const TexturePtr& texture);
    /// What is blended also lowers the target's alpha, which so tells how much of the solid world still shows.
    void SetBlend(Blend blend);

    const RenderTier tier;
    TextureCache textures;
    RenderStatistics statistics;

private:
    std::map<std::pair<const char*, unsigned>, Program> programs;
};

} // namespace Roviraz::Gl
