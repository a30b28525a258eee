/*
 * Builds the screening lanes, each with a gate to walk through, a conveyor belt under a hood, and
 * a loading end where bags are put down. At the gate, a sensor of two triggers feeds a detector,
 * which reports to a verdict screen. Colliders are written out separately from the meshes but use
 * the same measurements, so a change to one usually needs the same change to the other. Objects
 * are placed by position alone, without the lane's rotation, so people and bags pass along z.
 */
#include "content/levels/scenery/signs.hpp"
#include "content/levels/screening.hpp"
#include "content/levels/terminal_plan.hpp"
#include "content/sounds/screening_sounds.hpp"
#include "content/templates/item.hpp"
#include "contraband/screening/contraband_detector.hpp"
#include "contraband/screening/contraband_screen.hpp"
#include "contraband/screening/conveyor_interactable.hpp"
#include "contraband/screening/conveyor_mover.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/physics/collider.hpp"
#include "engine/physics/rigidbody.hpp"
#include "engine/render/mesh_renderer.hpp"
#include "engine/render/texture.hpp"
#include "engine/widgets/text/lettering.hpp"
#include "helpers/layers.hpp"
#include "ui/fx/material_offset_scroller.hpp"

namespace Roviraz {
namespace {

using namespace Palette;
using Lane = TerminalPlan::Lane;

// Both terminals have the same lanes, so their meshes are made once, from the first lane that asks.

constexpr Vec3 PillarSize{0.42f, 3.1f, 1};
// Both screen sizes and the texture of 160 by 96 have the same 5:3 shape, so one picture fits all
// of them undistorted.
constexpr Vec2 ScreenSize{1.3f, 0.78f};
constexpr Vec2 HeaderScreenSize{0.8f, 0.48f};
constexpr float HeaderHeight = 3.35f;
constexpr float RailHeight = 0.14f;
constexpr float HoodLength = 2.6f;
/// Metres of belt from one chevron to the next.
constexpr float TreadLength = 0.6f;

void AddStatic(SceneObject& parent, const MeshPtr& mesh) {
    parent.AddChild("Model").Add<MeshRenderer>(mesh).isStatic = true;
}

Material Verdict(const char* word, Color ground, Color ink, std::vector<std::vector<Vec2>> strokes) {
    // Image coordinates run downward, so the word at y = 79 stands below the sign. The strokes
    // must stay out of the corner: the strips on the pillars show a patch of it, about pixels 3 to
    // 6 across and 2 to 4 down, and need the plain ground colour there.
    const auto paint = [=](Image& image) {
        image.Fill(ground);
        // Only the first two points of a stroke are used, so a bent line such as the tick takes
        // two strokes.
        for (const std::vector<Vec2>& stroke : strokes) image.Line(stroke[0], stroke[1], 11, ink);
        PaintText(image, word, {80, 79}, {.size = 24, .color = ink});
    };
    return {.texture = PaintTexture(std::string("Gate ") + word, 160, 96, paint), .unlit = true};
}

float PillarX(const Lane& lane) {
    // The centre of the pillar at +x. The pillars reach 0.02 into the opening on each side: for a
    // gate 1.2 wide the centre is at 0.79 and the inner face at 0.58. Mesh and colliders both rely
    // on this.
    return lane.gate.size.x / 2 + PillarSize.x / 2 - 0.02f;
}

Vec3 ScreenPlace(const Lane& lane) {
    // This turns the screen's place into an offset from the gate, where both meshes have their
    // origin. A plain subtraction is enough because the gate objects are not rotated.
    return lane.screen.position - lane.gate.pose.position;
}

void SculptArch(Model& arch, const Lane& lane) {
    arch.Box(PillarSize, Silver).On(PillarX(lane), 0, 0).Bevel(0.07f).Glossy(0.5f).Mirrored();
    arch.Box({PillarSize.x + 0.06f, 0.3f, PillarSize.z + 0.06f}, Charcoal)
        .On(PillarX(lane), 0, 0)
        .Bevel(0.04f)
        .Mirrored();
    arch.Box({PillarSize.x + 0.02f, 2.1f, 0.5f}, Slate).On(PillarX(lane), 0.6f, 0).Bevel(0.02f).Mirrored();
    // The header spans both pillars and sinks 0.1 into their tops, from 3.0 to 3.7 against a
    // pillar height of 3.1, so no gap shows.
    arch.Box({2 * PillarX(lane) + PillarSize.x + 0.1f, 0.7f, PillarSize.z + 0.08f}, Charcoal)
        .At(0, HeaderHeight, 0)
        .Bevel(0.1f);
    arch.Box({2 * PillarX(lane), 0.02f, PillarSize.z}, Charcoal).On(0, 0, 0);
    // The casing's face ends 0.01 behind the screen panel, which belongs to the other mesh.
    arch.Box({ScreenSize + 0.14f, 0.16f}, Ink).At(ScreenPlace(lane) - Vec3(0, 0, 0.09f)).Bevel(0.04f);
}

/// The screens, and the strips down the pillars, which show only the picture's corner.
void SculptVerdictLights(Model& lights, const Lane& lane) {
    // All the lit faces are in one mesh, apart from the arch, so a single change of material
    // switches every screen and strip at once.
    lights.Panel(ScreenSize, White).At(ScreenPlace(lane)).Rotated(0, 180, 0).Essential();
    for (const float side : {1.f, -1.f}) {
        const Quat facing = Euler(0, 90 + 90 * side, 0);
        // Half the header's depth is 0.54, so this puts its screens 0.005 in front of it. The
        // strips are moved back by 0.04 to clear the shallower pillars by the same amount.
        const float z = side * (PillarSize.z / 2 + 0.045f);
        lights.Panel(HeaderScreenSize, White).At(0, HeaderHeight, z).Rotated(facing).Essential();
        lights.Panel({0.16f, 2.4f}, White, {0.02f, 0.02f}, {0.04f, 0.04f})
            .At(PillarX(lane), 1.65f, z - side * 0.04f)
            .Rotated(facing)
            .Mirrored()
            .Essential();
    }
}

ContrabandScreen& AddVerdictScreen(World& world, const Lane& lane) {
    static const MeshPtr mesh = Sculpt([&](Model& lights) { SculptVerdictLights(lights, lane); });
    static const Material idle =
        Verdict("NEXT", Ink, Sky, {{{80, 54}, {80, 16}}, {{64, 31}, {80, 15}}, {{96, 31}, {80, 15}}});
    static const Material stop = Verdict("STOP!", Red, White, {{{61, 15}, {99, 53}}, {{99, 15}, {61, 53}}});
    static const Material clear = Verdict("CLEAR", Green, White, {{{56, 36}, {73, 53}}, {{73, 53}, {105, 15}}});

    // The object stands at the gate, not at the screen, because the mesh already contains the
    // screen's offset.
    SceneObject& object = world.Create("Gate screen " + lane.name, lane.gate.pose.position);
    object.Add<AudioSource>().minDistance = 5;
    auto& screen = object.Add<ContrabandScreen>();
    screen.targetRenderer = object.Add<MeshRenderer>(mesh);
    screen.targetRenderer->shadowMode = ShadowMode::Off;
    // The black material is the waiting state, and shows an arrow and NEXT rather than a blank
    // screen.
    screen.blackMaterial = idle;
    screen.redMaterial = stop;
    screen.greenMaterial = clear;
    screen.errorSound = GetScreeningSounds().gateAlarm;
    screen.dingSound = GetScreeningSounds().gateDing;
    // Or contraband could simply be thrown through.
    screen.destroyContrabandOnDetect = screen.affectGameManager = true;
    return screen;
}

void AddWalkThroughGate(World& world, const Lane& lane) {
    static const MeshPtr mesh = Sculpt([&](Model& arch) { SculptArch(arch, lane); });
    SceneObject& arch = world.Create("Gate " + lane.name, lane.gate.pose.position);
    AddStatic(arch, mesh);
    // Only the pillars are solid. The header above them has no collider.
    for (const float side : {-1.f, 1.f})
        arch.Add<BoxCollider>(PillarSize, Vec3(side * PillarX(lane), PillarSize.y / 2, 0));

    // Its body gathers the two triggers. Neither sees a carried bag, whose verdict would use up its carrier's turn.
    SceneObject& sensor = world.Create("Gate sensor " + lane.name, lane.gate.pose.position);
    // A kinematic body stays where it is put: neither gravity nor a collision moves it.
    sensor.Add<Rigidbody>().SetKinematic(true);
    sensor.Add<ContrabandDetector>().screen = AddVerdictScreen(world, lane);
    for (const int layer : {Layers::PeopleSensor, Layers::ItemSensor}) {
        SceneObject& trigger = sensor.AddChild("Trigger", Axis::Up * lane.gate.size.y / 2.f);
        trigger.SetLayer(layer);
        // The trigger is 0.2 narrower than the opening at each side, so someone who brushes past
        // the outside of a pillar is not sensed. A gate 1.2 wide gets a trigger of 0.8, as high as
        // the gate and 0.4 deep.
        trigger.Add<BoxCollider>(Vec3(lane.gate.size.x - 0.4f, lane.gate.size.y, 0.4f)).SetTrigger(true);
    }
}

void SculptHood(Model& belt, const Lane& lane) {
    const Vec2 opening = lane.hatch.size;
    // The sides and the roof of the hood have matching colliders in AddBelt, which repeat these
    // numbers.
    belt.Box({0.2f, opening.y, HoodLength}, Cream).On(opening.x / 2 + 0.08f, 0, 0).Bevel(0.04f).Mirrored();
    belt.Box({opening.x + 0.44f, 0.5f, HoodLength + 0.06f}, Cream).On(0, opening.y - 0.02f, 0).Bevel(0.1f).Glossy(0.5f);
    belt.Box({opening.x + 0.4f, 0.14f, HoodLength - 0.3f}, Blue).On(0, opening.y - 0.14f, 0).NearOnly();
    for (const float side : {1.f, -1.f}) {
        const float z = side * (HoodLength / 2 + 0.035f);
        Words(belt, "X-RAY", 0.22f, Navy).At(0, opening.y + 0.23f, z).Rotated(0, 90 - 90 * side, 0);
        belt.Dome(0.09f, Orange).At(0.7f, opening.y + 0.48f, z * 0.8f).Glowing();
        // Seven flaps, 0.235 apart and 0.215 wide, leave slits of 0.02. The remainder is -1 for
        // negative odd numbers, which still counts as true, so the colours alternate across the
        // middle. The flaps have no colliders, and bags pass through them.
        for (int flap = -3; flap <= 3; ++flap)
            belt.Box({0.215f, 0.86f, 0.015f}, flap % 2 ? Ink : Charcoal)
                .At(0.235f * float(flap), opening.y - 0.45f, z * 0.94f);
    }
}

void SculptBeltFrame(Model& belt, const Lane& lane) {
    const Vec3 size = lane.belt.Size();
    // The frame's top is 0.02 below the belt's surface, which leaves the tread visible above it.
    belt.Box({size.x - 0.1f, size.y - 0.02f, size.z}, Slate).On(0, 0, 0).Bevel(0.04f);
    belt.Box({0.1f, 0.3f, size.z + 0.1f}, Silver)
        .On(size.x / 2, size.y + RailHeight - 0.3f, 0)
        .Bevel(0.04f)
        .Glossy()
        .Mirrored();
    // The ribs start 0.6 from the near end and follow every 1.8. A belt 5 long has them at -1.9,
    // -0.1 and 1.7.
    for (float z = 0.6f - size.z / 2; z < size.z / 2; z += 1.8f)
        belt.Box({size.x + 0.06f, size.y - 0.1f, 0.14f}, Steel).On(0, 0, z);
    SculptHood(belt, lane);
}

void SculptLoadingEnd(Model& end, const Lane& lane) {
    const Vec3 size = lane.belt.Size();
    end.Box({size.x + 0.16f, size.y + 0.3f, 0.16f}, Yellow).On(0, 0, -0.08f).Bevel(0.05f).Glossy(0.5f);
    // The words face -z, toward whoever walks up to the near end, and are limited in width so that
    // they fit the belt.
    Words(end, "BAGS HERE", 0.17f, Ink, size.x - 0.1f).At(0, size.y - 0.02f, -0.165f).Rotated(0, 180, 0);
    end.Box({0.12f, 0.05f, 1.9f}, Yellow).On(size.x / 2, size.y + RailHeight - 0.02f, 0.95f).Bevel(0.02f).Mirrored();
}

void AddTread(SceneObject& surface, const Lane& lane) {
    static const MeshPtr mesh = Sculpt([&](Model& tread) {
        const auto paint = [](Image& image) {
            image.Fill(Charcoal);
            for (const float x : {14.f, 50.f}) image.Line({x, 22}, {32, 10}, 3, Slate);
        };
        const Vec3 size = lane.belt.Size();
        // The texture repeats once for every TreadLength of belt, so a belt 6 long shows 10
        // chevrons.
        tread.Panel({size.x - 0.08f, size.z}, White, {0, 0}, {1, size.z / TreadLength})
            .At(0, size.y, 0)
            .Rotated(90, 0, 0)
            .Textured(PaintTexture("Belt tread", 64, 32, paint, {.repeat = true}));
    });
    SceneObject& tread = surface.AddChild("Tread");
    tread.Add<MeshRenderer>(mesh).shadowMode = ShadowMode::Off;
    // Dividing by TreadLength turns the belt's speed into textures per second, so the chevrons
    // keep pace with the bags: a speed of 1.2 scrolls 2 textures a second. The speed is read once,
    // here, and the surface must already have its ConveyorMover.
    tread.Add<MaterialOffsetScroller>().offsetSpeed = {0, surface.Get<ConveyorMover>()->conveyorSpeed / TreadLength};
}

void AddBelt(World& world, const Lane& lane) {
    static const MeshPtr mesh = Sculpt([&](Model& belt) { SculptBeltFrame(belt, lane); });
    const Vec3 size = lane.belt.Size();
    SceneObject& frame = world.Create("Belt frame", Flat(lane.belt.Center()));
    AddStatic(frame, mesh);
    const Vec2 hatch = lane.hatch.size;
    for (const float side : {-1.f, 1.f}) {
        // These colliders rise to the top of the rails, RailHeight above the belt, and so keep
        // bags from sliding off sideways.
        frame.Add<BoxCollider>(Vec3(0.1f, size.y + RailHeight, size.z),
                               Vec3(side * size.x / 2, (size.y + RailHeight) / 2, 0));
        frame.Add<BoxCollider>(Vec3(0.2f, hatch.y, HoodLength), Vec3(side * (hatch.x / 2 + 0.08f), hatch.y / 2, 0));
    }
    frame.Add<BoxCollider>(Vec3(hatch.x + 0.44f, 0.5f, HoodLength), Vec3(0, hatch.y + 0.25f, 0));

    // The moving surface is a child of its own, so that the mover sits with the belt's collider
    // alone and not with the rails and hood. It is 0.1 narrower than the belt, which makes it meet
    // the inner faces of the rails exactly.
    SceneObject& surface = frame.AddChild("Surface");
    surface.Add<BoxCollider>(size - Vec3(0.1f, 0, 0), Axis::Up * size.y / 2.f);
    surface.Add<ConveyorMover>();
    AddTread(surface, lane);
    auto& hum = surface.Add<AudioSource>(GetScreeningSounds().beltHum, 0.6f);
    hum.loop = hum.playOnEnable = true;
    hum.maxDistance = 14;
}

void AddLoadingEnd(World& world, const Lane& lane) {
    static const MeshPtr mesh = Sculpt([&](Model& end) { SculptLoadingEnd(end, lane); });
    const Vec3 size = lane.belt.Size();
    // The origin is on the floor at the belt's near end, so +z in this object runs along the belt.
    SceneObject& end = world.Create("Belt " + lane.name, {lane.belt.Center().x, 0, lane.belt.min.z});
    end.SetLayer(Layers::Hotspot);
    end.Add<MeshRenderer>(mesh);
    // The box is larger than what is drawn, and so easier to point at. It reaches from 0.2 in
    // front of the belt to 2.0 along it, and 0.2 above its surface.
    end.Add<BoxCollider>(Vec3(size.x + 0.3f, size.y + 0.2f, 2.2f), Vec3(0, (size.y + 0.2f) / 2, 0.9f));
    AddHoverOutline(end);
    auto& belt = end.Add<ConveyorInteractable>();
    belt.tutorialHoveredInteractText = "Place On Belt";
    // The plan gives this point in world coordinates. Subtracting the position makes it local,
    // which holds only while this object is neither rotated nor scaled.
    belt.placePoint = end.AddChild("Place point", lane.placePoint - end.Position());
}

} // namespace

void AddScreeningLanes(World& world, const TerminalPlan& plan) {
    // Lanes share only their meshes, materials and sounds. As the first one fixes the shape of the
    // meshes, a lane of another size would get colliders that do not match what is drawn.
    for (const Lane& lane : plan.lanes) {
        AddWalkThroughGate(world, lane);
        AddBelt(world, lane);
        AddLoadingEnd(world, lane);
    }
}

} // namespace Roviraz
