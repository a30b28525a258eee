/*
 * Checks cameras and particle systems through a bare World, with no window or renderer. The camera
 * cases send a point to the screen and back along a ray, and look at which camera counts as the
 * main one; the particle case counts live particles after fixed steps.
 */
#include "engine/core/world.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/particle_system.hpp"
#include "engine/render/texture.hpp"

#include <gtest/gtest.h>

namespace Roviraz {
namespace {

TEST(Camera, TheRayThroughWhereAPointIsSeenMeetsThePoint) {
    World world;
    const Camera& camera = world.Create("Camera", {1, 2, 3}, Euler(20, 70, 10)).Add<Camera>();
    const Vec3 point = camera.Object().TransformPoint({2, 1, 6});
    const Vec3 seen = camera.WorldToScreenPoint(point);
    EXPECT_GT(seen.x, 640);
    EXPECT_GT(seen.y, 360);
    const Ray ray = camera.ScreenPointToRay(seen);
    EXPECT_LT(Distance(ray.At(Distance(point, ray.origin)), point), 0.001f);
}

TEST(Camera, TheMainOneIsTheEnabledOneOfHighestPriorityThatDrawsToTheScreen) {
    World world;
    EXPECT_EQ(Camera::Main(), nullptr);
    Camera &low = world.Create("Low").Add<Camera>(), &high = world.Create("High").Add<Camera>();
    Camera& watcher = world.Create("Watcher").Add<Camera>();
    high.priority = 1;
    watcher.priority = 2;
    // It has the highest priority, but drawing to a texture rules it out as the main camera.
    watcher.targetTexture = PaintTexture("Picture", 4, 4, {});
    EXPECT_EQ(Camera::Main(), &high);
    high.Object().Destroy();
    world.Step(0.02f);
    EXPECT_EQ(Camera::Main(), &low);
}

TEST(ParticleSystem, AnEffectPlaysWithoutAWindowUntilItsLastParticleDies) {
    World world;
    // Particles must not draw from the world's own random sequence, which the last check compares.
    const uint64_t randomBefore = world.randomState;
    ParticleSystem& flash = world.Create("Blast").Add<ParticleSystem>();
    flash.burst = 5;
    flash.lifetime = {0.1f, 0.1f};
    ParticleSystem& smoke = flash.Object().AddChild("Smoke").Add<ParticleSystem>();
    smoke.rate = 20;
    smoke.duration = 0.52f;
    smoke.lifetime = {1, 1};
    const auto step = [&](int tenths) {
        for (int i = 0; i < tenths; ++i) world.Step(0.1f);
    };

    flash.Play();
    step(8);
    // After 0.8 s the flash's particles, which live 0.1 s, are gone. The smoke emitted 20 a second
    // for 0.52 s, so 10 whole particles, and they live 1 s. The flash still counts as playing
    // because of its child.
    EXPECT_EQ(flash.Particles().size(), 0u);
    EXPECT_EQ(smoke.Particles().size(), 10u);
    EXPECT_TRUE(flash.IsPlaying());
    step(9);
    EXPECT_FALSE(flash.IsPlaying());
    EXPECT_EQ(world.randomState, randomBefore);
}

} // namespace
} // namespace Roviraz
