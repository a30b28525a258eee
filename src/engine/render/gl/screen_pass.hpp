#pragma once

#include "engine/render/draw_list.hpp"
#include "engine/render/gl/context.hpp"

namespace Roviraz::Gl {

/// Puts a frame in the window: the world's picture through the screen effects, then the interface.
class ScreenPass {
public:
    explicit ScreenPass(Context& context) : context(context), stream(Stream::Layout::Flat, context.statistics) {}

    /// Without a picture the interface stands on black.
    void Draw(const RenderScene& scene, const Target* picture, float time);

private:
    void DrawPicture(const RenderScene& scene, const Target& picture, float time);
    void DrawInterface(const RenderScene& scene);

    Context& context;
    Stream stream;
    DrawList list;
};

} // namespace Roviraz::Gl
