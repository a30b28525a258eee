#pragma once

#include <string>

// What the host does about a player who has hurt a traveller, by whatever means.
namespace Roviraz {

class SceneObject;

/// Posts "<player> <verb> <some traveller>" and the ending.
void ServerLogCivilianAttack(const SceneObject& player, const std::string& verb, const std::string& ending = ".");
/// Costs the officer a life, and with the last one a stay in jail; true in that case.
bool ServerPunishCivilianAttack(SceneObject& officer, const std::string& verb);

} // namespace Roviraz
