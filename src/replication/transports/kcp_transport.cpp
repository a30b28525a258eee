/*
 * Carries the transport's client and server sides over UDP, each through a link hub of its own
 * that exists only while that side runs. The early updates poll the hub and turn its events into
 * transport callbacks, and the late updates flush what was sent since. The server uses the hub's
 * link ids as connection ids. A callback may stop its own side in the middle of a drain, so state
 * is settled before listeners are called.
 */
#include "replication/transports/kcp_transport.hpp"

#include "engine/core/time.hpp"

namespace Roviraz {
namespace {

using Wire::LinkEvent;
using Wire::LinkHub;

/// Links that have yet to authenticate: the newest crowd out the oldest, which a friend outlasts by answering at once.
constexpr size_t MostAuthenticating = 32;
/// Friends behind one router, and every copy that a test runs on this machine.
constexpr size_t MostLinksPerAddress = 32;

Wire::Delivery DeliveryOn(Channel channel) {
    return channel == Channel::Unreliable ? Wire::Delivery::Unreliable : Wire::Delivery::Reliable;
}

Channel ChannelOf(const LinkEvent& event) {
    return event.delivery == Wire::Delivery::Unreliable ? Channel::Unreliable : Channel::Reliable;
}

/// The hub is asked anew each time round, since a listener may have stopped it.
void Drain(const std::unique_ptr<LinkHub>& hub, auto&& handle) {
    // Taking the owning pointer by reference is what lets the loop notice a reset; a plain pointer
    // to the hub would dangle once a handler had destroyed it.
    if (hub) hub->Poll(Time::UnscaledNow());
    while (const std::optional<LinkEvent> event = hub ? hub->NextEvent() : std::nullopt) handle(*event);
}

} // namespace

size_t KcpTransport::GetBatchThreshold(Channel channel) const {
    return channel == Channel::Unreliable ? LinkHub::UnreliablePacketSize : GetMaxPacketSize(channel);
}

// The client counts as connected only when the hub reports the link opened, not when this returns.
// A failure before that still reaches the session as an error followed by a disconnect.
void KcpTransport::ClientConnect(const std::string& address) {
    if (client) return Log::Error("[KcpTransport] The client is already running.");
    const std::optional<uint32_t> host = Wire::ResolveAddress(address);
    if (!host) return FailClient(TransportError::DnsResolve, fmt::format("Unknown host \"{}\"", address));
    std::error_code error;
    // Port 0 leaves the choice of a local port to the system; `port` is the one dialled on the
    // host.
    std::unique_ptr<Wire::Socket> socket = network->Open(0, error);
    if (!socket) return FailClient(TransportError::Unexpected, "Cannot open a UDP socket: " + error.message());

    client = std::make_unique<LinkHub>(std::move(socket), Time::UnscaledNow());
    clientLink = client->Connect({*host, port});
}

// The hub and the flag are cleared ahead of the callbacks, so a listener that connects again from
// `OnClientDisconnected` is not turned away as already running.
void KcpTransport::FailClient(TransportError error, const std::string& reason) {
    client.reset();
    clientConnected = false;
    Log::Warning("[KcpTransport] {}", reason);
    OnClientError(error, reason);
    OnClientDisconnected();
}

void KcpTransport::ClientSend(ByteView message, Channel channel) {
    // `clientConnected` is true only while `client` exists, as both are cleared together, so the
    // hub needs no check here. What is sent before the link opens is dropped without an error.
    if (clientConnected && !client->Send(clientLink, message, DeliveryOn(channel)))
        FailClient(TransportError::Congestion, "The host is not taking what is sent to it");
}

void KcpTransport::ClientDisconnect() {
    if (!client) return;
    client.reset();
    clientConnected = false;
    OnClientDisconnected();
}

void KcpTransport::ClientEarlyUpdate() {
    Drain(client, [this](const LinkEvent& event) { HandleOnClient(event); });
}

void KcpTransport::HandleOnClient(const LinkEvent& event) {
    switch (event.kind) {
    case LinkEvent::Kind::Opened: clientConnected = true; return OnClientConnected();
    case LinkEvent::Kind::Message: return OnClientDataReceived(event.bytes, ChannelOf(event));
    case LinkEvent::Kind::ClosedByPeer:
        OnClientError(TransportError::ConnectionClosed, Wire::PrintableText(event.bytes));
        // Does nothing if the error listener has already disconnected, so the session hears of the
        // end once.
        return ClientDisconnect();
    case LinkEvent::Kind::Lost:
        // The text is formatted into a string of its own before `FailClient` destroys the hub that
        // raised the event.
        return FailClient(TransportError::Timeout, fmt::format("No connection to {}:{}: {}", event.peer.AddressText(),
                                                               event.peer.port, Wire::AsText(event.bytes)));
    case LinkEvent::Kind::Loose: return;
    }
}

void KcpTransport::ClientLateUpdate() {
    if (client) client->Flush();
}

void KcpTransport::ServerStart() {
    if (server) return Log::Error("[KcpTransport] The server is already running.");
    std::error_code error;
    std::unique_ptr<Wire::Socket> socket = network->Open(port, error);
    // A failure is only logged; `ServerActive` stays false.
    if (!socket) return Log::Error("[KcpTransport] Cannot listen on UDP port {}: {}", port, error.message());
    server = std::make_unique<LinkHub>(std::move(socket), Time::UnscaledNow());
    // Room for the players and, on top, for those still authenticating: with the default of 250
    // players the hub takes 282 links.
    server->acceptLimit = maxConnections + MostAuthenticating;
    server->pendingLimit = MostAuthenticating;
    server->perAddressLimit = MostLinksPerAddress;
    Log::Info("[KcpTransport] Listening on UDP port {}", server->LocalPort());
}

// Only a link that the hub still knows and that refuses the message counts as congested. That
// client alone is dropped, after its error is raised.
void KcpTransport::ServerSend(int connectionId, ByteView message, Channel channel) {
    // A link that the hub has already lost has its own event on the way.
    if (!server || !server->PeerOf(connectionId) || server->Send(connectionId, message, DeliveryOn(channel))) return;
    OnServerError(connectionId, TransportError::Congestion, "The client is not taking what is sent to it");
    ServerDisconnect(connectionId);
}

void KcpTransport::ServerDisconnect(int connectionId) {
    ServerRefuse(connectionId, "Disconnected by server");
}

void KcpTransport::ServerRefuse(int connectionId, const std::string& reason) {
    // Erasing the id first makes this the single gate for a disconnect: an unknown or already
    // closed id stops here, even when a listener calls back in. It also vouches for `server`,
    // since ids are held only while the hub exists.
    if (!connections.erase(connectionId)) return;
    server->Close(connectionId, reason);
    OnServerDisconnected(connectionId);
}

void KcpTransport::ServerAdmit(int connectionId) {
    if (server) server->Admit(connectionId);
}

std::string KcpTransport::ServerGetClientAddress(int connectionId) const {
    const std::optional<Wire::Endpoint> peer = server ? server->PeerOf(connectionId) : std::nullopt;
    return peer ? peer->AddressText() : std::string();
}

// Raises no `OnServerDisconnected` for the links it drops. The ids must go with the hub, or a
// later `ServerRefuse` would reach a null server.
void KcpTransport::ServerStop() {
    connections.clear();
    server.reset();
}

void KcpTransport::ServerEarlyUpdate() {
    Drain(server, [this](const LinkEvent& event) { HandleOnServer(event); });
}

void KcpTransport::HandleOnServer(const LinkEvent& event) {
    switch (event.kind) {
    // Recorded before the callback, so that a listener can refuse the connection from within
    // `OnServerConnected`.
    case LinkEvent::Kind::Opened: connections.insert(event.link); return OnServerConnected(event.link);
    case LinkEvent::Kind::Message: return OnServerDataReceived(event.link, event.bytes, ChannelOf(event));
    case LinkEvent::Kind::Lost:
        OnServerError(event.link, TransportError::Timeout, std::string(Wire::AsText(event.bytes)));
        return ServerDisconnect(event.link);
    case LinkEvent::Kind::ClosedByPeer: return ServerDisconnect(event.link);
    case LinkEvent::Kind::Loose: return;
    }
}

void KcpTransport::ServerLateUpdate() {
    if (server) server->Flush();
}

} // namespace Roviraz
