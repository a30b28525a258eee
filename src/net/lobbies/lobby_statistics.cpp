/*
 * Builds the addresses of the statistics requests from the current world's players, match and
 * settings, and leaves the sending to the caller.
 */
#include "net/lobbies/lobby_statistics.hpp"

#include "match/game_manager.hpp"
#include "match/player_mode_manager.hpp"
#include "platform/desktop.hpp"
#include "platform/settings.hpp"
#include "player/tov_player.hpp"

namespace Roviraz::LobbyStatistics {
namespace {

std::string Url(std::string_view action, std::string_view encryptedId) {
    const Settings& settings = PerWorld<Settings>();
    return fmt::format("https://{}:{}/{}/{}", settings.statisticsHost, settings.statisticsPort, action, encryptedId);
}

bool IsAgent(const TovPlayer& player) {
    const auto* role = player.Object().Get<PlayerModeManager>();
    // A player without a PlayerModeManager is not an agent, and AddUrl therefore counts that
    // player as a smuggler.
    return role && role->isAgent;
}

} // namespace

std::string AddUrl(std::string_view encryptedId, double sessionSeconds, int lobbyMode) {
    // Smugglers are whoever is not an agent, so the two counts add up to the total: 5 players with
    // 2 agents are reported as 2 and 3.
    const int count = TovPlayer::Instances().Count(), agents = TovPlayer::Instances().CountIf(IsAgent);
    const GameManager* match = GameManager::Instance();
    // The cast drops the fraction, so 59.9 seconds are sent as 59. Without a GameManager the wins
    // and the command count are sent as 0.
    return fmt::format("{}?count={}&agentCount={}&smugglerCount={}&sessionSeconds={}&copWins={}&smugglerWins={}"
                       "&lobbyMode={}&cupcakeCommands={}&region={}&version={}",
                       Url("add", encryptedId), count, agents, count - agents, static_cast<int64_t>(sessionSeconds),
                       match ? match->ServerCopWinsThisSession : 0, match ? match->ServerSmugglerWinsThisSession : 0,
                       lobbyMode, match ? match->ServerTotalCupcakeCommands : 0, Desktop::RegionName(),
                       PerWorld<Settings>().version);
}

std::string RemoveUrl(std::string_view encryptedId) {
    return Url("remove", encryptedId);
}

} // namespace Roviraz::LobbyStatistics
