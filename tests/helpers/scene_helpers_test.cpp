/*
 * Tries the scene helpers in the Playground's physics world: a body that can be switched on and
 * off, camera shake and roll, the blend between cameras, effects that remove themselves, and
 * easing curves. Each scene test builds its objects, lets time run and checks positions or
 * lifetimes against the configured values.
 */
#include "engine/camera/virtual_camera.hpp"
#include "engine/physics/playground.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/particle_system.hpp"
#include "helpers/ephemeral_rigidbody.hpp"
#include "helpers/instanced_particle_system.hpp"
#include "helpers/tov_cache.hpp"
#include "helpers/tov_camera.hpp"
#include "helpers/tov_easings.hpp"

namespace Roviraz {
namespace {

using SceneHelpers = Playground;

TEST_F(SceneHelpers, AnEphemeralBodyComesAndGoesWhileItsCollidersStay) {
    SceneObject& crate = Block({0, 9, 0}, Vec3(1));
    auto& ephemeral = crate.Add<EphemeralRigidbody>();
    ephemeral.mass = 4;
    ephemeral.SetEnabled(true);
    // Enabling twice must not add a second Rigidbody.
    ephemeral.SetEnabled(true);
    Run(0.5f);
    EXPECT_EQ(crate.GetAll<Rigidbody>().size(), 1U);

    ephemeral.SetEnabled(false);
    // Taken right after the body is removed in mid-fall; with nothing left to move it, the crate
    // must stay exactly there, still solid.
    const Vec3 hanging = crate.Position();
    Run(0.5f);
    EXPECT_EQ(crate.Position(), hanging);
    EXPECT_TRUE(physics.CheckSphere(hanging, 0.1f));

    // Switched with no time in between, which must still leave one working body.
    for (const bool enabled : {true, false, true}) ephemeral.SetEnabled(enabled);
    ephemeral.Rigidbody()->AddForce({8, 0, 0}, ForceMode::Impulse);
    // An impulse of 8 on a mass of 4 gives a speed of 2, which also shows that the mass is applied
    // to the new body.
    EXPECT_AT(ephemeral.Rigidbody()->Velocity(), 2, 0, 0, 1e-4f);
    Run(4);
    // The crate is 1 m high, so at rest on the ground its centre is at 0.5.
    EXPECT_NEAR(crate.Position().y, 0.5f, 0.02f);
}

TEST_F(SceneHelpers, ShakesAddUpAndARollMustBeKeptUp) {
    SceneObject& rig = world.Create("rig");
    auto& camera = rig.Add<TovCamera>();
    camera.virtualCamera = rig.Add<VirtualCamera>();
    camera.perlin = rig.Add<CameraNoise>();
    camera.AddBasicEnvelope();
    camera.AddBasicEnvelope([] { return 0.5f; });
    camera.SetDutch(20);
    Run(0.1f);
    // Both shakes are running, and their strengths are summed.
    EXPECT_NEAR(camera.perlin->amplitudeGain, 15, 0.01f);
    // The roll eases in, reaching about 4 of the 20 after 0.1 s. As SetDutch is not called again,
    // it has to fall back to 0 afterwards.
    EXPECT_NEAR(camera.virtualCamera->dutch, 4, 1);
    Run(10);
    EXPECT_EQ(camera.perlin->amplitudeGain, 0);
    EXPECT_EQ(camera.virtualCamera->dutch, 0);
}

TEST_F(SceneHelpers, TheViewGlidesToTheLeadingCameraAndBack) {
    SceneObject& view = world.Create("view");
    view.Add<Camera>();
    view.Add<CameraBrain>();
    world.Create("near", {0, 1, 0}).Add<VirtualCamera>();
    Run(0.05f);
    // The first camera is taken over at once, with no glide from where the view was created.
    EXPECT_AT(view.Position(), 0, 1, 0, 1e-4f);

    auto& orbit = world.Create("orbit", {0, 1, -6}).Add<VirtualCamera>();
    // The view is halfway to the new camera after 0.15 s, so the glide takes about 0.3 s; the 0.4
    // s allowed for the way back covers it.
    Run(0.15f);
    EXPECT_AT(view.Position(), 0, 1, -3, 0.1f);
    orbit.SetEnabled(false);
    Run(0.4f);
    EXPECT_AT(view.Position(), 0, 1, 0, 1e-4f);
}

TEST_F(SceneHelpers, AnEffectStopsEmittingAndThenGoes) {
    static const Template smoke("Smoke", [](SceneObject& root) {
        auto& effect = root.Add<InstancedParticleSystem>();
        effect.lifetime = 1;
        effect.destroyDelay = 2;
        effect.vfx = root.Add<ParticleSystem>();
        // The particles loop, so they would not stop by themselves; it is the lifetime that has to
        // end them.
        effect.vfx->loop = effect.vfx->playOnEnable = true;
    });
    const Ref effect = InstancedParticleSystem::Create(smoke, {});
    Run(0.9f);
    EXPECT_TRUE(effect->vfx->IsEmitting());
    EXPECT_EQ(TovCache::Object<InstancedParticleSystem>(), effect.Get());
    // At 2.9 s the effect is past its lifetime of 1 s but inside the further 2 s before removal,
    // so it exists without emitting. At 3.1 s it is gone.
    Run(2);
    EXPECT_FALSE(effect->vfx->IsEmitting());
    Run(0.2f);
    EXPECT_FALSE(effect);
    // The cache must not hand out the destroyed effect.
    EXPECT_EQ(TovCache::Object<InstancedParticleSystem>(), nullptr);
}

TEST(Easings, RunFromZeroToOneWithoutAJump) {
    using namespace TovEasings;
    for (const auto ease : {EaseOutElastic, EaseOutBounce, EaseInBounce, EaseInOutBounce}) {
        EXPECT_NEAR(ease(0), 0, 1e-5f);
        EXPECT_NEAR(ease(1), 1, 1e-5f);
        // Steps of 0.001 may change the value by at most 0.02. The bound keeps the second sample
        // from passing 1.
        for (float x = 0; x < 0.999f; x += 0.001f) ASSERT_NEAR(ease(x), ease(x + 0.001f), 0.02f);
    }
    // The curve overshoots: 1 + 2^-5 * 0.5 is 1.015625.
    EXPECT_NEAR(EaseOutElastic(0.5f), 1.0156f, 1e-4f);
}

} // namespace
} // namespace Roviraz
