/*
 * Draws small scenes offscreen and reads single pixels back, once with the software tier and once
 * with the full one. AddCube places glowing cubes whose tint arrives unchanged in the picture, and
 * ColorAt draws a new frame before it reads, so a change to the scene shows in the next check.
 * With the 90 degree camera, a point at x and depth z lands at x / z, which is how the places to
 * look at are chosen.
 */
#include "engine/render/renderer.hpp"

#include "content/meshes/model.hpp"
#include "engine/core/world.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/draw_list.hpp"
#include "engine/render/mesh_renderer.hpp"
#include "engine/render/outline.hpp"
#include "engine/render/screen_effect.hpp"
#include "engine/render/texture.hpp"
#include "platform/window.hpp"

#include <gtest/gtest.h>

namespace Roviraz {
namespace {

constexpr int Side = 200;

/// A camera at the origin that sees one metre to each side for each metre ahead.
class Drawing : public testing::TestWithParam<RenderTier> {
protected:
    Drawing() {
        scene.screenSize = Vec2(Side);
        scene.output = &renderer;
        camera.fieldOfView = 90;
    }

    /// A cube of two metres that shows its tint whatever the light.
    MeshRenderer& AddCube(Vec3 position, const Color& tint, bool isStatic = false) {
        // One mesh serves all the cubes, which lets the crowd case compare draw calls for tints
        // alone.
        static const MeshPtr cube = Sculpt([](Model& model) { model.Box(Vec3(2), Colors::White).Glowing(); });
        SceneObject& object = world.Create("Cube", position);
        world.Build([&] {
            object.Add<MeshRenderer>(cube).isStatic = isStatic;
            object.Get<MeshRenderer>()->SetTint(tint);
        });
        return *object.Get<MeshRenderer>();
    }

    /// The colour at a point from -1 to 1 across the picture, y up.
    std::string ColorAt(float x, float y) {
        renderer.DrawFrame(world);
        // Row 0 is the top of the picture, so y is turned over: (0.5, 0.5) reads column 150, row
        // 50. An x of 1 would give column 200, one past the last.
        return renderer.ReadFrame().At(int((1 + x) * Side / 2), int((1 - y) * Side / 2)).ToColor().ToHex();
    }

    // The window comes before the renderer, so it exists when the renderer is built and is
    // destroyed after it.
    Window window{{Side, Side}, Window::Mode::Offscreen};
    Renderer renderer{GetParam()};
    World world;
    RenderScene& scene = world.Service<RenderScene>();
    Camera& camera = world.Create("Camera").Add<Camera>();
};

TEST_P(Drawing, NearThingsHideFarOnesAndHiddenThingsShowNothing) {
    AddCube({3, 3, 10}, Colors::Green, true).Object().SetActive(false);
    MeshRenderer& far = AddCube({3, 3, 7}, Colors::Blue, true);
    MeshRenderer& near = AddCube({2, 2, 4}, Colors::Red);
    // The red cube's front face, 3 m ahead, covers 0.33 to 1 on both axes and the blue one's, 6 m
    // ahead, 0.33 to 0.67. The mirrored places below would show red if an axis were turned over.
    EXPECT_EQ(ColorAt(0.5f, 0.5f), "FF0000");
    EXPECT_NE(ColorAt(-0.5f, 0.5f), "FF0000");
    EXPECT_NE(ColorAt(0.5f, -0.5f), "FF0000");

    near.shadowMode = ShadowMode::ShadowsOnly;
    EXPECT_EQ(ColorAt(0.5f, 0.5f), "0000FF");
    far.Object().SetActive(false);
    // All three cubes have the same name; the check relies on getting the green one, which was
    // created first.
    world.FindByName("Cube", Inactive::Include)->SetActive(true);
    EXPECT_EQ(ColorAt(0.33f, 0.33f), "00FF00");
}

TEST_P(Drawing, ABodyThatTheEyeIsInsideStandsAsideOnlyOnTheLayersAsked) {
    constexpr int PeopleLayer = 7;
    AddCube({4.5f, 4.5f, 9}, Colors::Blue, true);
    SceneObject& person = world.Create("Person");
    AddCube({0, 0, 0.5f}, Colors::Green).Object().SetParent(&person);
    AddCube({2, 2, 4}, Colors::Red).Object().SetParent(&person);
    EXPECT_EQ(ColorAt(0.5f, 0.5f), "FF0000");

    camera.closeUpMask = 1u << PeopleLayer;
    EXPECT_EQ(ColorAt(0.5f, 0.5f), "FF0000") << "another layer";
    person.SetLayer(PeopleLayer);
    // The eye is inside the green cube only, yet the red one goes too: the whole person stands
    // aside and the blue cube behind appears.
    EXPECT_EQ(ColorAt(0.5f, 0.5f), "0000FF");
    camera.Object().SetPosition({0, 0, -1.5f});
    EXPECT_EQ(ColorAt(0.5f, 0.5f), "00FF00") << "a step back, the head is in sight";
}

TEST_P(Drawing, ABodyThatStandsAsideTakesItsOutlineWithIt) {
    constexpr int PeopleLayer = 7;
    AddCube({0, 0, 9}, Colors::Blue, true);
    SceneObject& person = world.Create("Person");
    person.SetLayer(PeopleLayer);
    // Its left side passes a hand's breadth from the eye, so its edge lies just right of the middle of the picture.
    SceneObject& side = AddCube({1.1f, 0, 0.5f}, Colors::Green).Object();
    side.SetParent(&person);
    Outline& outline = side.Add<Outline>();
    outline.color = Colors::Red;
    outline.width = 30;
    outline.throughWalls = true;
    // The side's left edge is seen at 0.1 / 1.5 = 0.067, so 0.03 misses the body but is within its
    // outline.
    EXPECT_EQ(ColorAt(0.03f, 0), "FF0000");

    camera.closeUpMask = 1u << PeopleLayer;
    EXPECT_EQ(ColorAt(0.03f, 0), "0000FF");
    EXPECT_NE(ColorAt(0.5f, 0), "00FF00") << "the body itself";
}

TEST_P(Drawing, AnOutlineShowsThroughAWallOnlyWhenAsked) {
    AddCube({0, 0, 2}, Colors::Blue);
    Outline& outline = AddCube({0, 0, 11}, Colors::Green).Object().Add<Outline>();
    outline.color = Colors::Red;
    outline.width = 30;
    // The green cube's face is seen from -0.1 to 0.1, so 0.13 is three pixels outside it, where
    // only the outline can show.
    EXPECT_EQ(ColorAt(0.13f, 0), "0000FF");
    outline.throughWalls = true;
    EXPECT_EQ(ColorAt(0.13f, 0), "FF0000");
    // Even through walls the outline leaves the inside of the shape alone.
    EXPECT_EQ(ColorAt(0, 0), "0000FF");
}

TEST_P(Drawing, AMonitorShowsAPictureUprightAndKeepsItUntilTheNext) {
    Camera& watcher = world.Create("Watcher", {100, 0, 0}).Add<Camera>();
    watcher.fieldOfView = 90;
    watcher.targetTexture = PaintTexture("Picture", 64, 64, {});
    // Seen from the watcher this cube is 2 m left and 2 m up, so it belongs in the upper left of
    // the picture. The 100 m offset keeps it out of the main camera's view.
    MeshRenderer& watched = AddCube({98, 2, 4}, Colors::Red);
    AddCube({0, 0, 2}, Colors::White).SetTexture(watcher.targetTexture);

    watcher.Render();
    watched.SetTint(Colors::Green);
    // The tint is already green, but the texture still holds what the last Render drew.
    EXPECT_EQ(ColorAt(-0.5f, 0.5f), "FF0000");
    watcher.Render();
    EXPECT_EQ(ColorAt(-0.5f, 0.5f), "00FF00");
}

TEST_P(Drawing, EffectsLieUnderTheInterfaceWhichIsClippedAndFollowsItsTexture) {
    AddCube({0, 0, 2}, Colors::Black);
    ScreenEffect& flash = world.Create("Flash").Add<ScreenEffect>();
    flash.wash = Colors::White;
    flash.weight = 0.2f;
    const auto atlas = std::make_shared<Texture>("Atlas", 4, 4, [](Image& image) { image.Fill(Colors::Red); });
    scene.onDrawScreen.Subscribe([&](DrawList& list) {
        // The clip is the top left quarter, so the rectangle shows at (-0.5, 0.5) and not at
        // (-0.5, -0.5).
        list.PushClip({{0, 0}, Vec2(Side / 2)});
        list.AddRect({{0, 0}, Vec2(Side)}, Colors::White, atlas);
        list.PopClip();
    });
    EXPECT_EQ(ColorAt(-0.5f, 0.5f), "FF0000");
    // White at a weight of 0.2 over black is 51, or 33 in hex. The clipped red above stays pure,
    // so the interface is drawn after the effect.
    EXPECT_EQ(ColorAt(-0.5f, -0.5f), "333333");
    // The same texture object is edited after it was drawn, so the renderer has to notice the
    // change.
    atlas->Edit().Fill(Colors::Green);
    EXPECT_EQ(ColorAt(-0.5f, 0.5f), "00FF00");
}

TEST_P(Drawing, ACrowdOfDifferentTintsTakesNoMoreCallsThanOne) {
    AddCube({0, 1, 30}, Colors::Red);
    renderer.DrawFrame(world);
    const int alone = renderer.Statistics().drawCalls;
    // The cubes span x from -12 to 12 and y from -10 to 9 at a depth of 30, so they are all in
    // view and none is left out of the count.
    for (int i = 0; i < 500; ++i) AddCube({i % 25 - 12, i / 25 - 10, 30}, Color::FromHsv(float(i) / 500, 1, 1));
    renderer.DrawFrame(world);
    EXPECT_EQ(renderer.Statistics().drawCalls, alone);
}

INSTANTIATE_TEST_SUITE_P(Tiers, Drawing, testing::Values(RenderTier::Software, RenderTier::Full),
                         [](const auto& info) { return info.param == RenderTier::Full ? "Full" : "Software"; });

} // namespace
} // namespace Roviraz
