/*
 * One connection's life, from `Connecting` to `Open` and then `Closed`, or straight to `Failed`
 * when the address is no Steam ID. Steam's status callback moves it along, a timeout ends an
 * attempt that takes too long, and `Poll` hands on what arrives. Timeout, peer, send failure and
 * caller all end it through `Close`. Event handlers may drop the transport's hold on this object,
 * so the paths that come from the callback or the timeout hold a reference of their own.
 */
#include "net/steam_transport/client.hpp"

#include "helpers/parse_number.hpp"
#include "platform/lobby/steam_client.hpp"
#include "platform/lobby/steam_networking_sockets.hpp"

namespace Roviraz {

TovGlintSteamworks::Client::Client(TovGlintSteamworks& transport)
    : transport(transport), sockets(SteamClient::Current().Sockets()) {}

void TovGlintSteamworks::Client::Connect(const std::string& address) {
    const std::optional<CSteamID> hostSteamId = ParseNumber<CSteamID>(address);
    if (!hostSteamId) {
        transport.Error("Connection string was not in the right format. Did you enter a SteamId?");
        // Nothing was opened, so this path skips `Close`. `hostConnection` stays 0, which turns
        // later `Send` and `Disconnect` calls into no-ops.
        state = State::Failed;
        return transport.OnClientDisconnected();
    }
    sockets.connectionStatusChanged.Subscribe(this, &Client::OnConnectionStatusChanged);
    hostConnection = sockets.ConnectP2P(*hostSteamId);
    timeout = transport.Start(CoGiveUp(address));
}

// The address is taken by value because the routine outlives the call to `Connect`. A timeout
// setting of 0 or less counts as one second.
Routine TovGlintSteamworks::Client::CoGiveUp(std::string address) {
    co_await RealSeconds(std::max(1, transport.timeoutSeconds));
    transport.Error("Connection to " + address + " timed out.");
    shared_from_this()->Close("Graceful disconnect");
}

void TovGlintSteamworks::Client::OnConnectionStatusChanged(const SteamNetConnectionStatusChangedCallback_t& status) {
    // The event is shared by all connections of these sockets.
    if (status.connection != hostConnection) return;
    const auto held = shared_from_this();
    switch (status.state) {
    case k_ESteamNetworkingConnectionState_Connected: return Open();
    case k_ESteamNetworkingConnectionState_ClosedByPeer:
    case k_ESteamNetworkingConnectionState_ProblemDetectedLocally:
        transport.Trace("Connection was closed by peer, " + status.endDebug);
        // A close by the peer is also raised as an error, while a problem found locally is just
        // traced. Both then close.
        if (status.state == k_ESteamNetworkingConnectionState_ClosedByPeer)
            transport.OnClientError(TransportError::ConnectionClosed, status.endDebug);
        return Close("Disconnected");
    default: transport.Trace(fmt::format("Connection state changed: {0} - {1}", NameOf(status.state), status.endDebug));
    }
}

void TovGlintSteamworks::Client::Open() {
    // Set before the event, so that a handler which asks `Connected()` or sends at once finds the
    // connection open.
    state = State::Open;
    timeout.Stop();
    transport.OnClientConnected();
    transport.Trace("Connection established.");
    if (bufferedData.empty()) return;
    transport.Trace(
        fmt::format("{0} received before connection was established. Processing now.", bufferedData.size()));
    // Early messages follow the connected event in the order they arrived. The buffer is emptied
    // first, and the state is checked for each message because a handler may close the connection.
    for (const Delivery& delivery : std::exchange(bufferedData, {}))
        if (Connected()) transport.OnClientDataReceived(delivery.payload, delivery.channel);
}

void TovGlintSteamworks::Client::Poll() {
    const size_t count = sockets.ReceiveMessagesOnConnection(hostConnection, messages);
    for (SteamNetworkingMessage_t& message : std::span(messages).first(count)) {
        const auto [payload, channel] = networkedBuffer.Receive(message);
        // The state can change between two messages of one batch, and what is left after a close
        // is dropped. Messages that come while still connecting are copied, since they must last
        // until `Open` delivers them.
        if (Connected())
            transport.OnClientDataReceived(payload, channel);
        else if (state == State::Connecting)
            bufferedData.push_back({{payload.begin(), payload.end()}, channel});
    }
}

void TovGlintSteamworks::Client::Flush() {
    sockets.FlushMessagesOnConnection(hostConnection);
}

void TovGlintSteamworks::Client::Send(ByteView payload, Channel channel) {
    if (hostConnection == 0) return;
    const EResult result = networkedBuffer.Send(hostConnection, payload, channel);
    // Whether a failed send means a lost connection also depends on the channel. Any other failure
    // is reported and the connection stays open.
    if (NetworkedBuffer::IsLost(result, channel)) {
        transport.Trace("Connection to server was lost.");
        Close("Disconnected");
    } else if (result != k_EResultOK) {
        transport.Error(fmt::format("Could not send: {0}", NameOf(result)));
    }
}

void TovGlintSteamworks::Client::Disconnect() {
    if (hostConnection == 0) return;
    if (state == State::Connecting) transport.Error("The connection attempt was cancelled.");
    transport.Trace("Sending Disconnect message");
    Close("Graceful disconnect");
}

void TovGlintSteamworks::Client::Close(std::string_view debugText) {
    timeout.Stop();
    // Unsubscribing comes before closing, so that the close is not heard as another status change.
    // Handle and state are cleared before the event goes out, so a handler that calls `Disconnect`
    // finds nothing left to end.
    sockets.connectionStatusChanged.Unsubscribe(this);
    sockets.CloseConnection(std::exchange(hostConnection, 0), debugText);
    if (std::exchange(state, State::Closed) == State::Open) transport.Trace("Disconnected.");
    transport.OnClientDisconnected();
}

} // namespace Roviraz
