#include "content/levels/ways_around.hpp"

#include "content/levels/match_fixtures.hpp"
#include "content/levels/scenery/signs.hpp"
#include "content/levels/terminal_plan.hpp"
#include "content/meshes/palette.hpp"
#include "content/sounds/facility_sounds.hpp"
#include "content/templates/facility_items.hpp"
#include "content/templates/item.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/core/template.hpp"
#include "engine/core/world.hpp"
#include "engine/navigation/nav_mesh_obstacle.hpp"
#include "engine/physics/collider.hpp"
#include "engine/physics/rigidbody.hpp"
#include "engine/render/mesh_renderer.hpp"
#include "facilities/escalator_builder.hpp"
#include "facilities/escalator_mover.hpp"
#include "facilities/ladder_interactable.hpp"
#include "facilities/trashcan_interactable.hpp"
#include "facilities/vent_interactable.hpp"
#include "helpers/layers.hpp"
#include "player/interaction/resettable_item_spawner.hpp"
#include "replication/network_transform.hpp"
#include "ui/networked_audio_source.hpp"

#include <map>

namespace Roviraz {
namespace {

using namespace Palette;

/// From the foot of a ladder to the face of the deck behind it; the climber's line keeps this far from the wall.
constexpr float LadderStandOff = 0.5f;
/// How far onto the deck a climber steps off the top.
constexpr float StepOnto = 0.6f;
constexpr float RungSpacing = 0.3f;

/// Two rails against the deck's face with rungs between them, and hoops that lean over the edge to hold on to.
void SculptLadder(Model& ladder, float height, bool officersOnly) {
    const float rails = -LadderStandOff + 0.18f, top = height + 1.05f;
    const Color& hoops = officersOnly ? Navy : Yellow;
    for (const float x : {-0.27f, 0.27f}) {
        ladder.Box({0.06f, top, 0.08f}, Silver).On(x, 0, rails).Bevel(0.02f).Glossy(0.6f);
        ladder.Box({0.08f, 0.04f, 0.22f}, Steel).At(x, height - 0.2f, rails - 0.1f);
        ladder
            .Tube({{x, height, rails},
                   {x, top - 0.1f, rails + 0.05f},
                   {x, top, rails - 0.25f},
                   {x, height + 0.02f, -LadderStandOff - 0.35f}},
                  0.035f, hoops)
            .Glossy();
    }
    for (float y = RungSpacing; y < height + 0.1f; y += RungSpacing)
        ladder.Rod({-0.27f, y, rails}, {0.27f, y, rails}, 0.022f, Steel).Glossy(0.5f);
    for (const float x : {-0.36f, 0.36f}) ladder.Box({0.14f, 0.04f, 0.1f}, Charcoal).On(x, 0, rails);
    if (officersOnly) ladder.Add(Signboard("STAFF ONLY", {0.62f, 0.2f}, Navy, White)).At(0, 1.7f, rails + 0.06f);
}

const MeshPtr& LadderMesh(float height, bool officersOnly) {
    static std::map<std::pair<float, bool>, MeshPtr> meshes;
    MeshPtr& mesh = meshes[{height, officersOnly}];
    if (!mesh) mesh = Sculpt([&](Model& ladder) { SculptLadder(ladder, height, officersOnly); });
    return mesh;
}

void AddLadder(World& world, const TerminalPlan::Ladder& place, float height) {
    SceneObject& root =
        world.Create(place.officersOnly ? "Officers' ladder" : "Ladder", place.foot.position, place.foot.rotation);
    // It can be pointed at, but nobody walks into it.
    root.SetLayer(Layers::Hotspot);
    root.Add<MeshRenderer>(LadderMesh(height, place.officersOnly));
    root.Add<BoxCollider>(Vec3(0.8f, height + 1, 0.5f), Vec3(0, (height + 1) / 2, -0.25f));
    AddHoverOutline(root);
    auto& ladder = root.Add<LadderInteractable>();
    ladder.tutorialHoveredInteractText = "Climb";
    ladder.isCopOnlyLadder = place.officersOnly;
    ladder.startTransform = root.AddChild("Bottom");
    ladder.endTransform = root.AddChild("Top", {0, height + 0.02f, -LadderStandOff - StepOnto});
    // Floors and walls share a layer, so only fences push a climber off.
    ladder.wallClippingDetectionLayers = LayerMask::Of(Layers::Fence);
}

using Escalator = TerminalPlan::Escalator;

/// Metres a second, a little slower than a walk: quicker than the stairs for one who stands, slower for one who walks
/// on.
constexpr float StepSpeed = 1.5f;
constexpr float TreadWidth = Escalator::Width - 0.3f;
constexpr float SideWall = 0.1f;
constexpr float BalustradeHeight = 0.95f;

/// A tread with its riser hanging from the back edge, down to the step below.
const Template& EscalatorStepTemplate() {
    static const Template step("Escalator step", [](SceneObject& root) {
        static const MeshPtr mesh = Sculpt([](Model& tread) {
            tread.Box({TreadWidth, 0.04f, 0.26f}, Steel).At(0, -0.02f, 0).Glossy(0.4f);
            tread.Box({TreadWidth, 0.15f, 0.03f}, Slate).At(0, -0.1f, -0.13f);
            for (const float x : {-1.f, 1.f})
                tread.Box({0.04f, 0.045f, 0.26f}, Yellow).At(x * (TreadWidth / 2 - 0.02f), -0.015f, 0);
        });
        root.Add<MeshRenderer>(mesh);
    });
    return step;
}

/// The sides and the comb plates of an escalator that climbs `length` metres along its +z to a deck `rise` high.
void SculptEscalator(Model& escalator, float rise, float run) {
    const float length = std::hypot(rise, run);
    const Quat slope = Euler(-30, 0, 0);
    const Vec3 middle{0, rise / 2, run / 2};
    for (const float x : {-1.f, 1.f}) {
        const float side = x * (Escalator::Width - SideWall) / 2;
        Model wall;
        wall.Box({SideWall, 0.55f, length + 0.9f}, Silver).At(0, -0.3f, 0).Bevel(0.03f).Glossy(0.5f);
        wall.Box({0.03f, BalustradeHeight - 0.1f, length + 0.6f}, Glass.WithAlpha(0.3f)).At(0, 0.45f, 0);
        wall.Box({0.09f, 0.07f, length + 0.8f}, Ink).At(0, BalustradeHeight, 0).Bevel(0.03f).Glossy();
        escalator.Add(std::move(wall)).At(middle + Vec3(side, 0, 0)).Rotated(slope);
        for (const float z : {-0.5f, run + 0.5f})
            escalator.Box({SideWall, BalustradeHeight, 0.6f}, Silver)
                .On(side, z < 0 ? 0 : rise, z)
                .Bevel(0.05f)
                .Glossy(0.5f);
    }
    escalator.Block({-TreadWidth / 2, 0, -0.8f}, {TreadWidth / 2, 0.02f, 0}, Charcoal);
    escalator.Block({-TreadWidth / 2, rise, run}, {TreadWidth / 2, rise + 0.02f, run + 0.8f}, Charcoal);
    escalator.Extrude({{0, -0.5f}, {run, rise - 0.5f}, {run, rise - 0.05f}, {0, -0.05f}}, TreadWidth, Slate)
        .Rotated(0, -90, 0)
        .At(TreadWidth / 2, 0, 0);
}

/// Carries along its own z, one way or the other.
void AddMover(SceneObject& parent, Vec3 middle, float length, float way) {
    SceneObject& trigger = parent.AddChild("Mover", middle);
    trigger.Add<BoxCollider>(Vec3(TreadWidth, 1.2f, length), Vec3(0, 0.6f, 0)).SetTrigger(true);
    auto& mover = trigger.Add<EscalatorMover>();
    mover.moveDirection = {0, 0, way};
    mover.speed = StepSpeed;
    // Each peer carries its own player; the others' come in their poses.
    mover.affectedLayers = LayerMask::Of(Layers::LocalPlayer, Layers::FreeItem, Layers::Prop);
}

void AddEscalator(World& world, const Escalator& place, float rise) {
    const float run = rise * Escalator::Slope, length = std::hypot(rise, run);
    SceneObject& root =
        world.Create(place.goingUp ? "Escalator up" : "Escalator down", place.foot.position, place.foot.rotation);
    static std::map<float, MeshPtr> meshes;
    MeshPtr& mesh = meshes[rise];
    if (!mesh) mesh = Sculpt([&](Model& escalator) { SculptEscalator(escalator, rise, run); });
    root.Add<MeshRenderer>(mesh);
    const Vec3 middle{0, rise / 2, run / 2};
    const Quat slope = Euler(-30, 0, 0);
    SceneObject& ramp = root.AddChild("Ramp", middle, slope);
    ramp.Add<BoxCollider>(Vec3(Escalator::Width, 0.2f, length), Vec3(0, -0.1f, 0));
    for (const float x : {-1.f, 1.f})
        ramp.Add<BoxCollider>(Vec3(SideWall, 1.2f, length), Vec3(x * (Escalator::Width - SideWall) / 2, 0.5f, 0));
    root.Add<BoxCollider>(Vec3(Escalator::Width, 0.2f, Escalator::Landing + 0.1f),
                          Vec3(0, rise - 0.1f, run + Escalator::Landing / 2));

    const float way = place.goingUp ? 1.f : -1.f;
    AddMover(ramp, {0, 0, 0}, length + 0.3f, way);
    // The steps level out at either end, so that a rider is carried over each lip and not into it.
    for (const Vec3& landing : {Vec3(0, rise, run + 0.3f), Vec3(0, 0, -0.3f)})
        AddMover(root.AddChild("Landing", landing), {0, 0, 0}, 1.2f, way);

    auto& steps = root.Add<EscalatorBuilder>();
    steps.debugLogs = false;
    steps.startPoint = root.AddChild("Foot");
    steps.endPoint = root.AddChild("Head", {0, rise, run});
    steps.parent = root.AddChild("Steps");
    steps.stairTemplate = &EscalatorStepTemplate();
    steps.moveSpeed = StepSpeed;
    steps.goingUp = place.goingUp;

    auto& hum = root.AddChild("Motor", middle).Add<AudioSource>(GetFacilitySounds().escalatorHum, 0.5f);
    hum.loop = hum.playOnEnable = true;
    hum.maxDistance = 14;
}

/// A round bin with a swing lid and a sticker that says what it is for.
void SculptTrashCan(Model& bin) {
    bin.Lathe({{0, 0}, {0.26f, 0}, {0.3f, 0.82f}, {0.31f, 0.86f}, {0, 0.86f}}, Teal).Facets(20).Glossy(0.4f);
    bin.Cylinder(0.33f, 0.06f, Silver).On(0, 0.86f, 0).Glossy();
    bin.Dome(0.33f, Teal.Scaled(0.85f), 70).At(0, 0.92f, 0).Glossy(0.5f);
    bin.Box({0.34f, 0.08f, 0.06f}, Ink).At(0, 1.02f, 0.2f);
    bin.Box({0.36f, 0.2f, 0.01f}, Yellow).At(0, 0.6f, 0.3f).Rotated(-3, 0, 0);
    Words(bin, "TRASH", 0.09f, Ink, 0.3f).At(0, 0.6f, 0.312f).Rotated(-3, 0, 0);
}

void AddTrashCan(World& world, const Pose& place) {
    static const MeshPtr mesh = Sculpt(SculptTrashCan);
    SceneObject& bin = AddFixture(world, "Trash can", place, mesh);
    AddHoverOutline(bin);
    bin.Add<TrashcanInteractable>().tutorialHoveredInteractText = "Throw Away";
    auto& source = bin.Add<AudioSource>();
    source.maxDistance = 18;
    auto& audio = bin.Add<NetworkedAudioSource>();
    audio.audioSource = source;
    audio.clips = {GetFacilitySounds().trash};
}

/// A louvred steel grille with a handle, which lies across the cover's own x.
void SculptVentCover(Model& cover, Vec2 size) {
    cover.Box({0.06f, size.y, size.x}, Steel).At(0, size.y / 2, 0).Bevel(0.02f).Glossy(0.6f);
    for (float y = 0.2f; y < size.y - 0.1f; y += 0.16f)
        cover.Box({0.05f, 0.05f, size.x - 0.16f}, Slate).At(0.035f, y, 0).Rotated(0, 0, 30);
    for (const float z : {-1.f, 1.f})
        cover.Cylinder(0.025f, 0.04f, Silver).At(0.06f, size.y - 0.12f, z * (size.x / 2 - 0.1f)).Rotated(0, 0, 90);
    cover.Box({0.03f, 0.1f, 0.5f}, Yellow).At(0.05f, 1.05f, 0);
}

void AddVent(World& world, const TerminalPlan::Opening& vent) {
    // Travellers keep to their side whether or not the cover is on.
    world.Create("Vent", vent.pose.position, vent.pose.rotation)
        .Add<NavMeshObstacle>(Vec3(vent.size.x + 0.2f, vent.size.y, 0.8f), Vec3(0, vent.size.y / 2, 0));

    static std::map<std::pair<float, float>, MeshPtr> meshes;
    MeshPtr& mesh = meshes[{vent.size.x, vent.size.y}];
    if (!mesh) mesh = Sculpt([&](Model& cover) { SculptVentCover(cover, vent.size - Vec2(0.04f)); });
    // Its -x points airside, where a kick from the landside sends it.
    SceneObject& cover = world.Create("Vent cover", vent.pose.position + vent.pose.rotation * Vec3(0, 0.02f, -0.08f),
                                      vent.pose.rotation * Euler(0, 90, 0));
    cover.SetLayer(Layers::Prop);
    cover.Add<MeshRenderer>(mesh);
    cover.Add<BoxCollider>(Vec3(0.08f, vent.size.y - 0.06f, vent.size.x - 0.06f), Vec3(0, vent.size.y / 2, 0));
    auto& body = cover.Add<Rigidbody>(BodySettings{.mass = 12, .angularDrag = 0.5f});
    body.SetKinematic(true);
    cover.Add<NetworkTransform>().syncScale = true;
    AddImpactSound(cover, Knock::Metal);
    AddHoverOutline(cover);
    auto& grille = cover.Add<VentInteractable>();
    grille.tutorialHoveredInteractText = "Kick Off";
    auto& source = cover.Add<AudioSource>();
    source.maxDistance = 25;
    auto& audio = cover.Add<NetworkedAudioSource>();
    audio.audioSource = source;
    audio.clips = {GetFacilitySounds().ventKick};
}

/// A pair of cones to either side of the officers' spawn, for an officer to wear at the hip. They stand a little
/// behind it, clear of the way past the equipment tables' ends.
void AddTrafficCones(World& world, const TerminalPlan& plan) {
    const std::vector<Pose> spots{Offset(plan.copSpawn, {2.6f, 0, -0.6f}), Offset(plan.copSpawn, {-2.6f, 0, -0.6f})};
    auto& cones = AddSpawner(world, "Traffic cones", spots);
    cones.spawnableItems = {{&TrafficConeTemplate(), {1, 1}}};
}

} // namespace

void AddWaysAround(World& world, const TerminalPlan& plan) {
    AddTrafficCones(world, plan);
    for (const TerminalPlan::Opening& vent : plan.attractions.vents) AddVent(world, vent);
    for (const Pose& bin : plan.attractions.trashCans) AddTrashCan(world, bin);
    AddLift(world, plan);
    AddSegway(world, plan.attractions.segway);
    const float deck = plan.attractions.mezzanine.max.y;
    for (const TerminalPlan::Ladder& ladder : plan.attractions.ladders) AddLadder(world, ladder, deck);
    for (const Escalator& escalator : plan.attractions.escalators) AddEscalator(world, escalator, deck);
}

} // namespace Roviraz
