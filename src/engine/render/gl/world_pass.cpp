/*
 * Draws the world from one camera into a target. Floor shade and lights are settled first; the
 * full tier then renders a shadow map and, for an interior on screen, a mirrored picture for the
 * floor, before the scene itself and its outlines. The results of each step wait in members that
 * DrawRun hands to the shader, so the order matters. Static geometry stays in a pooled buffer that
 * receives only new vertices, while dynamic geometry is gathered and sent afresh for each view.
 */
#include "engine/render/gl/world_pass.hpp"

#include "engine/core/world.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/floor_shade.hpp"
#include "engine/render/gl/shaders.hpp"
#include "engine/render/light.hpp"
#include "engine/render/texture.hpp"

#include <epoxy/gl.h>

namespace Roviraz::Gl {
namespace {

enum Unit { PictureUnit, FloorShadeUnit, ShadowUnit, ReflectionUnit };

constexpr int ShadowTexels = 4096;
constexpr float ShadowMetres = 80;
constexpr float FullErrorPixels = 0.45f;
constexpr float SoftwareErrorPixels = 1.5f;
constexpr uint32_t FullPoolVertices = 1'500'000;
constexpr uint32_t SoftwarePoolVertices = 400'000;
constexpr size_t SoftwareLights = 3;

} // namespace

WorldPass::WorldPass(Context& context)
    : context(context), statics(context.IsFull() ? FullPoolVertices : SoftwarePoolVertices),
      staticStream(Stream::Layout::Batch, context.statistics),
      dynamicStream(Stream::Layout::Batch, context.statistics) {
    // Reserved once for the whole pool; later gathers write into parts of it.
    staticStream.Reserve(statics.poolSize * sizeof(BatchVertex));
    if (!context.IsFull()) return;
    shadowMap = MakeTexture(GL_DEPTH_COMPONENT16, glm::ivec2(ShadowTexels));
    // Makes a lookup return the result of the depth comparison, as the shader's sampler2DShadow
    // requires.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
    shadowFramebuffer = MakeFramebuffer();
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, shadowMap, 0);
}

void WorldPass::Draw(const Camera& camera, Target& target, glm::ivec2 size) {
    scene = &camera.GetWorld().Service<RenderScene>();
    const bool isOnScreen = !camera.targetTexture;
    // At most 1440 rows are reported to the view, so a picture of 2160 rows is judged like one of
    // 1440.
    const View view(camera, scene->environment, float(std::min(size.y, 1440)),
                    context.IsFull() ? FullErrorPixels : SoftwareErrorPixels);
    FollowScene(view);
    ChooseLights(view);
    glFrontFace(GL_CW);
    // The sky is drawn at depth 1, equal to the cleared depth, and would vanish under a strict
    // less-than test.
    glDepthFunc(GL_LEQUAL);
    // Comes before the reflection as well as the scene, since both are lit through this map.
    if (context.IsFull()) DrawShadowMap(view);
    if (context.IsFull() && isOnScreen && view.interior) DrawReflection(view, size);

    target.Begin(size, context.IsFull() ? 4 : 0);
    DrawScene(view);
    if (isOnScreen) DrawOutlines(view, size);
    // Otherwise the next camera, perhaps one that draws to a texture, would show this one's
    // reflection.
    reflectedSize.reset();
    // The screen pass draws its triangle and the interface without setting these itself.
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    target.Resolve();
}

void WorldPass::FollowScene(const View& view) {
    statics.Follow(*scene);
    if (std::exchange(shadedSignature, statics.Signature()) != shadedSignature) floorShades.clear();
    // Without an interior a small box stands in, so that DrawRun does not divide by a floor size
    // of zero.
    shadedFloor = view.interior ? *view.interior : Bounds{Vec3(0), Vec3(0.1f)};
    // Shades are kept by the interior's index, found by subtracting pointers, so the view's
    // interior must point into the environment's own array. Outdoors the key is -1.
    TexturePtr& shade = floorShades[view.interior ? view.interior - scene->environment.interiors.data() : -1];
    if (!shade) {
        Image baked = BakeFloorShade(statics.Pieces(), shadedFloor, scene->environment.sunDirection);
        auto texture = std::make_shared<Texture>("Floor shade", baked.Width(), baked.Height(), nullptr,
                                                 Sampling{.mipmaps = false});
        texture->Edit() = std::move(baked);
        shade = texture;
    }
    // The cache binds to unit 0, which pictures use, so the shade is bound again on a unit of its
    // own.
    BindTexture(FloorShadeUnit, context.textures.Bind(shade));
}

void WorldPass::ChooseLights(const View& view) {
    std::vector<std::pair<float, const Light*>> candidates;
    for (const Light& light : scene->All<Light>()) {
        const Vec3 position = light.Object().Position();
        // A light with a range of 4 seen from 40 away scores 0.1, enough for the full tier but not
        // for the software one. Distances below 1 count as 1.
        const float apparentSize = light.range / std::max(Distance(position, view.eye), 1.f);
        if (light.intensity > 0.01f && apparentSize > (context.IsFull() ? 0.05f : 0.2f) &&
            view.Sees({position - light.range * 0.8f, position + light.range * 0.8f}))
            candidates.emplace_back(apparentSize * std::min(light.intensity, 2.f), &light);
    }
    std::ranges::sort(candidates, std::greater());
    lightPlaces.clear();
    lightColors.clear();
    for (const auto& [weight, light] :
         candidates | std::views::take(context.IsFull() ? Shaders::MaxLights : SoftwareLights)) {
        // The shader multiplies the distance by w, so the reciprocal of the range makes the light
        // end exactly there.
        lightPlaces.emplace_back(light->Object().Position(), 1 / light->range);
        // Strong lights are compressed: an intensity of 1 stays 1, 3 becomes 2, 9 becomes 3, and 4
        // is never reached.
        lightColors.push_back(light->color.Rgba() * (4 * light->intensity / (3 + light->intensity)));
    }
}

// Replaces the lists of runs as well, so a view's runs must be drawn before the next view is
// gathered.
void WorldPass::GatherStatics(const View& view) {
    statics.Gather(view);
    staticStream.Write(statics.newVerticesAt * sizeof(BatchVertex), std::as_bytes(std::span(statics.newVertices)));
}

void WorldPass::GatherDynamics(const View& view) {
    dynamics.Gather(*scene, view);
    dynamicStream.Replace(std::as_bytes(std::span(dynamics.vertices)));
}

void WorldPass::DrawShadowMap(const View& view) {
    const View sun = view.Coarser(3).FromSun(scene->environment.sunDirection, ShadowMetres, ShadowTexels);
    toShadow = sun.viewProjection;
    GatherStatics(sun);
    GatherDynamics(sun);
    glBindFramebuffer(GL_FRAMEBUFFER, shadowFramebuffer);
    glViewport(0, 0, ShadowTexels, ShadowTexels);
    glClear(GL_DEPTH_BUFFER_BIT);
    glEnable(GL_DEPTH_TEST);
    glEnable(GL_POLYGON_OFFSET_FILL);
    // Pushes the stored depths away from the sun, so that surfaces do not shadow themselves.
    glPolygonOffset(2.5f, 2);
    context.Use(Shaders::Depth).Set("viewProjection", toShadow);
    // Only solid runs cast shadows; clear ones are left out.
    for (const Runs::Run& run : statics.solid.All()) staticStream.Draw(run.indices);
    for (const Runs::Run& run : dynamics.solid.All()) dynamicStream.Draw(run.indices);
    glDisable(GL_POLYGON_OFFSET_FILL);
    BindTexture(ShadowUnit, shadowMap);
}

void WorldPass::DrawReflection(const View& view, glm::ivec2 size) {
    // The texture is about to be drawn into, and must not be readable at the same time.
    BindTexture(ReflectionUnit, 0);
    reflection.Begin(glm::max(size / 2, 1));
    // Mirroring reverses the winding of every triangle, so the front face is swapped for this
    // pass.
    glFrontFace(GL_CCW);
    DrawScene(view.Coarser(5).Mirrored(view.interior->min.y));
    glFrontFace(GL_CW);
    BindTexture(ReflectionUnit, reflection.color);
    // The full size is kept although the reflection has half of it. The shader divides window
    // coordinates by it, so pixel 960 of 1920 reads the reflection at 0.5. Setting it last keeps
    // reflectivity at 0 within the mirrored scene.
    reflectedSize = size;
}

void WorldPass::DrawScene(const View& view) {
    GatherStatics(view);
    // Colour needs no clearing, because the sky fills whatever the solid geometry leaves open.
    glClear(GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
    glEnable(GL_DEPTH_TEST);
    glEnable(GL_CULL_FACE);
    // Furniture and walls, then the textured floors: roughly what hides what.
    for (const bool textured : {false, true})
        for (const Runs::Run& run : statics.solid.All())
            if (bool(run.surface.texture) == textured) DrawRun(staticStream, run, view);
    // Following the static solids, the sky is shaded only where they left gaps; the dynamic ones
    // still pass in front of it.
    DrawSky(view);
    // A software rasteriser can now fill the building on its own threads while this one gathers the crowd.
    glFlush();
    GatherDynamics(view);
    for (const Runs::Run& run : dynamics.solid.All()) DrawRun(dynamicStream, run, view);

    // Clear surfaces are tested against depth but do not write it, so they cannot hide one
    // another.
    glDepthMask(false);
    glEnable(GL_POLYGON_OFFSET_FILL);
    // Pulls them slightly towards the eye, so that lettering lying on a wall wins the depth test.
    glPolygonOffset(-1, -2);
    // Lettering, then the glass that it may lie behind.
    for (const bool textured : {true, false})
        for (const Runs::Run& run : statics.clear.All())
            if (bool(run.surface.texture) == textured) DrawRun(staticStream, run, view);
    glDisable(GL_CULL_FACE);
    for (const Runs::Run& run : dynamics.clear.All()) {
        glDepthFunc(run.surface.throughWalls ? GL_ALWAYS : GL_LEQUAL);
        DrawRun(dynamicStream, run, view);
    }
    glDepthFunc(GL_LEQUAL);
    glDisable(GL_POLYGON_OFFSET_FILL);
    // Has to be on again before the next depth clear, which obeys this mask.
    glDepthMask(true);
}

void WorldPass::DrawRun(Stream& stream, const Runs::Run& run, const View& view) {
    const bool takesLights = !lightPlaces.empty() && run.surface.blend == Blend::Opaque;
    // One list of uniforms serves every variant, since Set ignores those that a program lacks.
    Program& program = context.Use(Shaders::Surface, context.BindPicture(run.surface.texture) |
                                                         (takesLights ? Context::Lights : Context::Plain) |
                                                         (run.surface.isFloor ? Context::Floor : Context::Plain));
    const Environment& air = scene->environment;
    const Vec2 floorScale = 1.f / Vec2(shadedFloor.Size().x, shadedFloor.Size().z);
    program.Set("viewProjection", view.viewProjection);
    program.Set("eye", view.eye);
    program.Set("toSun", -Normalized(air.sunDirection));
    program.Set("sunColor", air.sunColor.Rgb());
    program.Set("skyLight", air.skyLight.Rgb());
    program.Set("groundLight", air.groundLight.Rgb());
    program.Set("haze", Vec4(air.horizonColor.Rgb(), 1 / air.hazeDistance));
    program.Set("floorShade", FloorShadeUnit);
    // Maps the floor's extent to 0..1: for x from -10 to 30 the scale is 0.025 and the offset
    // 0.25, so x = 10 reads the middle of the shade.
    program.Set("floorMapping", Vec4(floorScale, -Vec2(shadedFloor.min.x, shadedFloor.min.z) * floorScale));
    program.Set("floorHeight", shadedFloor.min.y);
    program.Set("lightCount", int(lightPlaces.size()));
    program.Set("lightPlaces", lightPlaces);
    program.Set("lightColors", lightColors);
    program.Set("shadowMap", ShadowUnit);
    program.Set("toShadow", toShadow);
    program.Set("shadowTexel", 1.f / ShadowTexels);
    program.Set("reflection", ReflectionUnit);
    program.Set("reflectivity", reflectedSize ? 1.f : 0.f);
    program.Set("pixelSize", 1.f / reflectedSize.value_or(Vec2(1)));
    context.SetBlend(run.surface.blend);
    stream.Draw(run.indices);
}

void WorldPass::DrawSky(const View& view) {
    Program& program = context.Use(Shaders::Sky);
    // Without the camera's position the matrix inverts precisely.
    Mat4 turned = view.viewProjection;
    // Puts the eye at the origin. The value of -1 affects only how far along the ray the
    // unprojected points lie, and the shader keeps just their direction.
    turned[3] = {0, 0, -1, 0};
    program.Set("toWorld", glm::inverse(turned));
    program.Set("zenith", scene->environment.zenithColor.Rgb());
    program.Set("horizon", scene->environment.horizonColor.Rgb());
    context.SetBlend(Blend::Opaque);
    // The triangle's winding is fixed while the front face is swapped in the mirrored pass, so
    // culling could remove it.
    glDisable(GL_CULL_FACE);
    DrawFullScreen(context.statistics);
    glEnable(GL_CULL_FACE);
}

void WorldPass::DrawOutlines(const View& view, glm::ivec2 size) {
    dynamics.GatherOutlines(*scene, view);
    // Returns before any state is changed, so there is nothing to restore.
    if (dynamics.vertices.empty()) return;
    dynamicStream.Replace(std::as_bytes(std::span(dynamics.vertices)));
    Program& program = context.Use(Shaders::Outline);
    program.Set("viewProjection", view.viewProjection);
    program.Set("eye", view.eye);
    context.SetBlend(Blend::Alpha);
    glDepthMask(false);
    // DrawScene leaves culling off after its clear runs.
    glEnable(GL_CULL_FACE);
    glEnable(GL_STENCIL_TEST);
    glStencilOp(GL_KEEP, GL_KEEP, GL_REPLACE);

    // Each group marks the stencil with a value of its own: first its silhouettes, then each pixel of line drawn.
    for (const bool throughWalls : {true, false})
        for (const Runs::Run& run : (throughWalls ? dynamics.clear : dynamics.solid).All()) {
            // Pixels already holding the group's value are refused. The line therefore stays
            // outside the silhouette, and overlapping copies blend only once on each pixel.
            glStencilFunc(GL_NOTEQUAL, throughWalls ? 1 : 2, 0xFF);
            glDepthFunc(GL_ALWAYS);
            glColorMask(false, false, false, false);
            program.Set("spread", Vec2(0));
            dynamicStream.Draw(run.indices);

            glDepthFunc(throughWalls ? GL_ALWAYS : GL_LEQUAL);
            glColorMask(true, true, true, true);
            // The ratio evens out the two axes: at 1920 by 1080 a full spread is 1.5 pixels both
            // across and up.
            program.Set("spread", Vec2(float(size.y) / float(size.x), 1) / 360.f);
            // The first four copies go diagonally, at 45, 135, 225 and 315 degrees; the other four
            // go along the axes.
            dynamicStream.Draw(run.indices, context.IsFull() ? 8 : 4);
        }
    glDisable(GL_STENCIL_TEST);
    glDepthMask(true);
}

} // namespace Roviraz::Gl
