/*
 * Composes what the window shows. The scene's screen effects are first merged into one wash, one
 * vignette and one distortion, which a single full-screen draw applies to the world's picture. The
 * interface is then blended on top, batch by batch, each cut to its own clip rectangle.
 */
#include "engine/render/gl/screen_pass.hpp"

#include "engine/render/gl/shaders.hpp"
#include "engine/render/screen_effect.hpp"

#include <epoxy/gl.h>

namespace Roviraz::Gl {
namespace {

// Composites colours whose alpha is not multiplied in: two layers of 0.5 give an alpha of 0.75, in
// which the upper colour weighs 0.5 / 0.75, or two thirds. When both are clear the lower one is
// returned, which avoids dividing by zero.
Vec4 LaidOver(Vec4 under, const Color& color, float weight) {
    const float opacity = Clamp01(color.a * weight), alpha = opacity + under.a * (1 - opacity);
    return alpha > 0 ? Vec4(Lerp(Vec3(under), color.Rgb(), opacity / alpha), alpha) : under;
}

} // namespace

void ScreenPass::Draw(const RenderScene& scene, const Target* picture, float time) {
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, int(scene.screenSize.x), int(scene.screenSize.y));
    glClearColor(0, 0, 0, 1);
    if (picture)
        DrawPicture(scene, *picture, time);
    else
        glClear(GL_COLOR_BUFFER_BIT);
    // Blending the interface must not disturb the alpha of 1 already written to the window.
    glColorMask(true, true, true, false);
    DrawInterface(scene);
    glColorMask(true, true, true, true);
}

void ScreenPass::DrawPicture(const RenderScene& scene, const Target& picture, float time) {
    Vec4 wash, vignette;
    Vec3 distortion;
    for (const ScreenEffect& effect : scene.All<ScreenEffect>()) {
        const float weight = Clamp01(effect.weight);
        wash = LaidOver(wash, effect.wash, weight);
        vignette = LaidOver(vignette, effect.vignette, weight);
        distortion = glm::max(distortion, Vec3(effect.desaturation, effect.doubleVision, effect.wobble) * weight);
    }
    Program& program = context.Use(Shaders::Finish, distortion == Vec3(0) ? Context::Plain : Context::Distorted);
    BindTexture(1, picture.depth);
    BindTexture(0, picture.color);
    program.Set("depth", 1);
    program.Set("wash", wash);
    program.Set("vignette", vignette);
    program.Set("distortion", distortion);
    program.Set("edgeColor", scene.depthEdgeColor.Rgba());
    // The sampling step grows with the picture: 810 rows give one texel, 1440 rows give two.
    program.Set("pixelSize", std::max(1.f, std::round(float(picture.size.y) / 900)) / Vec2(picture.size));
    program.Set("time", time);
    context.SetBlend(Blend::Opaque);
    DrawFullScreen(context.statistics);
}

void ScreenPass::DrawInterface(const RenderScene& scene) {
    list.Clear();
    scene.onDrawScreen(list);
    scene.onDrawOverlay(list);
    stream.Replace(std::as_bytes(list.Vertices()));
    context.SetBlend(Blend::Alpha);
    glEnable(GL_SCISSOR_TEST);
    for (const DrawList::Batch& batch : list.Batches()) {
        const Rect clip = batch.clip.value_or(Rect{{0, 0}, scene.screenSize});
        const glm::ivec2 min(glm::clamp(glm::round(clip.min), Vec2(0), scene.screenSize));
        const glm::ivec2 max(glm::clamp(glm::round(clip.max), Vec2(0), scene.screenSize));
        context.Use(Shaders::Flat, context.BindPicture(batch.texture)).Set("screenSize", scene.screenSize);
        // Scissor rows count from the bottom: in a window of 1080 rows, a clip from 100 to 300
        // starts at 780 and is 200 high.
        glScissor(min.x, int(scene.screenSize.y) - max.y, max.x - min.x, max.y - min.y);
        stream.Draw(list.Indices().subspan(batch.firstIndex, batch.indexCount));
    }
    // Left on, the scissor would also cut later clears and blits.
    glDisable(GL_SCISSOR_TEST);
}

} // namespace Roviraz::Gl
