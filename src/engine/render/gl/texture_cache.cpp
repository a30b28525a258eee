/*
 * Keeps one OpenGL texture for each engine texture, found by address and watched through a weak
 * pointer. Binding creates the copy when needed and sends edited rows; receiving copies a rendered
 * target into it. Dropping dead entries deletes their OpenGL textures along with the handles.
 */
#include "engine/render/gl/texture_cache.hpp"

#include "engine/render/texture.hpp"

#include <epoxy/gl.h>

#include <bit>

namespace Roviraz::Gl {

unsigned TextureCache::Bind(const TexturePtr& texture) {
    Entry& entry = entries[texture.get()];
    // Taken even when the copy is about to be made, so that the same edits are not sent again next
    // time.
    Texture::Rows rows = texture->TakeEditedRows();
    // True for a new entry, and also when a new texture has the address of one that died before it
    // was dropped. Either way every row is sent.
    if (entry.owner.expired()) {
        entry = {texture, Create(*texture)};
        rows = {0, texture->Height()};
    }
    BindTexture(0, entry.handle);
    if (rows.end > rows.first) {
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, rows.first, texture->Width(), rows.end - rows.first, GL_RGBA,
                        GL_UNSIGNED_BYTE, &texture->Pixels().Pixels()[size_t(rows.first) * texture->Width()]);
        if (texture->GetSampling().mipmaps) glGenerateMipmap(GL_TEXTURE_2D);
    }
    return entry.handle;
}

Handle TextureCache::Create(const Texture& texture) const {
    const Sampling& sampling = texture.GetSampling();
    // One level for each halving down to a single texel: a longer side of 256 gives 9.
    const int levels =
        sampling.mipmaps ? int(std::bit_width(unsigned(std::max(texture.Width(), texture.Height())))) : 1;
    Handle handle = MakeTexture(GL_RGBA8, {texture.Width(), texture.Height()}, levels);
    const GLint near = sampling.smooth ? GL_LINEAR : GL_NEAREST;
    const GLint far = tier == RenderTier::Full ? GL_LINEAR_MIPMAP_LINEAR : GL_LINEAR_MIPMAP_NEAREST;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, near);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, sampling.mipmaps ? far : near);
    for (const GLenum axis : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T})
        glTexParameteri(GL_TEXTURE_2D, axis, sampling.repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE);
    if (sampling.repeat && !IsSoftwareRasteriser() && epoxy_has_gl_extension("GL_EXT_texture_filter_anisotropic"))
        glTexParameterf(GL_TEXTURE_2D, GL_TEXTURE_MAX_ANISOTROPY_EXT, 8);
    return handle;
}

void TextureCache::Receive(const TexturePtr& texture, const Target& picture) {
    const unsigned name = Bind(texture);
    // The picture's alpha is not opacity, so sampling reads it as 1.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_A, GL_ONE);
    const Handle framebuffer = MakeFramebuffer();
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, name, 0);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, picture.framebuffer);
    // A target's first row is its bottom one, a texture's its top one.
    glBlitFramebuffer(0, 0, picture.size.x, picture.size.y, 0, texture->Height(), texture->Width(), 0,
                      GL_COLOR_BUFFER_BIT, GL_NEAREST);
    // Bind may have built the smaller levels from the old pixels, and it left the texture bound
    // for this call.
    if (texture->GetSampling().mipmaps) glGenerateMipmap(GL_TEXTURE_2D);
}

void TextureCache::DropDead() {
    std::erase_if(entries, [](const auto& entry) { return entry.second.owner.expired(); });
}

} // namespace Roviraz::Gl
