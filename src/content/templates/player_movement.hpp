#pragma once

#include "content/templates/player.hpp"

// The parts of the player template that move it, show it and knock it down, in the order in which they are added.
namespace Roviraz {

PlayerParts AddPlayerBodies(SceneObject& root);
void AddPlayerMovement(PlayerParts& parts);
void AddPlayerCameras(PlayerParts& parts);
void AddPlayerArms(PlayerParts& parts);
void AddPlayerExpression(PlayerParts& parts);
void AddPlayerRagdoll(PlayerParts& parts);
void AddPlayerTackle(PlayerParts& parts);

} // namespace Roviraz
