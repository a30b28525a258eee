/*
 * Settles the tier once, then serves the passes with programs, textures and blending. The bits
 * that `BindPicture` returns are meant to go into the variant given to `Use`.
 */
#include "engine/render/gl/context.hpp"

#include "engine/render/texture.hpp"

#include <epoxy/gl.h>

namespace Roviraz::Gl {

// The automatic choice asks the driver, so an OpenGL context must already be current.
Context::Context(RenderTier wanted)
    : tier(wanted != RenderTier::Automatic ? wanted
           : IsSoftwareRasteriser()        ? RenderTier::Software
                                           : RenderTier::Full),
      textures(tier) {}

Program& Context::Use(std::string_view source, unsigned variant) {
    // The key is the address of the source, not its text, so a source must stay unchanged in one
    // place for as long as the context lives.
    const std::pair key(source.data(), variant);
    auto found = programs.find(key);
    if (found == programs.end()) {
        std::string defines = IsFull() ? "#define FULL\n" : "";
        if (variant & Textured) defines += "#define TEXTURED\n";
        if (variant & DistanceField) defines += "#define DISTANCE_FIELD\n";
        if (variant & Lights) defines += "#define LIGHTS\n";
        if (variant & Floor) defines += "#define FLOOR\n";
        if (variant & Distorted) defines += "#define DISTORTED\n";
        found = programs.try_emplace(key, source, defines).first;
    }
    found->second.Use();
    return found->second;
}

unsigned Context::BindPicture(const TexturePtr& texture) {
    if (!texture) return Plain;
    textures.Bind(texture);
    return texture->GetSampling().distanceField ? Textured | DistanceField : Textured;
}

void Context::SetBlend(Blend blend) {
    if (blend == Blend::Opaque) return glDisable(GL_BLEND);
    glEnable(GL_BLEND);
    // The target's alpha is only ever multiplied down: two layers of alpha 0.25 over 1 leave
    // 0.5625.
    glBlendFuncSeparate(GL_SRC_ALPHA, blend == Blend::Additive ? GL_ONE : GL_ONE_MINUS_SRC_ALPHA, GL_ZERO,
                        GL_ONE_MINUS_SRC_ALPHA);
}

} // namespace Roviraz::Gl
