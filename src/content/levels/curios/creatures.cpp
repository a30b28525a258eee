/*
 * Sculpts the hall's creatures and gives them their motion: roaches, a dancer on a blower, and a
 * pile of suitcases with a stowaway. The dancer and the luggage are built straight onto the object
 * handed in, while a roach is built through a template that a spawner in the room refers to. Parts
 * sculpted by the same lambda share one mesh, so what differs between them, such as paint, slant
 * or speed, is set on the part afterwards.
 */
#include "content/levels/curios/curios.hpp"
#include "content/levels/curios/parts.hpp"
#include "content/sounds/synth.hpp"
#include "engine/core/world.hpp"
#include "engine/physics/collider.hpp"
#include "engine/physics/rigidbody.hpp"
#include "helpers/layers.hpp"
#include "ui/fx/dual_ray_move_to_target.hpp"
#include "ui/fx/moooove_dat_bootayyy.hpp"
#include "ui/fx/roach_controller.hpp"
#include "ui/fx/roach_spawner.hpp"
#include "ui/fx/set_child_rigidbodies_kinematic.hpp"
#include "ui/fx/skinned_mesh_collider_updater.hpp"
#include "ui/fx/wobble_anything.hpp"

namespace Roviraz {
namespace {

using namespace Palette;

// Height of a roach's origin above the surface under it. The mesh, collider and stick distance all
// follow from it: the feet end at 0.035 - 0.1 - 0.03 = -0.095, just above a surface 0.1 down.
constexpr float RoachClearance = 0.1f;

void AddGooglyEyes(Model& model, Vec3 place, float radius) {
    model.Sphere(radius, White).At(place).Mirrored().Essential();
    // The pupil reaches 0.65 + 0.5 = 1.15 radii forward, so it stands out of the white by 0.15 of
    // the eye's radius.
    model.Sphere(radius * 0.5f, Ink).At(place + Vec3(0, 0, radius * 0.65f)).Mirrored();
}

void BuildRoach(SceneObject& root) {
    static const AudioClipPtr squish =
        Synth::MakeSound("Squish",
                         {Synth::Noise().BandPass(2600, 500).Tremolo(60, 0.7f).For(0.16f),
                          Synth::Sine(300).SlideTo(90).For(0.12f).Gain(0.6f)},
                         0.5f);

    root.SetLayer(Layers::Debris);
    AddSculpted(root, "Roach", {0, 0.035f - RoachClearance, 0}, [](Model& model) {
        model.Ellipsoid({0.05f, 0.028f, 0.095f}, Brown).Glossy().Essential();
        model.Sphere(0.028f, Coffee).At(0, 0, 0.095f);
        AddGooglyEyes(model, {0.015f, 0.022f, 0.108f}, 0.011f);
        model.Rod({0.01f, 0.01f, 0.11f}, {0.07f, 0.05f, 0.2f}, 0.003f, Coffee).Mirrored();
        for (const float z : {-0.04f, 0.f, 0.04f})
            model.Rod({0.03f, 0, z}, {0.095f, -0.03f, z * 2}, 0.005f, Coffee).Mirrored();
    });
    // A radius of 0.08 leaves a gap of 0.02 below the ball, so it does not rub on the surface.
    root.Add<SphereCollider>(RoachClearance * 0.8f);
    root.Add<Rigidbody>(BodySettings{.mass = 0.02f, .drag = 4, .interpolate = false});

    SceneObject& feelers = root.AddChild("Underfoot");
    // The wider trigger needs an object of its own, since the root's layer is already Debris.
    feelers.SetLayer(Layers::PeopleSensor);
    feelers.Add<SphereCollider>(0.2f).SetTrigger(true);

    RoachController& roach = root.Add<RoachController>();
    roach.moveSpeed = 0.9f;
    roach.rotationSpeed = 14;
    roach.stickDistance = RoachClearance;
    roach.surfaceLayerMask = Layers::BlocksView;
    roach.squishSound = squish;
}

/// Returns the segment, which carries the next one.
SceneObject& AddDancerSegment(SceneObject& below, float height, float sway) {
    // The hinge bends and the segment hangs from it, so a segment also inherits the bends of those
    // below.
    SceneObject& hinge = below.AddChild("Hinge", {0, height, 0});
    WobbleAnything& bend = hinge.Add<WobbleAnything>();
    bend.positionAmount = 0;
    bend.rotationAmount = sway;
    // Sways of 7, 14 and 20 give speeds of 3.875, 4.75 and 5.5, so the joints do not swing in
    // step.
    bend.speed = 3 + sway / 8;
    return AddSculpted(hinge, "Segment", {}, [](Model& model) { model.Limb({}, {0, 0.7f, 0}, 0.24f, 0.24f, Lime); });
}

} // namespace

void AddRoaches(World& world, const Bounds& room, int count) {
    static const Template roach("Roach", BuildRoach);
    SceneObject& nest = world.Create("Roaches", Flat(room.Center()) + Vec3(0, 2 * RoachClearance, 0));
    // Added switched off, so it does not block anybody. It spans a quarter of the room each way: 2
    // metres in a room of 8.
    nest.Add<BoxCollider>(Flat(room.Size()) / 4.f).SetEnabled(false);
    RoachSpawner& spawner = nest.Add<RoachSpawner>();
    // The spawner is given a pointer, which is why the template is static and outlives this call.
    spawner.roachPrefab = &roach;
    spawner.count = count;
    spawner.respawnCheckInterval = 8;
}

void BuildAirDancer(SceneObject& root) {
    AddSculpted(root, "Blower", {},
                [](Model& model) { model.Cylinder(0.42f, 0.45f, Charcoal).On(0, 0, 0).Bevel(0.06f); });
    root.Add<CapsuleCollider>(0.42f, 1.2f, Vec3(0, 0.4f, 0));

    SceneObject& dancer = root.AddChild("Dancer");
    dancer.SetLayer(Layers::Hotspot);
    // Starts with no vertices or triangles, so there is nothing to hit until it is given a mesh.
    dancer.Add<MeshCollider>(std::span<const Vec3>(), std::span<const uint32_t>());
    dancer.Add<SkinnedMeshColliderUpdater>();

    // The inner call makes the lowest segment, on top of the 0.45 blower. Later hinges sit 0.7 up,
    // where the limb below ends, at 1.15 and 1.85.
    SceneObject& hips = AddDancerSegment(AddDancerSegment(dancer, 0.45f, 7), 0.7f, 14);
    hips.Add<MooooveDatBootayyy>();
    SceneObject& chest = AddDancerSegment(hips, 0.7f, 20);
    AddSculpted(chest, "Face", {0, 0.66f, 0}, [](Model& model) {
        AddGooglyEyes(model, {0.1f, 0.05f, 0.19f}, 0.085f);
        model.Ellipsoid({0.11f, 0.06f, 0.04f}, Ink).At(0, -0.14f, 0.215f);
        // A tilt of -30 puts the tuft at x = 0.12, on the side it leans to.
        for (const float tilt : {-30, 0, 30})
            model.Cone(0.05f, 0.01f, 0.3f, Yellow).At(tilt * -0.004f, 0.34f, 0).Rotated(0, 0, tilt);
    });
    for (const float side : {-1, 1}) {
        SceneObject& arm = AddSculpted(chest, "Arm", {side * 0.2f, 0.2f, 0}, [](Model& model) {
            model.Limb({}, {0, 0.75f, 0}, 0.1f, 0.08f, Yellow);
        });
        arm.SetLocalRotation(Euler(0, 0, side * -65));
        WobbleAnything& wave = arm.Add<WobbleAnything>();
        wave.positionAmount = 0;
        wave.rotationAmount = 35;
        // The arms get speeds of 5.5 and 7.5, so they wave out of step.
        wave.speed = 6.5f + side;
    }
}

void BuildShyLuggage(SceneObject& root) {
    constexpr Vec3 CaseSize{1.1f, 0.42f, 0.75f};
    constexpr std::pair<Color, float> Cases[]{{Teal, 8}, {Orange, -14}, {Purple, 3}};
    float height = 0;
    for (const auto& [paint, yaw] : Cases) {
        SceneObject& suitcase = AddSculpted(root, "Suitcase", {0, height + CaseSize.y / 2, 0}, [](Model& model) {
            // Repeats CaseSize's numbers, which also size the collider and the stacking: change
            // them together.
            model.Box({1.1f, 0.42f, 0.75f}, White).Bevel(0.07f).Slot("Paint");
            model.Box({1.11f, 0.04f, 0.76f}, Charcoal).Bevel(0.015f);
            model.Tube({{-0.14f, 0, 0.37f}, {-0.14f, 0, 0.46f}, {0.14f, 0, 0.46f}, {0.14f, 0, 0.37f}}, 0.02f, Charcoal)
                .Bevel(0.04f);
        });
        suitcase.Get<MeshRenderer>()->FindMaterial("Paint")->color = paint;
        suitcase.SetLocalRotation(Euler(0, yaw, 0));
        suitcase.Add<BoxCollider>(CaseSize);
        suitcase.Add<Rigidbody>(BodySettings{.mass = 15});
        height += CaseSize.y;
    }
    // Added after the loop, when the suitcases and their bodies are already children.
    root.Add<SetChildRigidbodiesKinematic>().debugLogs = false;

    DualRayMoveToTarget& stowaway = AddSculpted(root, "Stowaway", {0, height + 0.06f, 0}, [](Model& model) {
                                        model.Ellipsoid({0.22f, 0.15f, 0.18f}, Mint);
                                        AddGooglyEyes(model, {0.08f, 0.07f, 0.12f}, 0.065f);
                                    }).Add<DualRayMoveToTarget>();
    // With three cases height is 1.26, so this point is at 1.05, the middle of the top case, and
    // the stowaway starts at 1.32, above it.
    stowaway.closeCamPos = root.AddChild("Hiding place", {0, height - CaseSize.y / 2, 0});
    stowaway.rayDistance = 3;
    stowaway.moveSpeed = 1.2f;
    stowaway.hitLayers = Layers::People;
}

} // namespace Roviraz
