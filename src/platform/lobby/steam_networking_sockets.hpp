#pragma once

#include "platform/lobby/desk.hpp"
#include "platform/lobby/steam_types.hpp"

namespace Roviraz {

namespace Lobby {
class Exchange;
}

/// Connections between accounts. A handle stays allocated, even after its connection has ended, until it is closed.
class ISteamNetworkingSockets final : Lobby::Desk {
public:
    /// For every connection of this user, made or taken, but not after it is closed here.
    Event<const SteamNetConnectionStatusChangedCallback_t&> connectionStatusChanged;

    explicit ISteamNetworkingSockets(Lobby::Exchange& exchange) : exchange(exchange) {}

    /// There is one virtual port, so a second socket cannot be had; that and a lack of free ports give 0.
    HSteamListenSocket CreateListenSocketP2P();
    /// Closes the connections that came in on it too.
    void CloseListenSocket(HSteamListenSocket socket);
    HSteamNetConnection ConnectP2P(CSteamID host);
    EResult AcceptConnection(HSteamNetConnection connection);
    /// The other end is told `debugText`.
    void CloseConnection(HSteamNetConnection connection, std::string_view debugText);

    /// Copies the data, which leaves with the next flush.
    EResult SendMessageToConnection(HSteamNetConnection connection, Wire::ByteView data, int sendFlags);
    void FlushMessagesOnConnection(HSteamNetConnection connection);
    /// Fills `messages` from the start, and says how many there were.
    size_t ReceiveMessagesOnConnection(HSteamNetConnection connection, std::span<SteamNetworkingMessage_t> messages);

    /// The handles that have not been closed.
    size_t HandleCount() const { return connections.size(); }
    void RunCallbacks();

private:
    struct Connection {
        SteamNetConnectionStatusChangedCallback_t status;
        std::deque<Wire::Bytes> inbox;
        size_t inboxBytes = 0;
        /// It has ended, but the game has yet to hear of that.
        bool isEndUnheard = false;
    };

    std::optional<Lobby::Advert> AnswerFor(Lobby::Target target) const override;
    void OnCaller(Lobby::CallId call, uint64_t account) override;
    void OnAccepted(Lobby::CallId call, const Lobby::Advert& advert) override;
    void OnMessage(Lobby::CallId call, Wire::Bytes message, Wire::Delivery delivery) override;
    void OnEnded(Lobby::CallId call, bool byPeer, const std::string& reason) override;
    void Add(HSteamNetConnection handle, HSteamListenSocket socket, CSteamID remote);
    void ChangeState(Connection& connection, ESteamNetworkingConnectionState state);
    Connection* Find(HSteamNetConnection handle);

    Lobby::Exchange& exchange;
    HSteamListenSocket listenSocket = 0, lastListenSocket = 0;
    std::map<HSteamNetConnection, Connection> connections;
    std::vector<SteamNetConnectionStatusChangedCallback_t> changes;
    /// Endings wait a frame when there are last words to be read first.
    std::vector<SteamNetConnectionStatusChangedCallback_t> laterChanges;
};

} // namespace Roviraz
