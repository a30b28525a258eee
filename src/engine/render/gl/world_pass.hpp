#pragma once

#include "engine/render/dynamic_geometry.hpp"
#include "engine/render/gl/context.hpp"
#include "engine/render/static_geometry.hpp"
#include "engine/render/view.hpp"

namespace Roviraz::Gl {

/// Draws what a camera sees of the world into a target.
class WorldPass {
public:
    explicit WorldPass(Context& context);

    /// A camera with a target texture gets neither reflections nor outlines.
    void Draw(const Camera& camera, Target& target, glm::ivec2 size);

private:
    void FollowScene(const View& view);
    void ChooseLights(const View& view);
    void DrawShadowMap(const View& view);
    void DrawReflection(const View& view, glm::ivec2 size);
    void GatherStatics(const View& view);
    void GatherDynamics(const View& view);
    void DrawScene(const View& view);
    void DrawRun(Stream& stream, const Runs::Run& run, const View& view);
    void DrawSky(const View& view);
    void DrawOutlines(const View& view, glm::ivec2 size);

    Context& context;
    const RenderScene* scene = nullptr;
    StaticGeometry statics;
    DynamicGeometry dynamics;
    Stream staticStream;
    Stream dynamicStream;

    /// The shade on each interior's floor, by its index, for the statics of `shadedSignature`.
    std::map<ptrdiff_t, TexturePtr> floorShades;
    uint64_t shadedSignature = 0;
    Bounds shadedFloor;

    std::vector<Vec4> lightPlaces;
    std::vector<Vec4> lightColors;
    Handle shadowMap;
    Handle shadowFramebuffer;
    Mat4 toShadow{1};
    Target reflection;
    /// The size of the picture that `reflection` belongs to, while that is being drawn.
    std::optional<Vec2> reflectedSize;
};

} // namespace Roviraz::Gl
