/*
 * Assembles everything a match needs in the world, and provides the helpers for fixtures, people
 * triggers and tannoys that the other builders share. AddMatch is the entry point and calls the
 * builders in turn. Its order matters, since the gate looks up the game manager that is added at
 * the start.
 */
#include "content/levels/match_fixtures.hpp"

#include "content/levels/terminal_plan.hpp"
#include "content/sounds/match_sounds.hpp"
#include "content/sounds/mixer_groups.hpp"
#include "content/templates/player_match.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/physics/collider.hpp"
#include "engine/render/mesh.hpp"
#include "engine/render/mesh_renderer.hpp"
#include "helpers/layers.hpp"
#include "match/game_manager.hpp"
#include "match/log/log_manager.hpp"
#include "match/officer_area_rules.hpp"
#include "match/playtime_tracker.hpp"
#include "player/actions.hpp"
#include "player/interaction/held_item_interactable_manager.hpp"

namespace Roviraz {
namespace {

void AddGameManager(World& world) {
    const MatchSounds& sounds = GetMatchSounds();
    SceneObject& root = world.Create("Game Manager");
    auto& match = root.Add<GameManager>();
    match.startGameInputAction = &Actions::StartGame;
    // Five source fields share two tannoys, so a change to one of these sources is heard in every
    // sound that uses it.
    match.startGameAudioSource = match.boardingAudioSource = AddTannoy(root, 0.6f, Mixer::Effects);
    match.winAudioSource = match.loseAudioSource = match.contrabandAudioSource =
        AddTannoy(root, 0.7f, Mixer::Interface);
    match.startGameSound = sounds.start;
    match.boardingStartSound = sounds.boardingOpens;
    match.boardingEndSound = sounds.boardingCloses;
    // Winning and losing are named from the officers' side: a smugglers' victory is the losing
    // sound.
    match.winSound = sounds.officersWin;
    match.loseSound = sounds.smugglersWin;
    match.contrabandThroughSounds = sounds.contrabandThrough;
    root.Add<HeldItemInteractableManager>();
}

// The tag doubles as the object's name.
void AddSpawn(World& world, const std::string& tag, const Pose& pose) {
    world.Create(tag, pose.position, pose.rotation).tag = tag;
}

} // namespace

void AddMatch(World& world, const TerminalPlan& plan) {
    AddGameManager(world);
    world.Create("Event Log").Add<LogManager>();
    AddSkinManager(world);
    world.Create("Playtime").Add<PlaytimeTracker>();
    AddSpawn(world, "CopSpawn", plan.copSpawn);
    AddSpawn(world, "BomberSpawn", plan.bomberSpawn);
    AddSpawn(world, "PrisonPoint", plan.cell.prisonPoint);
    // Drawn in from the walls, so that leaning on them from outside does not count.
    const Vec3 inset{0.5f, 0, 0.5f};
    AddPeopleTrigger(world, "No officers", {plan.stash.room.min + inset, plan.stash.room.max - inset})
        .Add<TeleportLocalAgentsBackToSpawn>();
    AddLobby(world, plan);
    AddBoardingGate(world, plan);
    AddFinale(world, plan);
    AddSecurityFixtures(world, plan);
    AddIntercom(world, plan.post);
}

// The collider is fitted to the mesh's bounds, including their centre, because a mesh that stands
// on its origin is not centred on it. The mesh must not be null. Callers that need another shape
// adjust the collider afterwards.
SceneObject& AddFixture(World& world, std::string name, const Pose& pose, const MeshPtr& mesh) {
    SceneObject& fixture = world.Create(std::move(name), pose.position, pose.rotation);
    fixture.Add<MeshRenderer>(mesh);
    fixture.Add<BoxCollider>(mesh->LocalBounds().Size(), mesh->LocalBounds().Center());
    return fixture;
}

SceneObject& AddPeopleTrigger(World& world, std::string name, const Bounds& box) {
    // The object is placed at the box's centre, so the collider needs only a size. The trigger is
    // not turned and stays in line with the world's axes.
    SceneObject& trigger = world.Create(std::move(name), box.Center());
    trigger.SetLayer(Layers::PeopleSensor);
    // As a trigger it notices people without blocking their way.
    trigger.Add<BoxCollider>(box.Size()).SetTrigger(true);
    return trigger;
}

// A blend of 0 makes the sound equally loud wherever the listener stands. Each call adds its own
// child, so one parent can have several tannoys with different volumes and groups.
AudioSource& AddTannoy(SceneObject& parent, float volume, const char* group) {
    auto& source = parent.AddChild("Tannoy").Add<AudioSource>();
    source.spatialBlend = 0;
    source.volume = volume;
    source.group = group;
    return source;
}

} // namespace Roviraz
