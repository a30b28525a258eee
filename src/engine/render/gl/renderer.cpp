/*
 * Draws a frame in two steps: the main camera's world goes into an offscreen picture, then the
 * screen pass takes that picture and the interface to the window. Both passes work through one
 * context, which also holds the texture cache and the running statistics. Those counts move to the
 * last frame's record, and start again from nothing, when a frame ends.
 */
#include "engine/render/renderer.hpp"

#include "engine/core/world.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/gl/screen_pass.hpp"
#include "engine/render/gl/world_pass.hpp"

#include <epoxy/gl.h>

namespace Roviraz {
namespace {

/// In a larger window the software tier stretches the world's picture; the interface stays sharp.
constexpr float MostSoftwarePixels = 1440 * 810;

} // namespace

struct Renderer::Passes {
    explicit Passes(RenderTier tier) : context(tier) {}

    // Must stand before both passes, which are built from it and have to be destroyed first.
    Gl::Context context;
    Gl::WorldPass world{context};
    Gl::ScreenPass screen{context};
    Gl::Target picture;
    Gl::Target snapshot;
    glm::ivec2 frameSize{0};
    RenderStatistics lastFrame;
};

Renderer::Renderer(RenderTier tier) : passes(std::make_unique<Passes>(tier)) {}

Renderer::~Renderer() = default;

void Renderer::DrawFrame(World& world) {
    const World::Scope scope(world);
    const RenderScene& scene = world.Service<RenderScene>();
    passes->frameSize = scene.screenSize;
    const Camera* camera = Camera::Main();
    if (camera) {
        // On the software tier a 1920 by 1080 window has 1.78 times the allowed pixels, so each
        // side is divided by the root, 1.33, which gives 1440 by 810.
        const float excess =
            passes->context.IsFull() ? 1 : scene.screenSize.x * scene.screenSize.y / MostSoftwarePixels;
        passes->world.Draw(*camera, passes->picture,
                           glm::max(scene.screenSize / std::sqrt(std::max(excess, 1.f)), 1.f));
    }
    passes->screen.Draw(scene, camera ? &passes->picture : nullptr, float(std::fmod(world.clocks.unscaled, 3600)));
    passes->context.textures.DropDead();
    passes->lastFrame = std::exchange(passes->context.statistics, {});
}

// The camera must have a target texture, since the cache dereferences it.
void Renderer::DrawToTexture(const Camera& camera) {
    passes->world.Draw(camera, passes->snapshot, camera.PixelSize());
    passes->context.textures.Receive(camera.targetTexture, passes->snapshot);
}

void Renderer::Finish() {
    glFinish();
}

Image Renderer::ReadFrame() const {
    Image image(passes->frameSize.x, passes->frameSize.y);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glReadPixels(0, 0, image.Width(), image.Height(), GL_RGBA, GL_UNSIGNED_BYTE, image.Pixels().data());
    // OpenGL returns the bottom row first. With an odd height the middle row stays where it is.
    for (int y = 0; y < image.Height() / 2; ++y)
        std::swap_ranges(&image.At(0, y), &image.At(0, y) + image.Width(), &image.At(0, image.Height() - 1 - y));
    for (Color32& pixel : image.Pixels()) pixel.a = 255;
    return image;
}

RenderStatistics Renderer::Statistics() const {
    return passes->lastFrame;
}

} // namespace Roviraz
