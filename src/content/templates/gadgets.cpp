/*
 * Builds the templates of the gadgets that players carry, then lists them in the catalog, places
 * their spawners and fits the player with what some of them need. A builder makes the item first,
 * then adds the gadget's own component and fills its fields with the parts, particles, sounds and
 * anchor points that it works with. Templates refer to one another by address, as the launcher
 * does to its missile and the missile to the dynamite. This holds because they are function-local
 * statics, which keep their address until the program ends. Parts that should wait for a user,
 * such as the drone's controls and camera, are left switched off in the template.
 */
#include "content/templates/gadgets.hpp"

#include "content/catalog.hpp"
#include "content/levels/curios/parts.hpp"
#include "content/levels/scenery/signs.hpp"
#include "content/levels/terminal_plan.hpp"
#include "content/meshes/palette.hpp"
#include "content/people/anatomy.hpp"
#include "content/sounds/gadget_sounds.hpp"
#include "content/sounds/mixer_groups.hpp"
#include "content/sounds/weapon_sounds.hpp"
#include "content/templates/dynamite.hpp"
#include "content/templates/item.hpp"
#include "content/templates/player.hpp"
#include "engine/animation/animator.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/camera/virtual_camera.hpp"
#include "engine/physics/collider.hpp"
#include "engine/render/mesh_renderer.hpp"
#include "engine/render/particle_system.hpp"
#include "facilities/ladder_interactable.hpp"
#include "gadgets/bezier_missile.hpp"
#include "gadgets/boom_vest_interactable.hpp"
#include "gadgets/c4_charge.hpp"
#include "gadgets/c4_detonator_held_item.hpp"
#include "gadgets/c4_spawner.hpp"
#include "gadgets/extension_ladder_interactable.hpp"
#include "gadgets/fpv_dynamics.hpp"
#include "gadgets/fpv_interactable.hpp"
#include "gadgets/grenadier_rotor.hpp"
#include "gadgets/javelin_interactable.hpp"
#include "gadgets/pepper_spray_interactable.hpp"
#include "gadgets/remote_explosive_interactable.hpp"
#include "gadgets/smoke_bomb_interactable.hpp"
#include "gadgets/speed_boost_on_left_click.hpp"
#include "helpers/ephemeral_rigidbody.hpp"
#include "helpers/layers.hpp"
#include "net/sticky_network_transform.hpp"
#include "player/actions.hpp"
#include "player/interaction/interactable_skin_applier.hpp"
#include "player/interaction/resettable_item_spawner.hpp"
#include "replication/network_transform.hpp"
#include "ui/fx/material_swapper.hpp"

namespace Roviraz {
namespace {

using namespace Palette;
using Look = ParticleSystem::Look;

// Gives the clip a child object of its own, so that one gadget can have several sources with
// different ranges. The group is Effects; callers that want another one, such as the blasts,
// overwrite it afterwards.
AudioSource& AddSound(SceneObject& parent, std::string name, AudioClipPtr clip, float near, float far,
                      bool loop = false) {
    auto& source = parent.AddChild(std::move(name)).Add<AudioSource>(std::move(clip));
    source.minDistance = near;
    source.maxDistance = far;
    source.loop = loop;
    source.group = Mixer::Effects;
    return source;
}

// Hangs the part under the item's "Model" child and not under the root, so it goes wherever the
// model goes. The root must have been through MakeItem before, or there is no such child to find.
SceneObject& AddPart(SceneObject& root, std::string name, const MeshPtr& mesh, Vec3 at = {}) {
    SceneObject& part = root.FindChild("Model")->AddChild(std::move(name), at);
    part.Add<MeshRenderer>(mesh);
    return part;
}

// The smoke grenade: a green can with a spoon down its side and a ring on top.
void SculptSmokeCan(Model& can) {
    can.Cylinder(0.035f, 0.12f, Leaf).On(0, 0, 0).Bevel(0.008f);
    can.Cylinder(0.037f, 0.015f, Charcoal).On(0, 0.02f, 0);
    can.Cylinder(0.037f, 0.015f, Charcoal).On(0, 0.09f, 0);
    can.Cylinder(0.02f, 0.025f, Steel).On(0, 0.12f, 0);
    // The letters stand at 0.036, just in front of the can's radius of 0.035, so that they are not
    // buried in it.
    Words(can, "SMOKE", 0.018f, White).At(0, 0.06f, 0.036f);
}

ParticleSystem& AddSmokeCloud(SceneObject& root) {
    ParticleSystem& cloud = root.AddChild("Smoke", {0, 0.15f, 0}, Euler(-90, 0, 0)).Add<ParticleSystem>();
    cloud.loop = true;
    cloud.rate = 26;
    // At 26 puffs a second that last 10 seconds at most, some 260 are alive at once. The cap
    // leaves room above that, so a steady cloud does not thin out.
    cloud.maxParticles = 420;
    cloud.coneDegrees = 70;
    cloud.lifetime = {7, 10};
    cloud.speed = {1.2f, 3};
    cloud.drag = 0.6f;
    // Slightly below zero, so the puffs drift upward instead of sinking to the floor.
    cloud.gravity = -0.25f;
    cloud.size = {1.4f, 2.2f};
    cloud.endSize = 2.6f;
    cloud.spin = {-25, 25};
    cloud.look = Look::Puff;
    // Thick enough that nobody is seen through it.
    cloud.startColor = Color::Hex(0xDDE3E0, 0.95f);
    // Ends fully transparent, so that a puff fades out and does not vanish at once while it is
    // still large.
    cloud.endColor = Color::Hex(0xC9D2CE, 0);
    return cloud;
}

void MakeSmokeBomb(SceneObject& root) {
    static const MeshPtr can = Sculpt(SculptSmokeCan);
    // Modelled in the can's own coordinates, like the lever, so AddPart can hang both at the
    // origin and they still sit in place. They are separate meshes because the bomb refers to each
    // of them by itself.
    static const MeshPtr pin =
        Sculpt([](Model& ring) { ring.Torus(0.016f, 0.003f, Silver).Rotated(90, 0, 0).At(0.03f, 0.15f, 0); });
    static const MeshPtr lever = Sculpt([](Model& spoon) {
        spoon.Box({0.012f, 0.11f, 0.018f}, Silver).At(0.04f, 0.085f, 0).Bevel(0.004f);
    });
    auto& item = MakeItem(root, {.mesh = can,
                                 .singularNames = {"a smoke bomb"},
                                 .pluralNames = {"smoke bombs"},
                                 .stars = 1,
                                 .mass = 0.4f,
                                 .knock = Knock::Metal});
    item.tutorialLeftClickText = "Pull Pin";
    auto& bomb = root.Add<SmokeBombInteractable>();
    bomb.pinGo = AddPart(root, "Pin", pin);
    bomb.leverGo = AddPart(root, "Lever", lever);
    bomb.smokeParticles = AddSmokeCloud(root);
    const GadgetSounds& sounds = GetGadgetSounds();
    // The hiss loops, as smoke comes for as long as the cloud is fed, while the pin's click below
    // plays through once.
    bomb.smokeSfx = AddSound(root, "Hiss", sounds.smokeHiss, 3, 30, true);
    bomb.pinSfx = AddSound(root, "Pin sound", sounds.pinPull, 2, 15);
}

// The can of pepper spray: red, with a black cap and a nozzle that points along +z.
void SculptSprayCan(Model& can) {
    can.Cylinder(0.028f, 0.13f, Red).On(0, 0, 0).Bevel(0.006f).Glossy();
    can.Cylinder(0.024f, 0.035f, Charcoal).On(0, 0.13f, 0).Bevel(0.006f);
    can.Box({0.012f, 0.012f, 0.02f}, Ink).At(0, 0.15f, 0.022f);
    can.Box({0.03f, 0.05f, 0.002f}, Yellow).At(0, 0.07f, 0.028f);
    Words(can, "PEPPER", 0.012f, Ink).At(0, 0.07f, 0.03f);
}

void MakePepperSpray(SceneObject& root) {
    static const MeshPtr mesh = Sculpt(SculptSprayCan);
    auto& can = MakeItem<PepperSprayInteractable>(root, {.mesh = mesh,
                                                         .singularNames = {"a can of pepper spray"},
                                                         .pluralNames = {"cans of pepper spray"},
                                                         .stars = 1,
                                                         .mass = 0.3f,
                                                         .knock = Knock::Metal});
    can.tutorialLeftClickText = "Spray (Hold)";
    // The two anchors mark a sweep along +z from just before the nozzle, whose front is at 0.032,
    // to 2.5. With a radius of 0.6 the sweep is much wider than the mist looks at the nozzle.
    // Being children of the root, both turn with the can.
    can.spherecastBegin = root.AddChild("Nozzle", {0, 0.15f, 0.05f});
    can.spherecastEnd = root.AddChild("Reach", {0, 0.15f, 2.5f});
    can.spherecastRadius = 0.6f;
    // Has no turn of its own, unlike the smoke cloud, so it sprays along the nozzle's +z, the same
    // way as the sweep.
    ParticleSystem& mist = can.spherecastBegin->AddChild("Mist").Add<ParticleSystem>();
    mist.loop = true;
    mist.rate = 90;
    mist.coneDegrees = 14;
    mist.lifetime = {0.35f, 0.6f};
    mist.speed = {4, 6};
    mist.drag = 2;
    mist.size = {0.05f, 0.12f};
    mist.endSize = 6;
    mist.look = Look::Puff;
    mist.startColor = Color::Hex(0xFF8A5C, 0.7f);
    mist.endColor = Color::Hex(0xFFB08F, 0);
    can.pepperSprayVfx = mist;
    can.pepperSpraySfx = AddSound(root, "Hiss", GetGadgetSounds().sprayHiss, 2, 18, true);
}

// The energy drink: a tall can in lime and purple with a lightning bolt.
void SculptDrink(Model& can) {
    can.Cylinder(0.033f, 0.16f, Purple).On(0, 0, 0).Bevel(0.008f).Glossy();
    can.Cylinder(0.028f, 0.01f, Silver).On(0, 0.16f, 0);
    can.Extrude({{0.004f, 0.05f}, {-0.012f, 0}, {0, 0}, {-0.006f, -0.05f}, {0.014f, 0.008f}, {0.002f, 0.008f}}, 0.004f,
                Lime)
        .At(0, 0.085f, 0.033f)
        .Glowing(0.6f);
    can.Box({0.006f, 0.012f, 0.01f}, Silver).At(0, 0.168f, 0.01f);
}

void MakeEnergyDrink(SceneObject& root) {
    static const MeshPtr mesh = Sculpt(SculptDrink);
    auto& item = MakeItem(root, {.mesh = mesh,
                                 .singularNames = {"an energy drink", "a can of liquid lightning"},
                                 .pluralNames = {"energy drinks"},
                                 .stars = 1,
                                 .mass = 0.35f,
                                 .knock = Knock::Metal});
    item.tutorialLeftClickText = "Drink";
    auto& drink = root.Add<SpeedBoostOnLeftClick>();
    drink.heldItem = item;
    // The source starts without a clip; the component gets the gulp separately through `useClip`.
    drink.audioSource = AddSound(root, "Gulp", nullptr, 2, 12);
    drink.useClip = GetGadgetSounds().gulp;
}

// The launcher: a long olive tube with a sight and a grip, the muzzle along +z.
void SculptLauncher(Model& tube) {
    tube.Rod({0, 0.16f, -0.45f}, {0, 0.16f, 0.55f}, 0.06f, Leaf).Bevel(0.01f);
    // Cylinders stand upright until they are turned, so this quarter turn lays the collar along
    // the tube. It spans 0.48 to 0.56 and so covers the tube's end at 0.55.
    tube.Cylinder(0.075f, 0.08f, Charcoal).Rotated(90, 0, 0).At(0, 0.16f, 0.52f);
    tube.Cylinder(0.075f, 0.08f, Charcoal).Rotated(90, 0, 0).At(0, 0.16f, -0.42f);
    tube.Box({0.09f, 0.07f, 0.16f}, Charcoal).At(-0.09f, 0.2f, -0.05f).Bevel(0.01f);
    // The half turn makes the lens face back along -z, towards whoever aims. The sight's rear face
    // is at -0.05 - 0.08 = -0.13, and the lens sits 0.001 behind it so that the two surfaces do
    // not coincide.
    tube.Disc(0.02f, Sky).Rotated(0, 180, 0).At(-0.09f, 0.2f, -0.131f).Glowing();
    tube.Box({0.035f, 0.12f, 0.05f}, Charcoal).At(0, 0.06f, -0.05f).Rotated(12, 0, 0).Bevel(0.01f);
    tube.Box({0.02f, 0.04f, 0.7f}, Yellow).At(0, 0.23f, 0.05f);
}

void SculptMissile(Model& missile) {
    missile.Capsule(0.05f, 0.5f, White).Rotated(90, 0, 0).Glossy();
    missile.Cone(0.05f, 0, 0.12f, Red).Rotated(90, 0, 0).At(0, 0, 0.3f);
    for (const float roll : {0.f, 90.f, 180.f, 270.f})
        missile.Box({0.004f, 0.08f, 0.09f}, Red).At(0, 0.07f, -0.19f).Rotated(Euler(0, 0, roll));
}

const Template& MissileTemplate() {
    static const Template missile("Javelin Missile", [](SceneObject& root) {
        static const MeshPtr mesh = Sculpt(SculptMissile);
        auto& flight = root.Add<BezierMissile>();
        // Off in the template, so a fresh copy does not fly until its flight is switched on.
        flight.SetEnabled(false);
        flight.dynamitePrefab = &DynamiteTemplate();
        SceneObject& model = root.AddChild("Model");
        model.Add<MeshRenderer>(mesh);
        flight.missileModel = model;
        // Starts behind the body and is turned half round, so that the smoke leaves towards -z
        // while the missile heads for +z. It hangs under the model and so goes with whatever
        // happens to `missileModel`.
        ParticleSystem& trail = model.AddChild("Trail", {0, 0, -0.3f}, Euler(0, 180, 0)).Add<ParticleSystem>();
        trail.loop = true;
        // Runs as soon as a copy is active, so nothing has to start the trail.
        trail.playOnEnable = true;
        trail.rate = 80;
        trail.coneDegrees = 8;
        trail.lifetime = {0.8f, 1.4f};
        trail.speed = {0.5f, 1.5f};
        trail.drag = 1;
        trail.size = {0.15f, 0.3f};
        trail.endSize = 4;
        trail.look = Look::Puff;
        trail.startColor = Color::Hex(0xFFE3A0, 0.9f);
        trail.endColor = Color::Hex(0xBFC4C8, 0);
        const GadgetSounds& sounds = GetGadgetSounds();
        flight.launchSfx = AddSound(root, "Rocket", sounds.rocket, 5, 80, true);
        flight.impactSfx = AddSound(root, "Incoming", sounds.incoming, 6, 80);
    });
    return missile;
}

void MakeJavelin(SceneObject& root) {
    static const MeshPtr mesh = Sculpt(SculptLauncher);
    auto& item = MakeItem(root, {.mesh = mesh,
                                 .singularNames = {"a missile launcher", "a slightly illegal javelin"},
                                 .pluralNames = {"missile launchers"},
                                 .stars = 3,
                                 .mass = 6,
                                 .throwSpeed = 6,
                                 .grip = Pose{{0, 0.06f, -0.05f}},
                                 .knock = Knock::Metal});
    item.tutorialLeftClickText = "Fire Missile";
    auto& launcher = root.Add<JavelinInteractable>();
    launcher.heldItem = item;
    launcher.bezierMissilePrefab = &MissileTemplate();
    // At the height of the tube's axis and 0.1 beyond its end, so that the missile does not appear
    // inside the launcher.
    launcher.missileSpawnPoint = root.AddChild("Muzzle", {0, 0.16f, 0.65f});
    // Takes the held item layer out of the mask, so that things carried in the hand do not stop
    // the aiming ray.
    launcher.raycastLayerMask = Layers::Aimable & ~LayerMask::Of(Layers::HeldItem);
}

// A brick of C4: a putty-coloured block wrapped in tape, with a blinking red light and wires.
void SculptBrick(Model& brick) {
    brick.Box({0.16f, 0.05f, 0.1f}, Cream).On(0, 0, 0).Bevel(0.008f);
    // The tape is a little larger than the brick: from -0.001 to 0.053 in height against 0 to
    // 0.05, and 0.002 wider on either side. Equal sizes would make the surfaces flicker through
    // one another.
    for (const float x : {-0.045f, 0.045f}) brick.Box({0.02f, 0.054f, 0.104f}, Charcoal).On(x, -0.001f, 0);
    brick.Box({0.05f, 0.02f, 0.035f}, Ink).On(0, 0.05f, 0).Bevel(0.004f);
    // The wires begin at 0.06, inside the black box that spans 0.05 to 0.07, and end on the
    // brick's top at 0.05, so no loose end shows.
    brick.Tube({{-0.02f, 0.06f, 0.0f}, {-0.05f, 0.075f, 0.02f}, {-0.07f, 0.05f, 0.03f}}, 0.003f, Red).Bevel(0.01f);
    brick.Tube({{0.02f, 0.06f, 0.0f}, {0.05f, 0.075f, -0.02f}, {0.07f, 0.05f, -0.03f}}, 0.003f, Blue).Bevel(0.01f);
}

// A single burst for the C4 charge and the vest. It does the work of fire and smoke in one, as the
// puffs go from pale yellow to a dark colour that is fully transparent.
ParticleSystem& AddC4Blast(SceneObject& center) {
    ParticleSystem& fire = center.AddChild("Blast", {}, Euler(-90, 0, 0)).Add<ParticleSystem>();
    fire.burst = 18;
    fire.look = Look::Puff;
    fire.coneDegrees = 100;
    fire.lifetime = {0.5f, 0.9f};
    fire.speed = {5, 14};
    fire.drag = 6;
    fire.gravity = -8;
    fire.size = {0.6f, 1};
    fire.endSize = 2.6f;
    fire.shrinkShare = 0.5f;
    fire.startColor = Color::Hex(0xFFF1B0);
    fire.endColor = Color::Hex(0x4A4252, 0);
    return fire;
}

void MakeC4Charge(SceneObject& root) {
    static const MeshPtr mesh = Sculpt(SculptBrick);
    auto& charge = MakeItem<C4Charge>(root, {.mesh = mesh,
                                             .singularNames = {"a brick of C4"},
                                             .pluralNames = {"bricks of C4"},
                                             .mass = 0.8f,
                                             .knock = Knock::Soft});
    // One chained assignment that clears both flags, so that a charge can be stored neither in a
    // bag nor on the body.
    charge.canBePutInBags = charge.canPutInButt = false;
    charge.tutorialHoveredInteractText = "Take Back C4";
    charge.visuals = root.FindChild("Model");
    // Made before the blast and its sound, which both hang under it. It lies at 0.03, near the
    // middle of the brick and not on the surface that it sticks to.
    charge.centerOffsetTransform = root.AddChild("Center", {0, 0.03f, 0});
    charge.explosionVfx = AddC4Blast(*charge.centerOffsetTransform);
    charge.explodeSfx = AddSound(*charge.centerOffsetTransform, "Blast", GetGadgetSounds().c4Blast, 14, 220);
    // Replaces the Effects group that AddSound has just set.
    charge.explodeSfx->group = Mixer::Explosions;
    auto& light = AddPart(root, "Light", Sculpt([](Model& lamp) { lamp.Sphere(0.008f, Red).Glowing(); }),
                          {0.015f, 0.072f, 0.01f});
    auto& blink = light.AddChild("Blink").Add<AudioSource>(GetGadgetSounds().c4Beep);
    blink.minDistance = 1;
    // The beep carries 8 at most, against 220 for the blast, so it gives a charge away only to
    // those close by.
    blink.maxDistance = 8;
    root.Add<StickyNetworkTransform>();
}

void SculptDetonator(Model& box) {
    box.Box({0.07f, 0.13f, 0.04f}, Charcoal).On(0, 0, 0).Bevel(0.012f);
    // Turned to face +z and centred at 0.024, so most of the button stands out of the front, which
    // is at 0.02.
    box.Cylinder(0.02f, 0.015f, Red).Rotated(90, 0, 0).At(0, 0.09f, 0.024f).Glossy().Glowing(0.4f);
    box.Box({0.045f, 0.025f, 0.004f}, Lime).At(0, 0.04f, 0.021f).Glowing(0.7f);
    box.Rod({0.025f, 0.13f, 0}, {0.025f, 0.23f, 0}, 0.005f, Steel);
    box.Sphere(0.009f, Red).At(0.025f, 0.235f, 0);
}

void MakeC4Detonator(SceneObject& root) {
    static const MeshPtr mesh = Sculpt(SculptDetonator);
    auto& detonator = MakeItem<C4DetonatorHeldItem>(root, {.mesh = mesh,
                                                           .singularNames = {"a C4 detonator"},
                                                           .pluralNames = {"C4 detonators"},
                                                           .stars = 2,
                                                           .mass = 0.4f,
                                                           .grip = Pose{{0, 0.05f, 0}},
                                                           .knock = Knock::Hard});
    // Its stock lives on it, so a copy out of a bag would come with three charges new.
    detonator.canBePutInBags = detonator.canPutInButt = false;
    // These two hints have to agree with AddGadgetParts, which gives the player's C4 component
    // Attack for placing and Block for detonating.
    detonator.tutorialLeftClickText = "Place C4";
    detonator.tutorialRightClickText = "Detonate";
}

// The shout vest: a tan waistcoat with pouches, a red charge belt and its wires, folded over the arm.
void SculptVest(Model& vest) {
    vest.Box({0.34f, 0.4f, 0.06f}, Sand).On(0, 0, 0).Bevel(0.03f).Taper(0.85f, 1);
    for (const float x : {-0.09f, 0.09f}) {
        vest.Box({0.1f, 0.12f, 0.05f}, Coffee).At(x, 0.14f, 0.045f).Bevel(0.015f);
        // Laid on its side, so that the charge lies across the chest above its pouch.
        vest.Cylinder(0.022f, 0.11f, Red).Rotated(0, 0, 90).At(x, 0.29f, 0.05f).Bevel(0.006f);
    }
    vest.Box({0.36f, 0.05f, 0.07f}, Red).At(0, 0.05f, 0.01f).Bevel(0.01f);
    vest.Box({0.07f, 0.05f, 0.02f}, Ink).At(0, 0.27f, 0.08f).Bevel(0.006f);
    vest.Tube({{-0.03f, 0.3f, 0.09f}, {-0.06f, 0.36f, 0.06f}, {-0.09f, 0.3f, 0.07f}}, 0.004f, Yellow).Bevel(0.02f);
    vest.Tube({{0.03f, 0.3f, 0.09f}, {0.06f, 0.36f, 0.06f}, {0.09f, 0.3f, 0.07f}}, 0.004f, Blue).Bevel(0.02f);
    vest.Sphere(0.008f, Red).At(0.015f, 0.28f, 0.095f).Glowing();
}

// The same vest worn: a padded waistcoat round the trunk, cut for the broadest build so that it fits over any, with a
// row of sticks across the front, a red belt and a blinking light.
void SculptWornVest(Model& vest) {
    using namespace Anatomy;
    // The last number sets how far a layer stands off the body, and the layers grow outward: cloth
    // 0.03, belt 0.045, box 0.05, sticks 0.055 and light 0.07. Keep this order when changing one,
    // or a layer sinks into the one below.
    Band(vest, Round, 0.02f, 0.4f, Sand, 0.03f);
    Band(vest, Round, 0.05f, 0.11f, Red, 0.045f);
    for (const float x : {-0.15f, -0.075f, 0.f, 0.075f, 0.15f})
        vest.Cylinder(0.024f, 0.15f, Red).At(Round.Front(x, 0.19f, 0.055f)).Bevel(0.006f);
    vest.Box({0.1f, 0.06f, 0.03f}, Ink).At(Round.Front(0, 0.32f, 0.05f)).Bevel(0.008f);
    vest.Sphere(0.012f, Red).At(Round.Front(0.025f, 0.33f, 0.07f)).Glowing();
}

void MakeBomberVest(SceneObject& root) {
    static const MeshPtr mesh = Sculpt(SculptVest);
    auto& bomb =
        MakeItem<RemoteExplosiveInteractable>(root, {.mesh = mesh,
                                                     .singularNames = {"an explosive vest", "a very loud vest"},
                                                     .pluralNames = {"explosive vests"},
                                                     .stars = 2,
                                                     .mass = 2,
                                                     .grip = Pose{{0, 0.2f, -0.03f}},
                                                     .knock = Knock::Soft});
    bomb.models = {root.FindChild("Model")};
    // Halfway up the vest, which is 0.4 tall. The blast and both sounds hang under this object, so
    // it has to come before them.
    bomb.centerOffsetTransform = root.AddChild("Center", {0, 0.2f, 0});
    bomb.explosionVfx = AddC4Blast(*bomb.centerOffsetTransform);
    bomb.explodeSfx = AddSound(*bomb.centerOffsetTransform, "Blast", GetGadgetSounds().vestBlast, 14, 220);
    bomb.explodeSfx->group = Mixer::Explosions;
    bomb.earRingSfx = AddSound(*bomb.centerOffsetTransform, "Ringing", GetWeaponSounds().earRing, 2, 12);
    // The ringing goes to the Interface group and not to Effects, as it does for the dynamite.
    bomb.earRingSfx->group = Mixer::Interface;
    // The held item is the explosive itself. This second component on the same root only points to
    // it, so the explosive must be complete first.
    root.Add<BoomVestInteractable>().rei = bomb;
}

// The drone: a flat frame with four arms, a rotor at each end, a camera in its nose along +x and a blinking light.
constexpr float ArmReach = 0.16f;

void SculptDroneFrame(Model& drone) {
    drone.Box({0.18f, 0.05f, 0.11f}, Charcoal).On(0, 0.03f, 0).Bevel(0.015f);
    drone.Box({0.12f, 0.03f, 0.08f}, Red).On(-0.01f, 0.08f, 0).Bevel(0.01f).Glossy();
    for (const float turn : {45.f, 135.f, 225.f, 315.f}) {
        // At 45 degrees the tip lies about 0.113 out along both axes, as 0.16 x 0.707 = 0.113.
        // MakeDrone places its rotors with the same angles and reach, so change both loops
        // together.
        const Vec3 tip = Euler(0, turn, 0) * Vec3(ArmReach, 0, 0);
        drone.Rod({0, 0.05f, 0}, tip + Vec3(0, 0.05f, 0), 0.009f, Charcoal);
        drone.Cylinder(0.016f, 0.03f, Steel).On(tip.x, 0.04f, tip.z);
        // Legs from the floor up to 0.05, so that the drone stands on them and its body stays 0.03
        // clear of the ground.
        drone.Cylinder(0.005f, 0.05f, Charcoal).On(tip.x, 0, tip.z);
    }
    drone.Box({0.04f, 0.035f, 0.04f}, Ink).At(0.1f, 0.05f, 0).Bevel(0.008f);
    // Turned to face +x, where the nose is, and 0.001 in front of the camera's face at 0.12.
    drone.Disc(0.012f, Sky).Rotated(0, 90, 0).At(0.121f, 0.05f, 0).Glowing();
}

void AddRotor(SceneObject& root, GrenadierBase& base, Vec3 at, bool isCcw) {
    // Sculpted once and shared by the four rotors of each drone.
    static const MeshPtr blades = Sculpt([](Model& rotor) {
        rotor.Box({0.13f, 0.004f, 0.018f}, Orange).Bevel(0.002f);
        rotor.Cylinder(0.008f, 0.01f, Steel);
    });
    SceneObject& rotor = root.FindChild("Model")->AddChild("Rotor", at);
    rotor.Add<MeshRenderer>(blades);
    auto& spin = rotor.Add<GrenadierRotor>();
    spin.isCcw = isCcw;
    spin.sfx = AddSound(rotor, "Hum", GetGadgetSounds().rotor, 2, 30, true);
    // The hum is known in two places: the rotor holds its own, and the base gathers those of the
    // four rotors.
    base.audioSources.emplace_back(spin.sfx);
}

void MakeDrone(SceneObject& root) {
    static const MeshPtr frame = Sculpt(SculptDroneFrame);
    auto& item = MakeItem(root, {.mesh = frame,
                                 .singularNames = {"a racing drone", "a kamikaze quadcopter"},
                                 .pluralNames = {"racing drones"},
                                 .stars = 2,
                                 .mass = 5,
                                 // Nose first, so that it sets off the way that its pilot faces.
                                 .grip = Pose{{0, 0.02f, 0}, Euler(0, 90, 0)},
                                 .knock = Knock::Hard});
    item.tutorialLeftClickText = "Launch Drone";
    // It leaves the hand with no throw and no spin.
    item.dropImpulseMultiplier = 0.01f;
    // An empty torque, so that the drone leaves the hand level and its pilot does not begin by
    // fighting a tumble.
    item.relativeTorqueOnThrow = {};
    item.ephemeralRigidbody->inertiaScale = 3;
    item.ephemeralRigidbody->drag = 0.6f;
    item.ephemeralRigidbody->angularDrag = 2;
    // Whoever flies it moves it, and the others follow.
    root.Get<NetworkTransform>()->drivenBy = NetworkTransform::DrivenBy::Owner;
    auto& attitude = root.Add<FpvDynamics>();
    // Off until the base, which gets this component in its list below, has a pilot.
    attitude.SetEnabled(false);

    // All of it, the attitude control included, runs only while it has a pilot.
    auto& base = root.Add<GrenadierBase>();
    base.components = {attitude};
    // The rotors at 135 and 315 degrees, opposite one another, turn counterclockwise, and those at
    // 45 and 225 the other way. Neighbours so turn against each other, as on a real quadcopter,
    // where this cancels the twist on the frame. The exact comparison of floats holds because the
    // angles are whole literals. The height of 0.075 is just above the motors, which end at 0.07.
    for (const float turn : {45.f, 135.f, 225.f, 315.f})
        AddRotor(root, base, Euler(0, turn, 0) * Vec3(ArmReach, 0.075f, 0), turn == 135 || turn == 315);
    SceneObject& lamp =
        AddPart(root, "Light", Sculpt([](Model& light) { light.Sphere(0.01f, Red); }), {-0.08f, 0.09f, 0});
    // The swapper holds a lit and an unlit glass for the lamp and goes between them. It is off
    // here, so a drone that nobody flies does not blink.
    auto& blink = lamp.Add<MaterialSwapper>();
    blink.onMaterial = LampGlass(Red, true);
    blink.offMaterial = LampGlass(Red, false);
    blink.SetEnabled(false);
    base.lightBlink = blink;
    base.SetEnabled(false);

    auto& drone = root.Add<FpvInteractable>();
    drone.dynamitePrefab = &DynamiteTemplate();
    drone.model = root.FindChild("Model");
    drone.grenadierBase = base;
    // The yaw of 90 degrees looks along +x, the way that the nose points, and the pitch of 8 tilts
    // the view slightly down. It sits at the front of the lens, so that the drone's own body stays
    // out of the picture.
    SceneObject& eye = root.AddChild("Camera", {0.12f, 0.06f, 0}, Euler(8, 90, 0));
    eye.Add<VirtualCamera>().priority = 25;
    // Inactive in the template, or each drone lying about would offer its camera as a view. The
    // interactable gets the object to switch it.
    eye.SetActive(false);
    drone.cameraGameObject = eye;
}

// The sliding section starts at 1.3 while the fixed one ends at 1.6, so they overlap by 0.3. The
// sliding one, 3 long, then reaches up to 4.3. The collider for climbing is worked out from these
// numbers too.
constexpr float LadderBase = 1.6f, FlySection = 3, FlyFoot = 1.3f;

/// Two rails with rungs, standing on the origin: the ladder's fixed section, and its sliding one.
void SculptLadderSection(Model& ladder, float height, const Color& rails, bool hasFeet) {
    for (const float x : {-0.22f, 0.22f}) {
        ladder.Box({0.05f, height, 0.06f}, rails).On(x, 0, 0).Bevel(0.015f).Glossy(0.5f);
        if (hasFeet) ladder.Box({0.09f, 0.05f, 0.16f}, Charcoal).On(x, 0, 0).Bevel(0.015f);
    }
    // Rungs stand 0.3 apart and stop short of the rails' ends. The fixed section of 1.6 gets five,
    // from 0.3 to 1.5, and the sliding one of 3 gets nine, up to 2.7. The margin of 0.05 also
    // keeps rounding in the repeated sum from adding a tenth at the very top.
    for (float y = 0.3f; y < height - 0.05f; y += 0.3f) ladder.Rod({-0.22f, y, 0}, {0.22f, y, 0}, 0.018f, Steel);
}

void MakeExtensionLadder(SceneObject& root) {
    static const MeshPtr base = Sculpt([](Model& ladder) {
        SculptLadderSection(ladder, LadderBase, Orange, true);
        // A crossbar whose top is flush with the end of the rails, where the sliding section
        // passes.
        ladder.Box({0.5f, 0.06f, 0.08f}, Charcoal).On(0, LadderBase - 0.06f, 0).Bevel(0.015f);
    });
    static const MeshPtr fly = Sculpt([](Model& ladder) { SculptLadderSection(ladder, FlySection, Yellow, false); });
    auto& item = MakeItem(root, {.mesh = base,
                                 .singularNames = {"an extension ladder"},
                                 .pluralNames = {"extension ladders"},
                                 .stars = 2,
                                 .mass = 7,
                                 .throwSpeed = 4,
                                 .grip = Pose{{0.24f, 0.95f, 0}},
                                 .knock = Knock::Metal});
    // It stands upright wherever it is set down.
    item.ephemeralRigidbody->constraints = AxisLocks::RotationX | AxisLocks::RotationZ;
    item.canPutInButt = false;
    item.tutorialHeldInteractText = "Set Down";
    auto& extension = root.Add<ExtensionLadderInteractable>();
    extension.heldItem = item;
    // Stands 0.05 in front of the fixed section, so that the rails do not run through each other.
    // It is an object of its own with its own model, so it can change while the fixed section, the
    // item's own mesh, stays as it is.
    SceneObject& sliding = root.AddChild("Sliding section", {0, FlyFoot, 0.05f});
    sliding.AddChild("Model").Add<MeshRenderer>(fly);
    extension.scaleGo = sliding;

    // Climbing has an object apart from the root, with its own collider and outline, so that it
    // can be aimed at separately from the item and switched as a whole through
    // `activeWhileExtended`.
    SceneObject& climb = root.AddChild("Climb");
    // Spans from 0.9 to 3.7: the upper end is 3 x 0.8 + 1.3 = 3.7, the height is 3.7 - 0.9 = 2.8
    // and the centre is (3.7 + 0.9) / 2 = 2.3. The size and the centre share these terms, so a
    // change to 0.9 or 0.8 has to be made in both.
    climb.Add<BoxCollider>(Vec3(0.6f, FlySection * 0.8f + FlyFoot - 0.9f, 0.2f),
                           Vec3(0, (FlySection * 0.8f + FlyFoot + 0.9f) / 2, 0));
    AddHoverOutline(climb);
    auto& ladder = climb.Add<LadderInteractable>();
    ladder.isExtensionLadder = true;
    ladder.tutorialHoveredInteractText = "Climb";
    ladder.startTransform = climb.AddChild("Bottom", {0, 0, -0.4f});
    // A child of the sliding section, so that the upper end of the climb follows it; as built, it
    // is at 1.3 + 2 = 3.3. The lower end hangs under the climbing object and stays at the floor.
    ladder.endTransform = sliding.AddChild("Top", {0, 2, -0.4f});
    ladder.wallClippingDetectionLayers = LayerMask::Of(Layers::Fence);
    extension.ladder = ladder;
    extension.activeWhileExtended = {climb};

    const GadgetSounds& sounds = GetGadgetSounds();
    // Extending and retracting play the same ratchet, but from separate sources, so that the
    // component can control them one by one.
    extension.extendSfx = AddSound(root, "Extending", sounds.ratchet, 2, 20);
    extension.retractSfx = AddSound(root, "Retracting", sounds.ratchet, 2, 20);
}

} // namespace

// Like the other accessors below, this makes its template on the first call and then returns the
// same object. Callers may therefore keep its address, as the spawners do.
const Template& SmokeBombTemplate() {
    static const Template bomb("Smoke Bomb", MakeSmokeBomb);
    return bomb;
}

const Template& PepperSprayTemplate() {
    static const Template can("Pepper Spray", MakePepperSpray);
    return can;
}

const Template& EnergyDrinkTemplate() {
    static const Template drink("Energy Drink", MakeEnergyDrink);
    return drink;
}

const Template& JavelinTemplate() {
    static const Template javelin("Javelin", MakeJavelin);
    return javelin;
}

// Gives other files access to the missile, whose own accessor is local to this one because the
// launcher's builder needs it further up.
const Template& JavelinMissileTemplate() {
    return MissileTemplate();
}

const Template& C4ChargeTemplate() {
    static const Template charge("C4", MakeC4Charge);
    return charge;
}

const Template& C4DetonatorTemplate() {
    static const Template detonator("C4 Detonator", MakeC4Detonator);
    return detonator;
}

const Template& BomberVestTemplate() {
    static const Template vest("Bomber Vest", MakeBomberVest);
    return vest;
}

const Template& DroneTemplate() {
    static const Template drone("FPV Drone", MakeDrone);
    return drone;
}

const Template& ExtensionLadderTemplate() {
    static const Template ladder("Extension Ladder", MakeExtensionLadder);
    return ladder;
}

void AddGadgetTemplates(Catalog& catalog) {
    // A list of functions, not of templates: each template is made, if it was not before, when the
    // loop calls its function. A new gadget has to be added here to get into the catalog.
    for (auto* listed : {SmokeBombTemplate, PepperSprayTemplate, EnergyDrinkTemplate, JavelinTemplate, C4ChargeTemplate,
                         C4DetonatorTemplate, ExtensionLadderTemplate, BomberVestTemplate, DroneTemplate})
        catalog.Add(listed());
}

void AddGadgetSpawners(World& world, const TerminalPlan& plan) {
    // Captures the world by reference, which is fine because the lambda is used only within this
    // call.
    const auto spawner = [&world](std::string name, std::span<const Pose> spots, std::vector<SpawnableItem> items) {
        ResettableItemSpawner& added = AddSpawner(world, std::move(name), spots);
        added.spawnableItems = std::move(items);
    };
    spawner("Smugglers' gadgets", plan.stash.gadgetSpots,
            {{&SmokeBombTemplate(), {1, 2}},
             {&EnergyDrinkTemplate(), {1, 2}},
             {&C4DetonatorTemplate(), {1, 1}},
             {&JavelinTemplate(), {1, 1}},
             {&BomberVestTemplate(), {1, 1}},
             {&DroneTemplate(), {1, 1}}});
    // There is a single place for the ladder, so a span of length one is laid over it. It points
    // into the plan and copies nothing.
    spawner("Ladder", {&plan.stash.ladderSpot, 1}, {{&ExtensionLadderTemplate(), {1, 1}}});
    spawner("Officers' gadgets", plan.breakRoom.gadgetSpots, {{&PepperSprayTemplate(), {1, 2}}});
}

void AddGadgetParts(const PlayerParts& player) {
    // Shown on the body while the hand holds the vest, so that others can see who is wired.
    static const MeshPtr wornVest = Sculpt(SculptWornVest);
    // The result is dereferenced without a check, so the player's root must already carry this
    // component when the parts are added.
    auto& skins = *player.root.Get<InteractableSkinApplier>();
    // The casts bring both bodies to one pointer type, which the list needs. The smuggler comes
    // first and the officer second, and `vests` is filled in that order.
    for (const Person* body :
         {static_cast<const Person*>(&player.smuggler), static_cast<const Person*>(&player.officer)}) {
        // Hung on the chest bone, so that the vest follows the body's animation.
        SceneObject& vest = body->bones[Bone::Chest]->AddChild("WornVest");
        vest.Add<MeshRenderer>(wornVest);
        // Hidden from the start; the skin applier gets the object below so that it can show it.
        vest.SetActive(false);
        skins.vests.emplace_back(vest);
    }
    // Placing and detonating belong to the player and not to the detonator, so this component goes
    // on the player's root. It gets the actions and the charge's template by address.
    auto& placer = player.root.Add<C4Spawner>();
    placer.placeC4Action = &Actions::Attack;
    placer.detonateC4Action = &Actions::Block;
    placer.c4Prefab = &C4ChargeTemplate();
    placer.placementMask = Layers::Aimable;
}

} // namespace Roviraz
