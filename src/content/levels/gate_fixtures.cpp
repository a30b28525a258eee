/*
 * Builds the boarding gate and the end-of-match stage from the poses and boxes of the terminal
 * plan. A shut and an open door share one opening, and the game manager is handed both so that
 * boarding can swap them. The jet bridge and the scoring box are disabled colliders that rule
 * components use as zones. The finale places its points and lights in the cabin and passes them to
 * its handler. The game manager has to be in the world before the gate is added.
 */
#include "content/levels/match_fixtures.hpp"

#include "content/levels/scenery/signs.hpp"
#include "content/levels/terminal_plan.hpp"
#include "content/meshes/palette.hpp"
#include "content/sounds/match_sounds.hpp"
#include "content/sounds/mixer_groups.hpp"
#include "content/templates/dynamite.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/navigation/nav_mesh_obstacle.hpp"
#include "engine/physics/collider.hpp"
#include "engine/render/light.hpp"
#include "engine/render/mesh_renderer.hpp"
#include "facilities/boarding_object_enabler.hpp"
#include "match/game_manager.hpp"
#include "match/officer_area_rules.hpp"
#include "match/win_teleporter.hpp"
#include "match/win_teleporter_handler.hpp"
#include "npc/dog/return_dog_if_stuck.hpp"

namespace Roviraz {
namespace {

using namespace Palette;

/// Both doors are seen from -z, and fit any opening by their object's scale.
constexpr Vec2 DoorSize{3.4f, 3.1f};

// Sculpts one half and mirrors it. A leaf has 1.7 m of the 3.4 m width and its panel is 1.68 m,
// centred at 0.85, so it runs from 0.01 to 1.69 and leaves a 2 cm seam in the middle.
void SculptShutDoor(Model& door) {
    const float leaf = DoorSize.x / 2;
    door.Box({leaf - 0.02f, DoorSize.y, 0.16f}, Teal).On(leaf / 2, 0, 0).Bevel(0.03f).Glossy().Mirrored();
    door.Box({leaf - 0.1f, 0.4f, 0.18f}, Silver).On(leaf / 2, 0.05f, 0).Mirrored();
    door.Cylinder(0.36f, 0.2f, Silver).At(leaf / 2, 2.2f, 0).Rotated(90, 0, 0).Bevel(0.02f).Mirrored();
    door.Cylinder(0.29f, 0.22f, Navy).At(leaf / 2, 2.2f, 0).Rotated(90, 0, 0).Glossy().Mirrored();
    door.Add(Signboard("WAIT FOR BOARDING", {2.6f, 0.42f})).At(0, 1.3f, -0.1f).Rotated(0, 180, 0);
}

void SculptOpenDoor(Model& door) {
    door.Box({0.14f, DoorSize.y, 0.16f}, Teal).On(DoorSize.x / 2 - 0.07f, 0, 0).Mirrored();
    door.Box({0.05f, DoorSize.y, 0.2f}, Green).On(DoorSize.x / 2 - 0.16f, 0, 0).Glowing().Mirrored();
    // Six rows of floor arrows, 1.2 m apart, from z -2.4 to 3.6. Each row is one slanted bar and
    // its mirror image, which meet as a chevron.
    for (int arrow = -2; arrow < 4; ++arrow)
        door.Box({0.9f, 0.01f, 0.2f}, Green)
            .On(0.29f, 0.025f, 1.2f * float(arrow))
            .Rotated(0, 38, 0)
            .Glowing()
            .Mirrored();
}

SceneObject& AddDoor(World& world, std::string name, const TerminalPlan::Opening& opening, const MeshPtr& mesh) {
    SceneObject& door = world.Create(std::move(name), opening.pose.position, opening.pose.rotation);
    // Stretches the mesh from its sculpted size to the opening's: an opening 6.8 m wide and 3.1 m
    // high gives a scale of 2, 1, 1. The depth stays as sculpted.
    door.SetLocalScale({opening.size / DoorSize, 1});
    door.Add<MeshRenderer>(mesh);
    return door;
}

void AddBarrier(World& world, const TerminalPlan::Opening& opening) {
    static const MeshPtr shutMesh = Sculpt(SculptShutDoor);
    static const MeshPtr openMesh = Sculpt(SculptOpenDoor);
    SceneObject& shut = AddDoor(world, "Gate barrier", opening, shutMesh);
    // Given in the sculpted size, since the door's scale stretches the collider and the obstacle
    // along with the mesh. The centre is half the height up because the door stands on its origin.
    const Vec3 size{DoorSize, 0.4f}, center{0, DoorSize.y / 2, 0};
    shut.Add<BoxCollider>(size, center);
    shut.Add<NavMeshObstacle>(size, center);
    SceneObject& open = AddDoor(world, "Open gate", opening, openMesh);
    open.SetActive(false);

    // Dereferenced without a check, so a game manager must exist by now, though it may be
    // inactive; AddMatch adds it first.
    auto& match = *world.Find<GameManager>(Inactive::Include);
    match.disableDuringBoardingObject = shut;
    match.enableDuringBoardingObject = open;
}

void AddStatusSign(World& world, const Pose& pose) {
    const auto lettering = [](const char* words, Color color) {
        return Sculpt([=](Model& sign) { Words(sign, words, 0.34f, color, 2.7f).At(0, 0, 0.02f).Glowing(); });
    };
    static const MeshPtr boarding = lettering("NOW BOARDING", Green);
    static const MeshPtr closed = lettering("GATE CLOSED", Orange);
    SceneObject& sign = world.Create("Gate status", pose.position, pose.rotation);
    auto& enabler = sign.Add<BoardingObjectEnabler>();
    // The two texts hang at the same place and go into opposite lists, so that one replaces the
    // other.
    enabler.enabledWhenBoarding = {sign.AddChild("Boarding").Add<MeshRenderer>(boarding).Object()};
    enabler.disabledWhenBoarding = {sign.AddChild("Closed").Add<MeshRenderer>(closed).Object()};
}

/// A box that is only ever asked for its bounds.
BoxCollider& AddArea(SceneObject& object, const Bounds& box) {
    // The plan's box is in world space while a collider's centre is relative to its object, so the
    // object's position is taken off. This is only right for an object that is neither turned nor
    // scaled.
    auto& area = object.Add<BoxCollider>(box.Size(), box.Center() - object.Position());
    area.SetEnabled(false);
    return area;
}

} // namespace

void AddBoardingGate(World& world, const TerminalPlan& plan) {
    AddBarrier(world, plan.gate.door);
    AddStatusSign(world, plan.gate.statusSign);
    // Both boxes reach below the floor, since they are tested against a player's feet.
    const auto withFloor = [](Bounds box) { return Bounds{box.min - Axis::Up, box.max}; };

    SceneObject& bridge = world.Create("Jet bridge");
    // One zone serves both components, so the player and the dog are held to the same box.
    BoxCollider& stuckZone = AddArea(bridge, withFloor(plan.gate.bridge));
    bridge.Add<TeleportLocalPlayerAgentIfStuck>().teleportZone = stuckZone;
    bridge.Add<ReturnDogIfStuck>().teleportZone = stuckZone;

    SceneObject& scoring = world.Create("Boarding");
    AddArea(scoring, withFloor(plan.gate.scoringBox));
    auto& gate = scoring.Add<WinTeleporter>();
    gate.dynamitePrefab = &DynamiteTemplate();
    gate.dynamiteSpawnPosition = AddArea(scoring.AddChild("Blast area"), plan.cabin.blastArea);
    gate.teleportAudioSource = AddTannoy(scoring, 0.8f, Mixer::Interface);
    gate.teleportSound = GetMatchSounds().scored;
}

void AddFinale(World& world, const TerminalPlan& plan) {
    const TerminalPlan::Cabin& cabin = plan.cabin;
    SceneObject& stage = world.Create("Finale");
    auto& finale = stage.Add<WinTeleporterHandler>();
    // The stage is created without a pose, so the cabin's positions can be passed on unchanged as
    // local ones.
    finale.winPoint = stage.AddChild("Winners", cabin.winnersPoint.position, cabin.winnersPoint.rotation);
    finale.losePoint = stage.AddChild("Losers", cabin.losersPoint.position, cabin.losersPoint.rotation);
    for (const Vec3& point : cabin.dynamitePoints)
        finale.dynamitePoints.emplace_back(stage.AddChild("Dynamite", point));
    for (const Vec3& point : cabin.lights) {
        auto& light = stage.AddChild("Light", point).Add<Light>();
        // Dim at rest; the finale's colours are at full strength.
        light.color = Cream.Scaled(0.25f);
        light.intensity = 3;
        finale.lightsToFlash.emplace_back(light);
    }
    finale.copsExplosionPrefab = &OfficersFireworkTemplate();
    finale.smugglersExplosionPrefab = &SmugglersFireworkTemplate();
    finale.musicSource = AddTannoy(stage, 0.8f, Mixer::Music);
    finale.victoryMusic = GetMatchSounds().victoryMusic;
}

} // namespace Roviraz
