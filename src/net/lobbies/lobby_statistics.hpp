#pragma once

#include <string>

/// The two requests that the statistics server understands. `encryptedId` comes from `UlongAes`.
namespace Roviraz::LobbyStatistics {

/// Describes the current world's session.
std::string AddUrl(std::string_view encryptedId, double sessionSeconds, int lobbyMode);
std::string RemoveUrl(std::string_view encryptedId);

} // namespace Roviraz::LobbyStatistics
