/*
 * Furnishes the lobby where players gather before a match: start positions, a zone for each team,
 * the start kiosk, the disguise mirror and some toys. The kiosk and the mirror are ordinary
 * fixtures with an interactable and an outline added. The mirror also gets a camera that draws
 * into a texture shown on its glass.
 */
#include "content/levels/match_fixtures.hpp"

#include "content/levels/scenery/signs.hpp"
#include "content/levels/terminal_plan.hpp"
#include "content/meshes/palette.hpp"
#include "content/templates/item.hpp"
#include "content/templates/match_items.hpp"
#include "content/templates/weapons.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/mesh_renderer.hpp"
#include "engine/render/texture.hpp"
#include "facilities/kiosk_interactable.hpp"
#include "facilities/mirror_interactable.hpp"
#include "facilities/mirror_reflection.hpp"
#include "player/interaction/resettable_item_spawner.hpp"
#include "replication/network_manager.hpp"

namespace Roviraz {
namespace {

using namespace Palette;

void SculptKiosk(Model& kiosk) {
    kiosk.Box({1.1f, 0.1f, 0.8f}, Navy).On(0, 0, 0).Bevel(0.04f);
    kiosk.Box({0.8f, 1.1f, 0.5f}, Teal).On(0, 0.1f, -0.05f).Taper(1.15f, 1.1f).Bevel(0.07f).Glossy();
    kiosk.Box({0.4f, 0.04f, 0.05f}, Ink).At(0, 0.85f, 0.22f);
    kiosk.Box({0.3f, 0.008f, 0.2f}, Paper).At(0, 0.83f, 0.32f).Rotated(20, 0, 0);
    // The head is sculpted upright around its own centre and tilted as a whole at the end, so its
    // parts need no angles of their own.
    Model head;
    head.Box({1.25f, 0.95f, 0.2f}, Navy).Bevel(0.08f).Glossy();
    // The layers step forward so that none hides another: the case ends at 0.1, the screen at 0.11
    // and the button at 0.13, with each text 5 mm in front of its background.
    head.Box({1.08f, 0.78f, 0.02f}, Color::Hex(0x0E2547)).At(0, 0, 0.1f).Glowing();
    head.Box({0.86f, 0.32f, 0.04f}, Green).At(0, -0.13f, 0.11f).Bevel(0.018f).Glowing(0.8f);
    Words(head, "READY FOR TAKE-OFF?", 0.075f, Yellow, 0.96f).At(0, 0.22f, 0.115f).Glowing();
    Words(head, "START", 0.17f, White).At(0, -0.13f, 0.135f).Glowing();
    kiosk.Add(std::move(head)).At(0, 1.6f, 0).Rotated(-14, 0, 0);
}

void SculptMirror(Model& mirror) {
    mirror.Box({1.8f, 2.6f, 0.14f}, Wood).On(0, 0.1f, 0).Bevel(0.05f);
    mirror.Box({1.95f, 0.12f, 0.4f}, Brown).On(0, 0, 0.05f).Bevel(0.03f);
    // Five bulbs up one side, 0.47 apart from 0.5 to 2.38, and mirrored onto the other.
    for (int bulb = 0; bulb < 5; ++bulb)
        mirror.Sphere(0.055f, Color::Hex(0xFFF3C4)).At(0.8f, 0.5f + 0.47f * float(bulb), 0.11f).Glowing().Mirrored();
    mirror.Add(Signboard("NEW DISGUISE", {1.6f, 0.34f}, Orange)).At(0, 2.9f, 0.03f);
}

void AddReflection(SceneObject& mirror) {
    static const MeshPtr glassMesh = Sculpt([](Model& glass) {
        // The horizontal texture coordinate runs from 1 down to 0, which flips the camera's
        // picture left to right.
        glass.Panel({1.4f, 2.2f}, Color::Hex(0xEAF6FF), {1, 0}, {0, 1});
    });
    // The frame's face is at 0.07, so the glass sits 5 mm in front of it.
    SceneObject& glass = mirror.AddChild("Glass", {0, 1.4f, 0.075f}, Euler(0, 180, 0));
    // The camera stands 2.5 cm in front of the glass, so neither the glass nor the frame can block
    // its view. It looks out into the room and slightly down.
    auto& camera = mirror.AddChild("Reflection", {0, 1.4f, 0.1f}, Euler(8, 0, 0)).Add<Camera>();
    camera.fieldOfView = 75;
    camera.farClip = 40;
    // 280 by 440 has the same proportions as the glass, 1.4 by 2.2, so the picture is not
    // stretched. Change one and the other has to follow.
    camera.targetTexture = std::make_shared<Texture>("Mirror", 280, 440, nullptr, Sampling{.mipmaps = false});
    // Unlit, because the picture already contains the room's lighting and would otherwise be
    // shaded twice.
    glass.Add<MeshRenderer>(glassMesh).materials = {
        {.color = Color::Hex(0xEAF6FF), .texture = camera.targetTexture, .unlit = true}};
    mirror.Add<MirrorReflection>().camera = camera;
}

void AddToys(World& world, const TerminalPlan::Lobby& lobby) {
    auto& toys = AddSpawner(world, "Lobby toys", lobby.toySpots);
    // The lobby is in use while no game is running, which is just when these toys are wanted.
    toys.shouldSpawnItemsWhenGameIsNotRunning = true;
    toys.randomizeYRotation = true;
    toys.spawnableItems = {{&RubberDuckTemplate(), {1, 1}},
                           {&TaserTemplate(), {1, 1}},
                           {&FootballTemplate(), {1, 1}},
                           {&TeddyBearTemplate(), {1, 1}},
                           {&ToyPlaneTemplate(), {1, 1}}};
}

} // namespace

void AddLobby(World& world, const TerminalPlan& plan) {
    const TerminalPlan::Lobby& lobby = plan.lobby;
    // One network start position for every pose in the plan, so the plan alone decides how many
    // there are.
    for (const Pose& start : lobby.startPositions)
        world.Create("Start", start.position, start.rotation).Add<NetworkStartPosition>();
    // The tags differ from the objects' names, so a lookup by tag must use these exact words.
    AddPeopleTrigger(world, "Officers' zone", lobby.copZone).tag = "CopZone";
    AddPeopleTrigger(world, "Smugglers' zone", lobby.bomberZone).tag = "BomberZone";

    static const MeshPtr kioskMesh = Sculpt(SculptKiosk);
    SceneObject& kiosk = AddFixture(world, "Start kiosk", lobby.kiosk, kioskMesh);
    kiosk.Add<KioskInteractable>().tutorialHoveredInteractText = "Start Game";
    AddHoverOutline(kiosk);

    static const MeshPtr mirrorMesh = Sculpt(SculptMirror);
    SceneObject& mirror = AddFixture(world, "Mirror", lobby.mirror, mirrorMesh);
    mirror.Add<MirrorInteractable>().tutorialHoveredInteractText = "Change Disguise";
    AddHoverOutline(mirror);
    AddReflection(mirror);

    AddToys(world, lobby);
}

} // namespace Roviraz
