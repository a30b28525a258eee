/*
 * Decides who counts as a developer by comparing Steam accounts with the list in the settings; the
 * rights of a connection and of a would-be spectator rest on the same check.
 */
#include "net/developer/developer_gate.hpp"

#include "helpers/parse_number.hpp"
#include "net/lobbies/steam_create_lobby_for_server.hpp"
#include "platform/lobby/steam_client.hpp"
#include "platform/settings.hpp"
#include "replication/connection.hpp"

namespace Roviraz {

std::optional<uint64_t> SteamIdOf(const Connection& connection) {
    // A remote connection's address is read as its account number; one that does not parse gives
    // no account.
    if (!connection.IsLocal()) return ParseNumber<uint64_t>(connection.address);
    const SteamClient& steam = SteamClient::Current();
    return steam.IsInitialized() ? std::optional(steam.GetSteamID()) : std::nullopt;
}

bool DeveloperGate::IsDeveloper() {
    const SteamClient& steam = SteamClient::Current();
    // The editor passes without Steam, and the account is read only once Steam is initialized.
    return PerWorld<Settings>().editor || (steam.IsInitialized() && IsWhitelistedSteamId(steam.GetSteamID()));
}

bool DeveloperGate::IsDeveloper(const Connection& connection) {
    // The host's own connection goes this way to keep the editor's exemption.
    if (connection.IsLocal()) return IsDeveloper();
    const std::optional<uint64_t> steamId = SteamIdOf(connection);
    return steamId && IsWhitelistedSteamId(*steamId);
}

bool DeveloperGate::IsWhitelistedSteamId(uint64_t steamId) {
    return std::ranges::count(PerWorld<Settings>().developers, steamId) > 0;
}

bool MaySpectate(const Connection& connection) {
    return DeveloperGate::IsDeveloper(connection) && SteamCreateLobbyForServer::CanSpectate();
}

} // namespace Roviraz
