/*
 * Holds at most one role object, a client or a server, and passes the session's calls on to it.
 * Starting one role is refused while the other exists, and a shutdown ends whichever is there. In
 * each frame the early update reads messages and the late one flushes them, and both do nothing
 * while the component is disabled. Sends, disconnects and updates for a role that is not running
 * are ignored without an error.
 */
#include "net/steam_transport/tov_glint_steamworks.hpp"

#include "engine/wire/link_hub.hpp"
#include "net/steam_transport/client.hpp"
#include "net/steam_transport/server.hpp"
#include "platform/lobby/steam_client.hpp"
#include "replication/network_server.hpp"

namespace Roviraz {

// The blacklist wins, so an account on both lists is refused. With the whitelist on and empty
// nobody passes; with it off, everyone does who is not blacklisted.
bool TovGlintSteamworks::IsWhitelisted(uint64_t steamId) const {
    return !blacklist.contains(steamId) && (!whitelistEnabled || whitelist.contains(steamId));
}

std::string TovGlintSteamworks::ServerUri() const {
    return fmt::format("{}://{}", SteamScheme, SteamClient::Current().GetSteamID());
}

void TovGlintSteamworks::OnEnable() {
    // Called for its effect and not its answer: relay access is asked for, and a failure logged,
    // without waiting for a connect or a server start.
    After(1, [this] { Available(); });
}

// The answer is true even when the service is off or the relay setup fails, as a failure is only
// logged. Code that needs the service must test IsInitialized itself, as both start methods do.
bool TovGlintSteamworks::Available() const {
    SteamClient& steam = SteamClient::Current();
    const std::string failure = steam.IsInitialized() ? steam.InitRelayNetworkAccess() : "the lobby service is off";
    if (!failure.empty()) Error("Failed to initialize relay network access: " + failure);
    return true;
}

size_t TovGlintSteamworks::GetBatchThreshold(Channel channel) const {
    return channel == Channel::Unreliable ? Wire::LinkHub::UnreliablePacketSize : MaxPacketSize;
}

void TovGlintSteamworks::ClientConnect(const std::string& address) {
    Available();
    if (server) return Error("Transport already running as server!");
    // A client that reports an error does not block a new attempt; it is replaced below without a
    // shutdown in between.
    if (client && !client->HasError()) return Error("Client already running!");
    if (!SteamClient::Current().IsInitialized()) {
        Error("Exception: the lobby service is off. Client could not be started.");
        // No client was made that could report an outcome, so the session is told of a disconnect
        // here. The two refusals above send no such event, because something is already running.
        return OnClientDisconnected();
    }
    Trace("Starting client [SteamSockets], target address " + address + ".");
    client = std::make_shared<Client>(*this);
    // The temporary copy owns the client until the statement ends, so a shutdown from inside
    // Connect can empty the member without destroying the object that is still running.
    std::shared_ptr(client)->Connect(address);
}

bool TovGlintSteamworks::ClientConnected() const {
    return client && client->Connected();
}

void TovGlintSteamworks::ClientSend(ByteView message, Channel channel) {
    // The local copy does the same for a send that ends in a shutdown, and the server's calls
    // below rely on it too.
    if (const auto held = client) held->Send(message, channel);
}

void TovGlintSteamworks::ClientEarlyUpdate() {
    if (const auto held = client; held && IsEnabled()) held->Poll();
}

void TovGlintSteamworks::ClientLateUpdate() {
    if (client && IsEnabled()) client->Flush();
}

void TovGlintSteamworks::ServerStart() {
    Available();
    if (client) return Error("Transport already running as client!");
    if (server) return Error("Server already started!");
    if (!SteamClient::Current().IsInitialized())
        return Error("Exception: the lobby service is off. Server could not be started.");

    Trace("Starting server [SteamSockets].");
    // The connection limit is copied here, so a later change to it takes effect only at the next
    // start.
    server = std::make_shared<Server>(*this, GetWorld().Service<NetworkServer>().maxConnections);
    if (server->Listen()) return Trace("Listening as " + ServerUri());
    server.reset();
    Error("Exception: no listen socket could be opened. Server could not be started.");
}

void TovGlintSteamworks::ServerSend(int connectionId, ByteView message, Channel channel) {
    if (const auto held = server) held->Send(connectionId, message, channel);
}

void TovGlintSteamworks::ServerDisconnect(int connectionId) {
    if (const auto held = server) held->Disconnect(connectionId);
}

void TovGlintSteamworks::ServerRefuse(int connectionId, const std::string& reason) {
    if (const auto held = server) held->Disconnect(connectionId, reason);
}

std::string TovGlintSteamworks::ServerGetClientAddress(int connectionId) const {
    const auto held = server;
    return held ? held->GetClientAddress(connectionId) : std::string();
}

void TovGlintSteamworks::ServerEarlyUpdate() {
    if (const auto held = server; held && IsEnabled()) held->Poll();
}

void TovGlintSteamworks::ServerLateUpdate() {
    if (const auto held = server; held && IsEnabled()) held->Flush();
}

void TovGlintSteamworks::Shutdown() {
    // The member is emptied before the stop runs, so a listener that calls Shutdown again from
    // inside it finds nothing to stop. With neither role running the whole method does nothing,
    // which lets OnDestroy follow an ordinary stop.
    if (const auto stopped = std::exchange(client, nullptr)) {
        stopped->Disconnect();
        Trace("Transport shut down - client.");
    }
    if (const auto stopped = std::exchange(server, nullptr)) {
        stopped->Shutdown();
        Trace("Transport shut down - server.");
    }
}

// This flag and those of the two methods below start out false, so even errors stay out of the log
// until errorLogs is set.
void TovGlintSteamworks::Trace(std::string_view message) const {
    if (traceLogs) Log::Info("[TovGlintSteamworks] {}", message);
}

void TovGlintSteamworks::Warning(std::string_view message) const {
    if (warningLogs) Log::Warning("[TovGlintSteamworks] {}", message);
}

void TovGlintSteamworks::Error(std::string_view message) const {
    if (errorLogs) Log::Error("[TovGlintSteamworks] {}", message);
}

} // namespace Roviraz
