#pragma once

#include <cstdint>
#include <optional>

namespace Roviraz {

class Connection;

/// The account that a connection has proven: the host's own for its local one, none over reliable UDP.
std::optional<uint64_t> SteamIdOf(const Connection& connection);

/// Who may use the developers' tools: the accounts of the developer list, and the local user inside the editor.
struct DeveloperGate {
    static bool IsDeveloper();
    /// The server's check of whoever sends a developer's command.
    static bool IsDeveloper(const Connection& connection);
    static bool IsWhitelistedSteamId(uint64_t steamId);
};

/// Whether a connection that asks to be a spectator may: only a developer's, and only while the host allows it.
bool MaySpectate(const Connection& connection);

} // namespace Roviraz
