/*
 * Draws one picture that shows the modelling shapes, the outline, a coloured light and a particle
 * burst together, so a change in any of them can be seen at a glance. The shapes go into a single
 * mesh, while the outlined capsule and the flare are objects of their own in the same grid.
 */
#include "content/meshes/model.hpp"
#include "engine/core/world.hpp"
#include "engine/render/light.hpp"
#include "engine/render/mesh_renderer.hpp"
#include "engine/render/outline.hpp"
#include "engine/render/particle_system.hpp"
#include "screenshots/studio.hpp"

namespace Roviraz {
namespace {

// Fills two rows, at z = 0 and z = -1.3. The places at x = 2 and x = -3 in the back row stay free
// for the outlined capsule and the flare.
void EveryShape(Model& model) {
    using namespace Palette;
    model.Box({0.8f, 0.8f, 0.8f}, Teal).On(-3, 0, 0).Bevel(0.1f);
    model.Sphere(0.4f, Orange).On(-2, 0, 0).Glossy();
    model.Limb({-1.2f, 0.25f, 0}, {-0.9f, 0.9f, 0}, 0.25f, 0.12f, Pink);
    model.Cylinder(0.35f, 0.8f, Yellow).On(0, 0, 0).Bevel(0.06f);
    model
        .Lathe({{0, 0}, {0.2f, 0}, {0.34f, 0.2f}, {0.36f, 0.4f}, {0.25f, 0.6f}, {0.1f, 0.75f}, {0.14f, 1}, {0, 1}},
               Blue)
        .At(1, 0, 0);
    model.Extrude(StarOutline(5, 0.45f, 0.22f), 0.2f, Gold).On(2, 0, 0).Bevel(0.04f).Glossy();
    model.Tube({{2.7f, 0, 0}, {2.7f, 0.9f, 0}, {3.3f, 0.9f, 0}, {3.3f, 0, 0}}, 0.06f, Steel).Bevel(0.2f);
    model.Torus(0.3f, 0.1f, Purple).On(-2, 0, -1.3f);
    model.Dome(0.35f, Green).At(-1, 0, -1.3f);
    model.Cone(0.3f, 0, 0.6f, Coral).On(0, 0, -1.3f).Facets(6);
    model.Box({0.6f, 0.6f, 0.6f}, Glass).On(1, 0, -1.3f);
}

const Screenshot kit("kit", [](Studio& studio) {
    World& world = studio.NewWorld();
    world.Create("Shapes").Add<MeshRenderer>(Sculpt(EveryShape));

    SceneObject& outlined = world.Create("Outlined", {2, 0, -1.3f});
    outlined.Add<MeshRenderer>(Sculpt([](Model& model) { model.Capsule(0.2f, 0.6f, Palette::Navy).On(0, 0, 0); }));
    outlined.Add<Outline>().color = Palette::Red;

    // The flare's forward axis points up. Back serves as the second direction, because Up can't be
    // both forward and up.
    SceneObject& flare = world.Create("Flare", {-3, 0.3f, -1.3f}, LookRotation(Axis::Up, Axis::Back));
    flare.Add<Light>().color = Palette::Red;
    flare.Get<Light>()->range = 2.5f;
    ParticleSystem& smoke = flare.Add<ParticleSystem>();
    smoke.look = ParticleSystem::Look::Puff;
    smoke.burst = 30;
    smoke.Play();
    // Runs 15 * 0.02 = 0.3 seconds, so the puffs have left their source but are still close to it.
    for (int frame = 0; frame < 15; ++frame) world.Step(0.02f);

    studio.Look(world, {0, 2.2f, -5.2f}, {0, 0.3f, -0.5f}, 50);
    studio.Shoot(world);
});

} // namespace
} // namespace Roviraz
