/*
 * Builds the short-lived things that weapons leave in the world: sparks, a muzzle blast, and a
 * dart in flight or stuck in its target. The particle effects share AddPuff, which sets what they
 * have in common and returns the system for the caller to finish. Both darts share one mesh and
 * differ in the components that drive them.
 */
#include "content/templates/weapon_effects.hpp"

#include "content/meshes/model.hpp"
#include "content/meshes/palette.hpp"
#include "engine/core/template.hpp"
#include "engine/render/mesh_renderer.hpp"
#include "engine/render/particle_system.hpp"
#include "gadgets/network_sticky_impact.hpp"
#include "gadgets/projectile.hpp"
#include "replication/net_object.hpp"

namespace Roviraz {
namespace {

using namespace Palette;
using Look = ParticleSystem::Look;

/// Its point is at the origin and its tail toward +z, as it stands out of what it has struck.
const MeshPtr& DartMesh() {
    static const MeshPtr mesh = Sculpt([](Model& dart) {
        // The needle runs on to z -0.25, away from the tail, so that part lies inside whatever
        // surface the origin rests on.
        dart.Rod({0, 0, -0.25f}, {0, 0, 0.04f}, 0.005f, Silver).Glossy();
        dart.Limb({0, 0, 0.04f}, {0, 0, 0.13f}, 0.018f, 0.018f, Lime).Glowing(0.4f);
        dart.Cone(0.012f, 0.055f, 0.1f, Pink).At(0, 0, 0.19f).Rotated(90, 0, 0).Facets(6).Essential();
    });
    return mesh;
}

// Gives a single burst that goes off when the object is enabled. Lifetime, speed and size are left
// to the caller.
ParticleSystem& AddPuff(SceneObject& parent, int count, Look look, Color start, Color end) {
    auto& puff = parent.AddChild("Puff").Add<ParticleSystem>();
    puff.playOnEnable = true;
    puff.burst = count;
    puff.look = look;
    puff.startColor = start;
    puff.endColor = end;
    puff.shrinkShare = 0.6f;
    return puff;
}

} // namespace

const Template& HitSparksTemplate() {
    static const Template sparks("Hit Sparks", [](SceneObject& root) {
        ParticleSystem& streaks = AddPuff(root, 14, Look::Disc, White, White);
        streaks.coneDegrees = 180;
        streaks.lifetime = {0.15f, 0.4f};
        streaks.speed = {2, 5.5f};
        streaks.size = {0.025f, 0.045f};
        streaks.gravity = 6;
        streaks.streakSeconds = 0.05f;
        streaks.colors = {Color::Hex(0x3FD8FF), Yellow, Color::Hex(0x2F9BFF)};
        // A second system over the streaks. With no speed, its two stars stay where the hit was
        // and just spin and swell.
        ParticleSystem& flash = AddPuff(root, 2, Look::Star, White, Color::Hex(0x3FD8FF));
        flash.lifetime = {0.15f, 0.25f};
        flash.speed = {0, 0};
        flash.size = {0.3f, 0.45f};
        flash.spin = {-400, 400};
        flash.endSize = 1.8f;
    });
    return sparks;
}

const Template& MuzzleBlastTemplate() {
    static const Template blast("Muzzle Blast", [](SceneObject& root) {
        root.Add<Projectile>();
        ParticleSystem& smoke = AddPuff(root, 10, Look::Puff, Yellow, Paper);
        smoke.coneDegrees = 14;
        smoke.lifetime = {0.25f, 0.6f};
        smoke.speed = {3, 12};
        smoke.drag = 5;
        smoke.size = {0.15f, 0.3f};
        smoke.endSize = 2.5f;
    });
    return blast;
}

const Template& FlyingDartTemplate() {
    static const Template dart("Flying Dart", [](SceneObject& root) {
        root.Add<NetObject>();
        auto& flight = root.Add<Projectile>();
        // At 60 for 0.2 seconds the dart covers 12 units at most.
        flight.speed = 60;
        flight.lifetime = 0.2f;
        // The mesh has its tail toward +z, so it is turned half round to fly point first.
        root.AddChild("Model", {}, Euler(0, 180, 0)).Add<MeshRenderer>(DartMesh());
    });
    return dart;
}

const Template& StuckDartTemplate() {
    static const Template dart("Dart", [](SceneObject& root) {
        root.Add<NetworkStickyImpact>();
        root.Add<MeshRenderer>(DartMesh());
    });
    return dart;
}

} // namespace Roviraz
