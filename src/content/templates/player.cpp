/*
 * Assembles the player and spectator objects by running builder functions over a root object. The
 * player's builders pass one PlayerParts along, adding components and in places filling in
 * pointers for later ones to read; the spectator is put together here whole.
 */
#include "content/templates/player.hpp"

#include "content/templates/contraband_items.hpp"
#include "content/templates/gadgets.hpp"
#include "content/templates/player_match.hpp"
#include "content/templates/player_movement.hpp"
#include "content/templates/player_voice.hpp"
#include "content/templates/player_voice_commands.hpp"
#include "content/templates/weapons.hpp"
#include "engine/camera/virtual_camera.hpp"
#include "helpers/layers.hpp"
#include "player/cameras/free_flight.hpp"
#include "player/cameras/sphere_cast_camera.hpp"
#include "player/spectator.hpp"

namespace Roviraz {
namespace {

// Order matters: the bodies come first since they create the parts, the arms need the controller
// already on the root, and the ragdoll collects the motions that expression adds.
void BuildPlayer(SceneObject& root) {
    PlayerParts parts = AddPlayerBodies(root);
    AddPlayerMovement(parts);
    AddPlayerCameras(parts);
    AddPlayerArms(parts);
    AddPlayerExpression(parts);
    AddPlayerRagdoll(parts);
    AddPlayerTackle(parts);
    AddMatchParts(parts);
    AddVoiceChat(parts);
    AddVoiceCommands(parts);
    AddWeaponParts(parts);
    AddGadgetParts(parts);
    AddContrabandParts(parts);
}

// Camera and flight both start off, so a new spectator has neither view nor movement until they
// are switched on.
void BuildSpectator(SceneObject& root) {
    SceneObject& camera = root.AddChild("SpectatorCamera", {0, 1, -4});
    camera.SetActive(false);
    camera.Add<VirtualCamera>().priority = 20;
    camera.Add<SphereCastCamera>().sphereCastLayerMask = Layers::BlocksView;
    root.Add<FreeFlight>().SetEnabled(false);
    root.Add<Spectator>().spectatorCamera = camera;
}

} // namespace

const Template& PlayerTemplate() {
    static const Template player("Player", BuildPlayer);
    return player;
}

const Template& SpectatorTemplate() {
    static const Template spectator("Spectator", BuildSpectator);
    return spectator;
}

} // namespace Roviraz
