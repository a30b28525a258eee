/*
 * Furnishes the officers' side of the terminal from the plan: the lockdown button with its
 * shutters, the break room door with its keypads, the booking desk with its lamp, and the dog
 * kennel. Shutters and break room door share one mechanism: AddLiftingDoor makes a door with a
 * moving part, and AddPanel hangs a blocking panel on that part for each opening. Controls then
 * receive a reference to the door they work. Meshes made here are sculpted once, on first use, and
 * shared by later calls.
 */
#include "content/levels/match_fixtures.hpp"

#include "content/levels/scenery/signs.hpp"
#include "content/levels/terminal_plan.hpp"
#include "content/meshes/palette.hpp"
#include "content/sounds/match_sounds.hpp"
#include "content/sounds/mixer_groups.hpp"
#include "content/templates/item.hpp"
#include "content/templates/match_items.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/navigation/nav_mesh_obstacle.hpp"
#include "engine/physics/collider.hpp"
#include "engine/render/mesh.hpp"
#include "facilities/break_room_controls_interactable.hpp"
#include "facilities/break_room_door.hpp"
#include "match/jail_interactable_fix.hpp"
#include "match/lockdown_button_interactable.hpp"
#include "match/lockdown_button_visual.hpp"

namespace Roviraz {
namespace {

using namespace Palette;

/// Every lifting door is this size, and is scaled to its opening.
constexpr Vec2 PanelSize{2.6f, 3};

// Seven bars at 0.36 spacing reach x 1.08 + 0.16 = 1.24, inside the panel's half width of 1.3.
// Their extra 0.01 of depth keeps their faces from coinciding with the yellow.
void AddHazardStripe(Model& model, float y, float depth) {
    model.Box({PanelSize.x, 0.26f, depth}, Yellow).At(0, y, 0);
    for (int bar = -3; bar <= 3; ++bar)
        model.Extrude({{-0.16f, -0.13f}, {0, -0.13f}, {0.16f, 0.13f}, {0, 0.13f}}, depth + 0.01f, Ink)
            .At(0.36f * float(bar), y, 0);
}

void SculptShutter(Model& shutter) {
    for (int slat = 0; slat < 9; ++slat)
        shutter.Box({PanelSize.x, 0.3f, 0.1f}, slat % 2 ? Steel : Silver)
            .On(0, 0.28f + 0.3f * float(slat), 0)
            .Bevel(0.03f);
    AddHazardStripe(shutter, 0.14f, 0.14f);
    // One sign for each face, turned about and set just off the slats, so the word reads properly
    // from both sides.
    for (const float yaw : {0.f, 180.f})
        shutter.Add(Signboard("LOCKDOWN", {2, 0.5f}, Red, White))
            .At(0, 1.7f, yaw == 0 ? 0.06f : -0.06f)
            .Rotated(0, yaw, 0);
}

/// The rails that a shutter runs in, and the case that hides it while it is up.
void SculptShutterCase(Model& frame) {
    // The rail's inner edge is at 1.36 - 0.08 = 1.28, so it overlaps the panel's edge at 1.3 and
    // leaves no slit.
    frame.Box({0.16f, PanelSize.y, 0.26f}, Navy).On(PanelSize.x / 2 + 0.06f, 0, 0).Mirrored();
    frame.Box({PanelSize.x + 0.3f, PanelSize.y, 0.4f}, Navy).On(0, PanelSize.y + 0.2f, 0).Bevel(0.06f);
    for (const float z : {-0.21f, 0.21f}) {
        frame.Cylinder(0.8f, 0.03f, Teal).At(0, 4.8f, z).Rotated(90, 0, 0);
        frame.Extrude(StarOutline(5, 0.62f, 0.27f), 0.08f, Yellow).At(0, 4.8f, z);
    }
}

void SculptStaffDoor(Model& door) {
    door.Box({PanelSize.x, PanelSize.y, 0.12f}, Blue).On(0, 0, 0);
    // Thicker than the door's 0.12, so one box shows on both faces.
    door.Box({1.4f, 0.5f, 0.14f}, Sky).At(0, 2.3f, 0).Bevel(0.03f).Glossy();
    AddHazardStripe(door, 0.16f, 0.14f);
    door.Add(Signboard("OFFICERS ONLY", {2, 0.4f})).At(0, 1.5f, 0.05f);
}

void SculptKeypad(Model& pad) {
    pad.Box({0.34f, 0.46f, 0.1f}, Charcoal).At(0, 0, 0.04f).Bevel(0.025f);
    pad.Box({0.24f, 0.08f, 0.01f}, Green).At(0, 0.14f, 0.092f).Glowing();
    // Keys run left to right, then down: key 5 has column 5 % 3 - 1 = 1 and row 5 / 3 = 1, which
    // puts it at x 0.085, y -0.055.
    for (int key = 0; key < 9; ++key)
        pad.Box({0.06f, 0.055f, 0.02f}, Silver)
            .At(0.085f * float(key % 3 - 1), 0.03f - 0.085f * float(key / 3), 0.095f)
            .Bevel(0.008f);
}

void SculptButtonBase(Model& base) {
    base.Box({0.62f, 0.14f, 0.62f}, Yellow).On(0, 0, 0).Bevel(0.03f).Glossy();
    base.Cylinder(0.22f, 0.08f, Charcoal).On(0, 0.13f, 0).Bevel(0.02f);
    Words(base, "LOCKDOWN", 0.065f, Ink, 0.54f).At(0, 0.07f, 0.313f);
}

void SculptBookingDesk(Model& desk) {
    desk.Box({1.3f, 1, 0.6f}, Navy).On(0, 0, 0).Bevel(0.05f);
    desk.Box({1.45f, 0.07f, 0.72f}, Wood).On(0, 1, 0).Bevel(0.025f);
    desk.Extrude(StarOutline(5, 0.28f, 0.12f), 0.04f, Gold).At(0, 0.55f, 0.3f).Glossy();
    desk.Torus(0.075f, 0.014f, Silver).On(0.1f, 1.07f, 0.08f).Glossy().Mirrored();
    desk.Box({0.3f, 0.03f, 0.38f}, Paper).On(0.45f, 1.07f, 0).Rotated(0, 12, 0);
    desk.Cylinder(0.025f, 0.8f, Steel).On(0.55f, 1.05f, -0.25f).Mirrored();
    desk.Add(Signboard("BOOKING", {1.4f, 0.42f})).At(0, 2, -0.25f);
}

/// A panel that fills the opening, and blocks people and travellers' paths while it is down.
void AddPanel(SceneObject& movingPart, const TerminalPlan::Opening& opening, const MeshPtr& mesh) {
    // The opening's pose is a world pose used as a local one. That works because AddLiftingDoor
    // creates the root and moving part without a pose of their own.
    SceneObject& panel = movingPart.AddChild("Panel", opening.pose.position, opening.pose.rotation);
    // An opening 5.2 wide and 3 high gives a scale of (2, 1, 1). The collider and obstacle below
    // use the unscaled PanelSize, since this scale stretches them as well.
    panel.SetLocalScale({opening.size / PanelSize, 1});
    panel.Add<MeshRenderer>(mesh);
    const Vec3 size{PanelSize, 0.2f}, center{0, PanelSize.y / 2, 0};
    panel.Add<BoxCollider>(size, center);
    panel.Add<NavMeshObstacle>(size, center);
}

// The blast point is a sibling of the moving part, not its child, so it stays at the doorway when
// the door lifts. The caller adds the panels.
BreakRoomDoor& AddLiftingDoor(World& world, std::string name, Vec3 blastPoint, float lift) {
    SceneObject& root = world.Create(std::move(name));
    auto& door = root.Add<BreakRoomDoor>();
    door.movingPart = root.AddChild("Moving part");
    door.blastOpenTransform = root.AddChild("Blast point", blastPoint);
    door.yOffsetWhenOpen = lift;
    return door;
}

// Needs at least one opening, as front() and back() are undefined on an empty vector. The first
// and last should be the outermost, because the blast point and radius are worked out from those
// two alone.
BreakRoomDoor& AddShutters(World& world, const std::vector<TerminalPlan::Opening>& openings) {
    static const MeshPtr shutterMesh = Sculpt(SculptShutter);
    static const MeshPtr caseMesh = Sculpt(SculptShutterCase);
    const Vec3 first = openings.front().pose.position, last = openings.back().pose.position;
    // With end openings at x -4 and 4, the blast point is at 0 and the radius 4 + 3 = 7, which
    // reaches 3 beyond either end. A single opening gets a radius of 3.
    BreakRoomDoor& shutters = AddLiftingDoor(world, "Lockdown shutters", (first + last) / 2.f, PanelSize.y);
    shutters.invertOpenClose = true;
    // The button's instruction text in AddLockdown also says 20 seconds; change the two together.
    shutters.openSeconds = 20;
    shutters.animationSeconds = 0.5f;
    // They are one door, so a blast at any of them lifts them all.
    shutters.explosionNearbyBlastOpenRadius = Distance(first, last) / 2 + 3;
    for (const TerminalPlan::Opening& opening : openings) {
        AddPanel(*shutters.movingPart, opening, shutterMesh);
        // The case hangs on its own object rather than the moving part, so it stays put while the
        // shutter travels.
        world.Create("Shutter case", opening.pose.position, opening.pose.rotation).Add<MeshRenderer>(caseMesh);
    }
    return shutters;
}

LockdownButtonVisual& AddButtonCap(SceneObject& base) {
    static const MeshPtr capMesh = Sculpt([](Model& cap) { cap.Ellipsoid({0.09f, 0.18f, 0.18f}, White).Glossy(); });
    auto& visual = base.Add<LockdownButtonVisual>();
    // The cap slides along x, which the shaft turns upward.
    visual.buttonRenderer = base.AddChild("Shaft", {}, Euler(0, 0, 90)).AddChild("Cap").Add<MeshRenderer>(capMesh);
    // Heights of the cap's middle. With its half thickness of 0.09 the top goes from 0.34 down to
    // 0.26, still above the collar's top at 0.21 and, at its highest, below the cover's top at
    // 0.4.
    visual.unpressedY = 0.25f;
    visual.pressedY = 0.17f;
    visual.onMaterial = {.color = Red, .emission = Red.Scaled(0.35f)};
    visual.offMaterial = {.color = Red.Scaled(0.45f)};
    return visual;
}

void AddLockdown(World& world, const TerminalPlan::OfficersPost& post) {
    static const MeshPtr baseMesh = Sculpt(SculptButtonBase);
    static const MeshPtr coverMesh = Sculpt([](Model& cover) {
        cover.Box({0.52f, 0.26f, 0.52f}, Glass.WithAlpha(0.45f)).On(0, 0.14f, 0).Bevel(0.04f);
    });
    SceneObject& base = AddFixture(world, "Lockdown button", post.lockdownButton, baseMesh);
    base.Add<SphereCollider>(0.19f, Vec3(0, 0.2f, 0));
    AddHoverOutline(base);
    auto& button = base.Add<LockdownButtonInteractable>();
    button.tutorialHoveredInteractText = "Start Lockdown";
    button.hasInstructionText = true;
    button.ItemName = "Lockdown";
    button.ItemInstruction = "Shuts both lanes and stops the clock for 20 seconds.";
    // All the shutters hang on this one door, so a single reference works every lane.
    button.door = AddShutters(world, post.shutters);
    button.buttonVisual = AddButtonCap(base);
    button.coverObject = base.AddChild("Cover").Add<MeshRenderer>(coverMesh).Object();
    button.lockdownSirenSfx = AddTannoy(base, 0.35f, Mixer::Effects);
    button.lockdownSirenSfx->clip = GetMatchSounds().siren;
    // A looping clip never ends by itself, so whatever starts the siren must also stop it.
    button.lockdownSirenSfx->loop = true;
    button.doorSlamSfx = base.Add<AudioSource>(GetMatchSounds().shutterSlam);
    // The slam sounds from the button, not from the shutters, hence the long distances.
    button.doorSlamSfx->minDistance = 20;
    button.doorSlamSfx->maxDistance = 120;
}

void AddBreakRoomDoor(World& world, const TerminalPlan::BreakRoom& room) {
    static const MeshPtr doorMesh = Sculpt(SculptStaffDoor);
    static const MeshPtr keypadMesh = Sculpt(SculptKeypad);
    // The lift is 0.05 short of the opening's height, so a sliver of the raised door still shows:
    // an opening 2.4 high lifts by 2.35.
    BreakRoomDoor& door = AddLiftingDoor(world, "Break room door", room.door.pose.position, room.door.size.y - 0.05f);
    AddPanel(*door.movingPart, room.door, doorMesh);
    // Anybody can let themselves out: a smuggler who slipped in would otherwise be shut in for the match.
    for (const auto& [pose, agentOnly] : {std::pair(room.outsideControl, true), std::pair(room.insideControl, false)}) {
        SceneObject& keypad = AddFixture(world, "Door keypad", pose, keypadMesh);
        AddHoverOutline(keypad);
        auto& control = keypad.Add<BreakRoomControlsInteractable>();
        control.tutorialHoveredInteractText = "Open Door";
        control.door = door;
        control.agentOnly = agentOnly;
        control.audioSource = keypad.Add<AudioSource>(GetMatchSounds().keypad);
    }
}

void AddBookingDesk(World& world, const Pose& pose) {
    static const MeshPtr mesh = Sculpt(SculptBookingDesk);
    SceneObject& desk = AddFixture(world, "Booking desk", pose, mesh);
    // AddFixture must have given the desk a box collider, since the result is used unchecked. It
    // is reshaped to a thin upright slab around the sign before a second box is added for the desk
    // itself, while Get has just the one to find.
    desk.Get<BoxCollider>()->SetCenter({0, 1.5f, -0.25f});
    desk.Get<BoxCollider>()->SetSize({1.4f, 1.5f, 0.1f});
    desk.Add<BoxCollider>(Vec3(1.45f, 1.07f, 0.72f), Vec3(0, 0.535f, 0));
    AddHoverOutline(desk);
    desk.Add<JailInteractableFix>().tutorialHoveredInteractText = "Jail Suspect";

    // 1.07 is the desk's top, 1 of body plus 0.07 of wood, so the lamp stands on it, at the
    // opposite end from the paper.
    SceneObject& lamp = world.Instantiate(InterrogatorTemplate(), Offset(pose, {-0.5f, 1.07f, 0.1f}, 30));
    lamp.Get<HeldItemInteractable>()->alwaysSpawnAsResettable = true;
}

} // namespace

// Each call reads its own part of the plan and uses nothing made by the others.
void AddSecurityFixtures(World& world, const TerminalPlan& plan) {
    AddLockdown(world, plan.post);
    AddBreakRoomDoor(world, plan.breakRoom);
    AddBookingDesk(world, plan.cell.jailFixture);
    AddDogKennel(world, plan.post.dogCage);
}

} // namespace Roviraz
