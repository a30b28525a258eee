#pragma once

#include <memory>
#include <set>

#include "replication/transport.hpp"

namespace Roviraz {

/// The transport over the lobby service's connections. An address is an account id in decimal. It runs as a client or
/// as a server, never both, and as a server it keeps out the accounts that its two lists refuse.
class TovGlintSteamworks final : public Transport {
public:
    class Client;
    class ClientDictionary;
    class NetworkedBuffer;
    class Server;

    static constexpr std::string_view SteamScheme = "steam";
    /// The most messages taken from one connection in one frame.
    static constexpr size_t MaxMessages = 256;
    static constexpr size_t MaxPacketSize = 524'288;

    bool traceLogs = false;
    bool warningLogs = false;
    bool errorLogs = false;
    /// Only the accounts of `whitelist` may stay.
    bool whitelistEnabled = true;
    std::set<uint64_t> whitelist;
    /// These are refused, and thrown out at the end of the frame if they are in.
    std::set<uint64_t> blacklist;
    /// How long a client waits for its connection to open; at least 1.
    int timeoutSeconds = 25;

    bool IsWhitelisted(uint64_t steamId) const;
    bool IsClientActive() const { return client != nullptr; }
    bool IsServerActive() const { return server != nullptr; }
    std::string ServerUri() const;

    bool Available() const override;
    size_t GetMaxPacketSize(Channel) const override { return MaxPacketSize; }
    size_t GetBatchThreshold(Channel channel) const override;

    void ClientConnect(const std::string& address) override;
    bool ClientConnected() const override;
    void ClientSend(ByteView message, Channel channel) override;
    void ClientDisconnect() override { Shutdown(); }
    void ClientEarlyUpdate() override;
    void ClientLateUpdate() override;

    void ServerStart() override;
    bool ServerActive() const override { return IsServerActive(); }
    void ServerSend(int connectionId, ByteView message, Channel channel) override;
    void ServerDisconnect(int connectionId) override;
    void ServerRefuse(int connectionId, const std::string& reason) override;
    std::string ServerGetClientAddress(int connectionId) const override;
    void ServerStop() override { Shutdown(); }
    void ServerEarlyUpdate() override;
    void ServerLateUpdate() override;

    void Shutdown() override;

private:
    void OnEnable() override;
    void OnDestroy() override { Shutdown(); }

    void Trace(std::string_view message) const;
    void Warning(std::string_view message) const;
    void Error(std::string_view message) const;

    // Shared, because a listener may shut the transport down from inside one of their calls.
    std::shared_ptr<Client> client;
    std::shared_ptr<Server> server;
};

} // namespace Roviraz
