/*
 * Takes the listen socket's status changes through screening, admission and dropping, and gives
 * the session connection ids in place of socket handles. A connection is accepted first and gets
 * its id only once it reports itself connected, so the dictionary holds none that are still
 * opening. Reading and flushing go through the admitted clients, and both look an id up again
 * before they act on it, because a listener may have removed that client in the meantime.
 * Whichever way a client leaves, its entry is gone before the session hears of it.
 */
#include "net/steam_transport/server.hpp"

#include "platform/lobby/steam_client.hpp"
#include "platform/lobby/steam_networking_sockets.hpp"

namespace Roviraz {

using Server = TovGlintSteamworks::Server;

TovGlintSteamworks::Server::Server(TovGlintSteamworks& transport, size_t maxConnections)
    : transport(transport), sockets(SteamClient::Current().Sockets()), maxConnections(maxConnections) {}

bool Server::Listen() {
    listenSocket = sockets.CreateListenSocketP2P();
    sockets.connectionStatusChanged.Subscribe(this, &Server::OnConnectionStatusChanged);
    return listenSocket != 0;
}

void Server::OnConnectionStatusChanged(const SteamNetConnectionStatusChangedCallback_t& status) {
    if (status.listenSocket != listenSocket) return;
    // A listener that is told of a connect or a disconnect may shut the transport down, which lets
    // go of the server. This copy keeps the object alive until the handler returns.
    const auto held = shared_from_this();
    switch (status.state) {
    case k_ESteamNetworkingConnectionState_Connecting: return Screen(status.connection, status.remoteIdentity);
    case k_ESteamNetworkingConnectionState_Connected: return Admit(status.connection, status.remoteIdentity);
    case k_ESteamNetworkingConnectionState_ClosedByPeer:
    case k_ESteamNetworkingConnectionState_ProblemDetectedLocally: return Drop(status.connection);
    }
}

// A full server refuses before the lists are asked, and only a connection that passes both tests
// is accepted. It has no id yet; that comes with Admit.
void Server::Screen(HSteamNetConnection connection, CSteamID steamId) {
    if (clientDictionary.Count() >= maxConnections) {
        transport.Trace(fmt::format("Incoming connection {0} would exceed max connection count. Rejecting.", steamId));
        sockets.CloseConnection(connection, "Max Connection Count");
    } else if (!transport.IsWhitelisted(steamId)) {
        transport.Trace(fmt::format("Incoming connection {0} is not on whitelist. Rejecting.", steamId));
        sockets.CloseConnection(connection, "Not On Whitelist");
    } else if (const EResult result = sockets.AcceptConnection(connection); result == k_EResultOK) {
        transport.Trace(fmt::format("Accepting connection {0}", steamId));
    } else {
        transport.Trace(fmt::format("Connection {0} could not be accepted: {1}", steamId, NameOf(result)));
    }
}

void Server::Admit(HSteamNetConnection connection, CSteamID steamId) {
    const int id = nextConnectionId++;
    // The entry goes in before the announcement, so a listener can already send to the new id, or
    // disconnect it, from inside the call.
    clientDictionary.Add(id, connection, steamId);
    transport.OnServerConnected(id);
    transport.Trace(fmt::format("Client with SteamID {0} connected. Assigning connection id {1}", steamId, id));
}

// Serves closes by the peer, problems on this side and sends that lost the connection. The handle
// is closed even when it has no id, since a connection can fail before it is admitted; the session
// never knew of that one and is told nothing.
void Server::Drop(HSteamNetConnection connection) {
    sockets.CloseConnection(connection, "Graceful disconnect");
    const std::optional<int> id = clientDictionary.TryGetId(connection);
    if (!id) return;
    // Removed first, so a listener that answers by disconnecting the same id gets a warning and
    // not a second event.
    clientDictionary.Remove(*id);
    transport.OnServerDisconnected(*id);
    transport.Trace(fmt::format("Client with ConnectionID {0} disconnected.", *id));
}

void Server::Poll() {
    for (const auto& client : clientDictionary.Clients()) {
        const size_t count = sockets.ReceiveMessagesOnConnection(client.connection, messages);
        for (SteamNetworkingMessage_t& message : std::span(messages).first(count)) {
            const auto [payload, channel] = networkedBuffer.Receive(message);
            // A listener may disconnect the client halfway through the batch. The remaining
            // messages still go through Receive, which releases them, but are no longer delivered.
            // The payload points into the receive buffer, so a listener that wants to keep it must
            // copy it.
            if (clientDictionary.TryGetClient(client.id)) transport.OnServerDataReceived(client.id, payload, channel);
        }
    }
}

void Server::Flush() {
    for (const auto& client : clientDictionary.Clients()) {
        sockets.FlushMessagesOnConnection(client.connection);
        // The lists can change while clients are in, so each one is tested again here. The second
        // test passes over a client that has already gone, which Disconnect would warn about.
        if (transport.IsWhitelisted(client.steamId) || !clientDictionary.TryGetClient(client.id)) continue;
        transport.Trace(fmt::format("Client with SteamID {0} is not on whitelist. Disconnecting.", client.steamId));
        Disconnect(client.id);
    }
}

void Server::Send(int connectionId, ByteView payload, Channel channel) {
    const auto client = clientDictionary.TryGetClient(connectionId);
    if (!client) return ReportUnknown("Trying to send on an unknown connection: ", connectionId);
    const EResult result = networkedBuffer.Send(client->connection, payload, channel);
    // A lost connection is dropped at once, so the caller may hear of the disconnect before Send
    // returns. What remains for the branch below is a failed unreliable send, which is logged and
    // forgotten.
    if (NetworkedBuffer::IsLost(result, channel)) {
        transport.Trace(fmt::format("Connection to {0} was lost.", connectionId));
        Drop(client->connection);
    } else if (result != k_EResultOK) {
        transport.Error(fmt::format("Could not send: {0}", NameOf(result)));
    }
}

void Server::Disconnect(int connectionId, std::string_view reason) {
    const auto client = clientDictionary.TryGetClient(connectionId);
    if (!client) return transport.Warning(fmt::format("Trying to disconnect unknown connection id: {}", connectionId));
    transport.Trace(fmt::format("Connection id {0} disconnected.", connectionId));
    sockets.CloseConnection(client->connection, reason);
    clientDictionary.Remove(connectionId);
    transport.OnServerDisconnected(connectionId);
}

// An unknown id is reported as an error and gives an empty string.
std::string Server::GetClientAddress(int connectionId) const {
    if (const auto client = clientDictionary.TryGetClient(connectionId)) return std::to_string(client->steamId);
    ReportUnknown("Trying to get info on an unknown connection: ", connectionId);
    return {};
}

void Server::ReportUnknown(std::string_view attempt, int connectionId) const {
    transport.Error(fmt::format("{}{}", attempt, connectionId));
    // The session gets this event whether or not error logging is on.
    transport.OnServerError(connectionId, TransportError::Unexpected, "ERROR Unknown Connection");
}

void Server::Shutdown() {
    sockets.CloseListenSocket(listenSocket);
    // From here no status change reaches this server, which the transport has already let go of.
    sockets.connectionStatusChanged.Unsubscribe(this);
    clientDictionary = {};
}

} // namespace Roviraz
