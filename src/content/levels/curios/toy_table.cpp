/*
 * Builds a round table with five toys that move by themselves: a control tower, a circling plane,
 * a Ferris wheel, a wind-up penguin and a pop gun. BuildToyTable makes the table first and passes
 * its top to each toy's function, so the toys measure their heights from the table's surface and
 * not from the floor. Parts that move apart from their toy are child objects with their own
 * component. Animator controllers, templates and the pop sound are static, made for the first
 * table and shared by later ones.
 */
#include "content/levels/curios/curios.hpp"
#include "content/levels/curios/parts.hpp"
#include "content/levels/scenery/signs.hpp"
#include "content/sounds/synth.hpp"
#include "engine/animation/animator.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/core/template.hpp"
#include "engine/physics/collider.hpp"
#include "engine/render/particle_system.hpp"
#include "helpers/instanced_particle_system.hpp"
#include "ui/fx/anim_function_caller.hpp"
#include "ui/fx/anim_helper.hpp"
#include "ui/fx/animation_handler.hpp"
#include "ui/fx/booty_giggle_physics.hpp"
#include "ui/fx/bullet_shooter.hpp"
#include "ui/fx/cart_light_blink.hpp"
#include "ui/fx/circular_mover.hpp"
#include "ui/fx/face_camera.hpp"
#include "ui/fx/rotate_about_vertical_axis.hpp"
#include "ui/fx/rotate_object.hpp"
#include "ui/fx/rotate_world_up.hpp"
#include "ui/fx/spin_with_ramp.hpp"

namespace Roviraz {
namespace {

using namespace Palette;

constexpr float TableRadius = 1.6f;
// The table's origin is at this height, so in the toys' space the floor is at -TableTop.
constexpr float TableTop = 0.8f;
constexpr float WheelRadius = 0.42f;

void AddControlTower(SceneObject& top) {
    SceneObject& tower = AddSculpted(top, "Tower", {}, [](Model& model) {
        model.Cone(0.2f, 0.12f, 0.9f, Paper).On(0, 0, 0);
        // The shaft narrows from 0.2 to 0.12 over 0.9, so it is 0.168 wide at 0.36. The band's
        // 0.175 keeps it just outside, and its taper follows the shaft's.
        model.Cone(0.175f, 0.155f, 0.16f, Orange).On(0, 0.36f, 0);
        model.Cone(0.18f, 0.27f, 0.2f, Sky).On(0, 0.9f, 0).Facets(8).Glossy();
        model.Cylinder(0.3f, 0.05f, Navy).On(0, 1.1f, 0).Facets(8);
        model.Sphere(0.05f, White).At(0.2f, 1.18f, 0).Slot("Lamp");
    });
    CartLightBlink& beacon = tower.Add<CartLightBlink>();
    beacon.onMaterial = LampGlass(Orange, true);
    beacon.offMaterial = LampGlass(Orange, false);

    // A child of its own, so that it turns without the tower. Its foot is at 1.1 + 0.05 = 1.15, on
    // top of the roof.
    AddSculpted(tower, "Radar", {0, 1.15f, 0},
                [](Model& model) {
                    model.Cylinder(0.02f, 0.14f, Steel).On(0, 0, 0);
                    model.Ellipsoid({0.17f, 0.08f, 0.025f}, Silver).At(0, 0.18f, 0).Rotated(-20, 0, 0);
                })
        .Add<RotateAboutVerticalAxis>()
        .baseSpeed = 110;

    // The pole belongs to the sign's mesh and lies on its vertical axis, so turning about Y leaves
    // it standing in place. It ends at 1.95 - 0.75 = 1.2, just above the roof.
    FaceCamera& sign = AddSculpted(tower, "Sign", {0, 1.95f, 0}, [](Model& model) {
                           model.Extrude(StarOutline(12, 0.44f, 0.35f), 0.04f, Yellow).Glowing(0.5f);
                           model.Cylinder(0.008f, 0.4f, Steel).At(0, -0.55f, 0);
                           Words(model, "TOYS", 0.15f, Ink).At(0, 0, 0.03f);
                       }).Add<FaceCamera>();
    sign.spinAboutYAxis = true;
}

void AddCirclingPlane(SceneObject& top) {
    // The fuselage points along +z. At 1.35 the plane passes over the Ferris wheel, whose rim
    // reaches 0.58 + 0.42 = 1.
    SceneObject& plane = AddSculpted(top, "Plane", {0, 1.35f, 0}, [](Model& model) {
        model.Limb({0, 0, -0.2f}, {0, 0, 0.12f}, 0.03f, 0.07f, Teal).Glossy();
        for (const float height : {-0.04f, 0.1f})
            model.Box({0.5f, 0.018f, 0.12f}, Yellow).At(0, height, 0.06f).Bevel(0.008f);
        model.Box({0.012f, 0.14f, 0.012f}, Paper).At(0.18f, 0.03f, 0.06f).Mirrored();
        model.Box({0.2f, 0.014f, 0.07f}, Yellow).At(0, 0.01f, -0.19f);
        model.Box({0.014f, 0.1f, 0.07f}, Orange).At(0, 0.06f, -0.19f);
    });
    CircularMover& flight = plane.Add<CircularMover>();
    flight.radius = 1.1f;
    flight.angularSpeed = 70;

    // The nose ends at 0.12 + 0.07 = 0.19, so the propeller at 0.2 turns just in front of it,
    // about the plane's long axis.
    SpinWithRamp& propeller = AddSculpted(plane, "Propeller", {0, 0, 0.2f}, [](Model& model) {
                                  model.Ellipsoid({0.11f, 0.018f, 0.008f}, Paper);
                              }).Add<SpinWithRamp>();
    propeller.debugLogs = false;
    propeller.axis = SpinWithRamp::Axis::Z;
    // The target is set before the spin starts, so that the ramp has a speed to work toward.
    propeller.SetTargetSpeed(1100);
    propeller.StartSpin();

    // The triangle is drawn in the xy plane and turned by 90 degrees to trail along the plane's
    // length, point last. Its blunt edge is at -0.4 + 0.16 = -0.24, right behind the tail.
    BootyGigglePhysics& pennant =
        AddSculpted(plane, "Pennant", {0, 0, -0.4f}, [](Model& model) {
            model.Extrude({{-0.16f, 0.06f}, {0.18f, 0}, {-0.16f, -0.06f}}, 0.006f, Pink).Rotated(0, 90, 0);
        }).Add<BootyGigglePhysics>();
    pennant.accelerationToOffsetScale = 0.01f;
}

void AddFerrisWheel(SceneObject& top) {
    // Being constexpr, this can be read inside the wheel's lambda without a capture, which
    // AddSculpted would refuse.
    constexpr int Cabins = 6;
    // The origin is the axle, 0.58 up, and the legs reach down by the same 0.58 to the table.
    // Change both together.
    SceneObject& stand = AddSculpted(top, "Ferris wheel", {-0.68f, 0.58f, -0.1f}, [](Model& model) {
        for (const float z : {-0.1f, 0.1f}) model.Beam({0.22f, -0.58f, z}, {0, 0, z}, 0.03f, Navy).Mirrored();
    });
    SceneObject& wheel = AddSculpted(stand, "Wheel", {}, [](Model& model) {
        model.Torus(WheelRadius, 0.014f, Paper).Rotated(90, 0, 0);
        model.Cylinder(0.05f, 0.24f, Gold).Rotated(90, 0, 0);
        // Each box is a full diameter long, so three of them, at 0, 60 and 120 degrees, make six
        // spokes.
        for (int spoke = 0; spoke < Cabins / 2; ++spoke)
            model.Box({0.016f, 2 * WheelRadius, 0.016f}, Paper).Rotated(0, 0, 360.f * spoke / Cabins);
    });
    RotateObject& turning = wheel.Add<RotateObject>();
    turning.rotationAxis = Axis::Forward;
    turning.rotationSpeed = 30;
    turning.randomStartRotation = true;

    constexpr Color Paints[]{Coral, Yellow, Mint};
    for (int index = 0; index < Cabins; ++index) {
        // Each hook is at the end of a spoke: index 1 is turned by 60 degrees. At the bottom a
        // hook is 0.58 - 0.42 = 0.16 above the table and its cabin hangs 0.13 below it, which
        // leaves only 0.03. A larger wheel needs a higher axle.
        const Vec3 hook = Euler(0, 0, 360.f * index / Cabins) * Axis::Up * WheelRadius;
        SceneObject& cabin = AddSculpted(wheel, "Cabin", hook, [](Model& model) {
            model.Dome(0.06f, White).At(0, -0.04f, 0);
            model.Cone(0.045f, 0.06f, 0.06f, White).At(0, -0.1f, 0);
        });
        // The cabins share one white mesh and get their colour as a tint. Opposite cabins, such as
        // 1 and 4, match.
        cabin.Get<MeshRenderer>()->SetTint(Paints[index % 3]);
        // The cabins are children of the turning wheel and would tip over with it if nothing kept
        // them upright.
        cabin.Add<RotateWorldUp>();
    }
}

void AddWindUpPenguin(SceneObject& top) {
    // The lambda is called on the spot, so the controller is built once, on the first call.
    static const AnimatorControllerPtr controller = [] {
        const auto waddle = std::make_shared<AnimationClip>("Walk", 0.5f, true);
        // Turns the child named Body, so the name must match the part added below. Key times are
        // fractions of the clip: 0.5 is a quarter of a second into this half-second clip. The last
        // key equals the first, so the loop has no jump.
        waddle->Turn("Body", {{0, {0, 0, -12}}, {0.5f, {0, 0, 12}}, {1, {0, 0, -12}}});
        // One test serves both transitions, the second time negated, so exactly one of them holds
        // and the two states cannot disagree about when to change.
        const auto walks = [isWalking = AnimatorParameter("isWalking")](const Animator& animator) {
            return animator.GetBool(isWalking);
        };
        return std::make_shared<AnimatorController>(
            std::vector<AnimatorState>{{"Idle"}, {"Walk", {{waddle}}}},
            std::vector<AnimatorTransition>{{.from = "Idle", .to = "Walk", .when = walks},
                                            {.from = "Walk", .to = "Idle", .when = std::not_fn(walks)}});
    }();

    // The penguin itself is bare and its body is a child: the mover carries the parent round the
    // table while the clip rocks the body, and neither overwrites the other.
    SceneObject& penguin = top.AddChild("Penguin");
    AddSculpted(penguin, "Body", {}, [](Model& model) {
        model.Ellipsoid({0.1f, 0.15f, 0.09f}, Ink).On(0, 0.01f, 0).Glossy();
        model.Ellipsoid({0.075f, 0.11f, 0.06f}, Paper).At(0, 0.14f, 0.042f);
        model.Cone(0.025f, 0, 0.06f, Orange).At(0, 0.235f, 0.09f).Rotated(90, 0, 0);
        model.Sphere(0.016f, White).At(0.03f, 0.265f, 0.055f).Mirrored();
        model.Ellipsoid({0.035f, 0.012f, 0.055f}, Orange).On(0.045f, 0, 0.04f).Mirrored();
        model.Torus(0.025f, 0.008f, Gold).At(0.03f, 0.17f, -0.12f).Mirrored();
    });
    CircularMover& stroll = penguin.Add<CircularMover>();
    // This is 1.38, about the middle of the paper ring that shows between the lime disc at 1.22
    // and the ring's edge at 1.52.
    stroll.radius = TableRadius - 0.22f;
    stroll.angularSpeed = -12;
    AnimationHandler& gait = penguin.Add<AnimationHandler>();
    gait.anim = penguin.Add<Animator>(controller);
    gait.speedMultiplier = 3;
}

// Adds particles that go off as soon as the object is enabled, and returns them for the caller to
// tune. The templates below use it for effects that play once they are spawned.
ParticleSystem& AddBurst(SceneObject& root, ParticleSystem::Look look, int count) {
    ParticleSystem& burst = root.Add<ParticleSystem>();
    burst.look = look;
    burst.burst = count;
    burst.playOnEnable = true;
    root.Add<InstancedParticleSystem>().vfx = burst;
    return burst;
}

void LoadPopGun(BulletShooter& shooter, AnimHelper& helper) {
    // The shooter and the helper are given pointers to these templates, so they are static and
    // outlive the call.
    static const Template cork("Toy Cork", [](SceneObject& root) {
        AddSculpted(root, "Cork", {}, [](Model& model) { model.Sphere(0.035f, Wood); });
    });
    static const Template flash("Toy Muzzle Flash", [](SceneObject& root) {
        ParticleSystem& sparks = AddBurst(root, ParticleSystem::Look::Star, 4);
        sparks.lifetime = {0.1f, 0.2f};
        sparks.startColor = Yellow;
    });
    static const Template confetti("Toy Confetti", [](SceneObject& root) {
        ParticleSystem& paper = AddBurst(root, ParticleSystem::Look::Square, 24);
        paper.coneDegrees = 180;
        paper.size = {0.03f, 0.05f};
        paper.spin = {-400, 400};
        paper.gravity = paper.drag = 2;
        paper.colors = {Pink, Yellow, Mint, Sky};
    });
    static const Template smoke("Toy Smoke", [](SceneObject& root) {
        ParticleSystem& puffs = AddBurst(root, ParticleSystem::Look::Puff, 4);
        puffs.speed = {0.05f, 0.15f};
        // Negative, so the smoke rises, while the confetti, with a gravity of 2, falls.
        puffs.gravity = -0.4f;
    });
    static const AudioClipPtr pop = Synth::MakeSound(
        "ToyPop", {Synth::Sine(520).SlideTo(160).For(0.08f), Synth::Noise().BandPass(1500).For(0.04f).Gain(0.5f)},
        0.3f);

    shooter.Muzzle = &flash;
    shooter.Bullet = &cork;
    shooter.HitEffect = &confetti;
    shooter.BulletSpeed = 4;
    shooter.Distance = 1.8f;
    helper.spawnable = &smoke;
    helper.clipSound = pop;
    // The source is put on the helper's own object, which is the muzzle, so the pop comes from
    // there.
    helper.source = helper.Object().Add<AudioSource>();
    helper.source->maxDistance = 9;
}

void AddPopGun(SceneObject& top) {
    static const AnimatorControllerPtr controller = [] {
        // Loops every 7 seconds, and the gun rests for most of that time.
        const auto shot = std::make_shared<AnimationClip>("Shoot", 7, true);
        // The barrel stays still until 5.6 seconds, swells and shortens until 6.58, then stretches
        // at 6.72 and settles by the end. The name must match the child added below.
        shot->Scale(
            "Barrel",
            {{0, Vec3(1)}, {0.8f, Vec3(1)}, {0.94f, {1.25f, 1.25f, 0.8f}}, {0.96f, {0.9f, 0.9f, 1.2f}}, {1, Vec3(1)}});
        // Fires at 6.65 seconds, between the fullest swell and the stretch, so the shot goes with
        // the recoil.
        shot->Mark(0.95f, "Fire");
        return AnimatorController::Playing(shot);
    }();

    // The wheels have a radius of 0.11 and the gun's origin is 0.11 up, so they rest on the table.
    SceneObject& gun = AddSculpted(top, "Pop gun", {0.7f, 0.11f, 0.15f}, [](Model& model) {
        model.Cylinder(0.11f, 0.03f, Wood).At(0.11f, 0, 0).Rotated(0, 0, 90).Mirrored();
    });
    SceneObject& barrel = AddSculpted(gun, "Barrel", {0, 0.04f, 0}, [](Model& model) {
        model.Limb({0, 0, -0.05f}, {0, 0, 0.24f}, 0.085f, 0.055f, Purple).Glossy();
        model.Torus(0.055f, 0.018f, Gold).At(0, 0, 0.27f).Rotated(90, 0, 0);
    });
    // A negative pitch lifts the +z end, so the gun aims steeply upward.
    barrel.SetLocalRotation(Euler(-65, 0, 0));

    BulletShooter& shooter = gun.Add<BulletShooter>();
    // A child of the barrel, so it follows the barrel's tilt and its scaling. At 0.3 it lies just
    // beyond the gold ring at 0.27.
    shooter.BulletStartPoint = barrel.AddChild("Muzzle", {0, 0, 0.3f});
    AnimHelper& helper = shooter.BulletStartPoint->Add<AnimHelper>();
    LoadPopGun(shooter, helper);

    AnimFunctionCaller& trigger = gun.Add<AnimFunctionCaller>();
    // The clip's event reaches the trigger, whose action in turn calls the three subscribers
    // below. The shot, the pop and the smoke thus come from one mark in the clip.
    gun.Add<Animator>(controller).onEvent.Subscribe(&trigger, &AnimFunctionCaller::DoAction);
    trigger.animAction.Subscribe(&shooter, &BulletShooter::ShootBullet);
    trigger.animAction.Subscribe(&helper, &AnimHelper::PlayClip1);
    trigger.animAction.Subscribe(&helper, &AnimHelper::SpawnSmoke);
}

} // namespace

void BuildToyTable(SceneObject& root) {
    // The paper disc's upper face is at exactly 0 and is the ground the toys stand on. The lime
    // disc rises 0.008 above it, which keeps the two faces from coinciding.
    SceneObject& top = AddSculpted(root, "Table", {0, TableTop, 0}, [](Model& model) {
        model.Cylinder(TableRadius - 0.25f, TableTop - 0.1f, Plum).On(0, -TableTop, 0);
        model.Cylinder(TableRadius, 0.14f, Pink).At(0, -0.08f, 0).Bevel(0.05f).Glossy();
        model.Cylinder(TableRadius - 0.08f, 0.02f, Paper).At(0, -0.01f, 0);
        model.Cylinder(TableRadius - 0.38f, 0.02f, Lime).At(0, -0.002f, 0);
    });
    // A square repeats every 90 degrees, so three boxes turned by 30 degrees give twelve evenly
    // spaced corners. Each corner is 1.15 * 1.414 = 1.63 from the middle, close to the table's
    // radius of 1.6.
    for (const float yaw : {0, 30, 60})
        root.AddChild("Solid", {0, TableTop / 2, 0}, Euler(0, yaw, 0)).Add<BoxCollider>(Vec3(2.3f, TableTop, 2.3f));
    AddControlTower(top);
    AddCirclingPlane(top);
    AddFerrisWheel(top);
    AddWindUpPenguin(top);
    AddPopGun(top);
}

} // namespace Roviraz
