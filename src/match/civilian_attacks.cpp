/*
 * Logs a player's attack on a traveller and charges an officer for it, with a life or, when that
 * was the last one, a stay in jail.
 */
#include "match/civilian_attacks.hpp"

#include "match/log/log_manager.hpp"
#include "match/officer_life_manager.hpp"
#include "match/player_name.hpp"
#include "match/player_teleporter.hpp"

namespace Roviraz {

void ServerLogCivilianAttack(const SceneObject& player, const std::string& verb, const std::string& ending) {
    LogManager* log = LogManager::Instance();
    const auto* name = player.Get<PlayerName>();
    if (log && name) log->RpcAppendCivilianAttacked(name->playerName, name->IsAgent(), ending, verb, log->RandomSeed());
}

// The officer must carry an `OfficerLifeManager`, and a `PlayerTeleporter` for the jailing.
bool ServerPunishCivilianAttack(SceneObject& officer, const std::string& verb) {
    auto& lives = *officer.Get<OfficerLifeManager>();
    lives.LoseLife(1);
    if (!lives.IsOutOfLives()) {
        ServerLogCivilianAttack(officer, verb);
        return false;
    }
    officer.Get<PlayerTeleporter>()->ServerCatchToPrisonThenReturnBomber("");
    ServerLogCivilianAttack(officer, verb, " and is facing disciplinary action in jail.");
    // Only the jailing refills the lives, so the officer's next attacks count down afresh.
    lives.ResetLives();
    return true;
}

} // namespace Roviraz
