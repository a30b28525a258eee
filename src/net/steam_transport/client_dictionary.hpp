/*
 * Links the transport's own ids with Steam's connection handles in both directions. One vector
 * serves both lookups by linear search, which keeps a single record for each connection and the
 * order of arrival.
 */
#pragma once

#include <algorithm>

#include "net/steam_transport/tov_glint_steamworks.hpp"
#include "platform/lobby/steam_types.hpp"

namespace Roviraz {

/// The server's open connections, in the order in which they opened.
class TovGlintSteamworks::ClientDictionary {
public:
    struct Client {
        int id;
        HSteamNetConnection connection;
        CSteamID steamId;
    };

    size_t Count() const { return clients.size(); }
    /// A copy, since walking it may end connections.
    std::vector<Client> Clients() const { return clients; }

    // Does not look for duplicates, so the caller must pass an id and a connection that are not in
    // use; lookups return the first match.
    void Add(int id, HSteamNetConnection connection, CSteamID steamId) { clients.push_back({id, connection, steamId}); }
    void Remove(int id) {
        // An unknown id changes nothing.
        std::erase_if(clients, [id](const Client& client) { return client.id == id; });
    }

    std::optional<int> TryGetId(HSteamNetConnection connection) const {
        const auto found = std::ranges::find(clients, connection, &Client::connection);
        return found == clients.end() ? std::nullopt : std::optional(found->id);
    }
    // Returns a copy, which stays valid after the client is removed.
    std::optional<Client> TryGetClient(int id) const {
        const auto found = std::ranges::find(clients, id, &Client::id);
        return found == clients.end() ? std::nullopt : std::optional(*found);
    }

private:
    std::vector<Client> clients;
};

} // namespace Roviraz
