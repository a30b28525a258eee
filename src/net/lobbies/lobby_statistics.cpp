#include "net/lobbies/lobby_statistics.hpp"

#include "engine/core/world.hpp"
#include "platform/desktop.hpp"
#include "platform/settings.hpp"

namespace Roviraz::LobbyStatistics {
namespace {

std::string Url(std::string_view action, std::string_view encryptedId) {
    const Settings& settings = PerWorld<Settings>();
    return fmt::format("https://{}:{}/{}/{}", settings.statisticsHost, settings.statisticsPort, action, encryptedId);
}

} // namespace

std::string AddUrl(std::string_view encryptedId, double sessionSeconds, int lobbyMode) {
    return fmt::format("{}?sessionSeconds={}&lobbyMode={}", Url("add", encryptedId), int(sessionSeconds), lobbyMode);
}

std::string RemoveUrl(std::string_view encryptedId) {
    return Url("remove", encryptedId);
}

} // namespace Roviraz::LobbyStatistics
