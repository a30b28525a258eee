/*
 * Turns calls on the exchange into connection handles with a state and an inbox; the handle is the
 * call id itself. Exchange events update the connection at once and queue a copy of its status,
 * which `RunCallbacks` later passes to the game. Messages skip that queue and wait in the inbox
 * until the game reads them. The two paths are kept in step so that messages can be read before
 * the ending that followed them is announced.
 */
#include "platform/lobby/steam_networking_sockets.hpp"

#include "platform/lobby/exchange.hpp"

namespace Roviraz {
namespace {

constexpr double HostSearchSeconds = 10;
// This is 16,777,216 bytes. It is compared before a message is added, so the last one may go over:
// 262,145 empty messages fit at 64 bytes each.
constexpr size_t MaxInboxBytes = 16 << 20;
/// Counted for each message, so that empty ones fill an inbox too.
constexpr size_t MessageOverhead = 64;

} // namespace

HSteamListenSocket ISteamNetworkingSockets::CreateListenSocketP2P() {
    if (listenSocket != 0 || !exchange.Open(*this)) return 0;
    // Numbers count up instead of being reused, so a handle kept from a closed socket does not
    // match the current one.
    return listenSocket = ++lastListenSocket;
}

void ISteamNetworkingSockets::CloseListenSocket(HSteamListenSocket socket) {
    if (socket == 0 || socket != listenSocket) return;
    exchange.Close(*this);
    // Connections made from this side carry socket 0, which was ruled out above, so they stay.
    std::erase_if(connections, [socket](const auto& entry) { return entry.second.status.listenSocket == socket; });
    listenSocket = 0;
}

HSteamNetConnection ISteamNetworkingSockets::ConnectP2P(CSteamID host) {
    const HSteamNetConnection handle = exchange.Dial(*this, {Lobby::Target::Kind::Account, host}, HostSearchSeconds);
    Add(handle, 0, host);
    return handle;
}

EResult ISteamNetworkingSockets::AcceptConnection(HSteamNetConnection handle) {
    Connection* connection = Find(handle);
    // Only connections that came in can be accepted; one made here becomes connected through
    // `OnAccepted`.
    if (!connection || connection->status.listenSocket == 0) return k_EResultInvalidParam;
    if (connection->status.state != k_ESteamNetworkingConnectionState_Connecting) return k_EResultInvalidState;
    exchange.Accept(handle);
    ChangeState(*connection, k_ESteamNetworkingConnectionState_Connected);
    return k_EResultOK;
}

void ISteamNetworkingSockets::CloseConnection(HSteamNetConnection handle, std::string_view debugText) {
    // Once the entry is gone, `RunCallbacks` skips any status changes still queued for it. An
    // unknown handle hangs nothing up.
    if (connections.erase(handle)) exchange.HangUp(handle, debugText);
}

EResult ISteamNetworkingSockets::SendMessageToConnection(HSteamNetConnection handle, Wire::ByteView data,
                                                         int sendFlags) {
    const Connection* connection = Find(handle);
    if (!connection || data.size() > Wire::LinkHub::MaxMessageSize) return k_EResultInvalidParam;
    if (connection->status.state == k_ESteamNetworkingConnectionState_Connecting) return k_EResultInvalidState;
    // The connection has ended but the game has not been told, so the message is dropped and
    // reported as sent. After the ending is heard, the same call gives `k_EResultNoConnection`.
    if (connection->isEndUnheard) return k_EResultOK;
    if (connection->status.state != k_ESteamNetworkingConnectionState_Connected) return k_EResultNoConnection;
    const auto delivery =
        sendFlags & k_nSteamNetworkingSend_Reliable ? Wire::Delivery::Reliable : Wire::Delivery::Unreliable;
    return exchange.Send(handle, data, delivery) ? k_EResultOK : k_EResultLimitExceeded;
}

void ISteamNetworkingSockets::FlushMessagesOnConnection(HSteamNetConnection handle) {
    if (Find(handle)) exchange.Flush(handle);
}

size_t ISteamNetworkingSockets::ReceiveMessagesOnConnection(HSteamNetConnection handle,
                                                            std::span<SteamNetworkingMessage_t> messages) {
    Connection* connection = Find(handle);
    size_t count = 0;
    for (; connection && !connection->inbox.empty() && count < messages.size(); connection->inbox.pop_front()) {
        // The size has to be taken off before the move below empties the message.
        connection->inboxBytes -= connection->inbox.front().size() + MessageOverhead;
        messages[count++].data = std::move(connection->inbox.front());
    }
    return count;
}

ISteamNetworkingSockets::Connection* ISteamNetworkingSockets::Find(HSteamNetConnection handle) {
    const auto found = connections.find(handle);
    return found == connections.end() ? nullptr : &found->second;
}

void ISteamNetworkingSockets::Add(HSteamNetConnection handle, HSteamListenSocket socket, CSteamID remote) {
    ChangeState(connections[handle] = {{handle, socket, remote}}, k_ESteamNetworkingConnectionState_Connecting);
}

// The state changes at once, but its announcement waits a further round when messages are unread,
// giving the game a chance to read them. The queued status is a copy, so later changes do not
// alter it.
void ISteamNetworkingSockets::ChangeState(Connection& connection, ESteamNetworkingConnectionState state) {
    connection.status.state = state;
    (connection.inbox.empty() ? changes : laterChanges).push_back(connection.status);
}

std::optional<Lobby::Advert> ISteamNetworkingSockets::AnswerFor(Lobby::Target target) const {
    // Answers only to this user's own account, so a listening socket never shows up in a search
    // for public lobbies.
    if (target.kind != Lobby::Target::Kind::Account || target.id != exchange.AccountId()) return std::nullopt;
    return Lobby::Advert{.owner = target.id};
}

void ISteamNetworkingSockets::OnCaller(Lobby::CallId call, uint64_t account) {
    // The connection stays in the connecting state until the game calls `AcceptConnection`.
    Add(call, listenSocket, account);
}

void ISteamNetworkingSockets::OnAccepted(Lobby::CallId call, const Lobby::Advert&) {
    ChangeState(connections.at(call), k_ESteamNetworkingConnectionState_Connected);
}

void ISteamNetworkingSockets::OnMessage(Lobby::CallId call, Wire::Bytes message, Wire::Delivery delivery) {
    Connection& connection = connections.at(call);
    if (connection.inboxBytes <= MaxInboxBytes) {
        connection.inboxBytes += message.size() + MessageOverhead;
        connection.inbox.push_back(std::move(message));
    } else if (delivery == Wire::Delivery::Reliable) {
        // An unreliable message may be lost, so a full inbox just drops it. Losing a reliable one
        // would break its promise, so the connection is ended instead.
        exchange.HangUp(call, "Too much was sent");
        OnEnded(call, false, "Too much was sent");
    }
}

void ISteamNetworkingSockets::OnEnded(Lobby::CallId call, bool byPeer, const std::string& reason) {
    Connection& connection = connections.at(call);
    connection.status.endDebug = reason;
    connection.isEndUnheard = true;
    ChangeState(connection, byPeer ? k_ESteamNetworkingConnectionState_ClosedByPeer
                                   : k_ESteamNetworkingConnectionState_ProblemDetectedLocally);
}

void ISteamNetworkingSockets::RunCallbacks() {
    // A listener that accepts a connection adds a change, which has to be heard before the first message is.
    for (size_t index = 0; index < changes.size(); ++index) {
        // Copied, and reached by index, because a listener may add to `changes` and so move its
        // storage.
        const auto change = changes[index];
        Connection* connection = Find(change.connection);
        if (!connection) continue;
        // Only hearing the current state clears the flag. If "connected" is announced when the
        // connection has already ended, the ending still counts as unheard.
        if (change.state == connection->status.state) connection->isEndUnheard = false;
        connectionStatusChanged(change);
    }
    // What was held back becomes due in the next call.
    changes = std::exchange(laterChanges, {});
}

} // namespace Roviraz
