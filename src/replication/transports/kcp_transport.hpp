#pragma once

#include <memory>
#include <set>

#include "engine/wire/link_hub.hpp"
#include "replication/transport.hpp"

namespace Roviraz {

/// Reliable UDP to an address and a port: KCP on the reliable channel, plain datagrams on the other.
class KcpTransport final : public Transport {
public:
    uint16_t port = 7777;
    /// Players; those still authenticating are bounded apart, see `ServerStart`.
    size_t maxConnections = 250;
    std::shared_ptr<Wire::Network> network = Wire::UdpNetwork();

    size_t GetMaxPacketSize(Channel) const override { return Wire::LinkHub::MaxMessageSize; }
    size_t GetBatchThreshold(Channel channel) const override;
    /// While serving, the port that was really taken, which matters when `port` is 0.
    std::optional<uint16_t> Port() const override { return server ? server->LocalPort() : port; }
    void SetPort(uint16_t value) override { port = value; }

    void ClientConnect(const std::string& address) override;
    bool ClientConnected() const override { return clientConnected; }
    void ClientSend(ByteView message, Channel channel) override;
    void ClientDisconnect() override;
    void ClientEarlyUpdate() override;
    void ClientLateUpdate() override;

    void ServerStart() override;
    bool ServerActive() const override { return server != nullptr; }
    void ServerSend(int connectionId, ByteView message, Channel channel) override;
    void ServerDisconnect(int connectionId) override;
    void ServerRefuse(int connectionId, const std::string& reason) override;
    void ServerAdmit(int connectionId) override;
    std::string ServerGetClientAddress(int connectionId) const override;
    void ServerStop() override;
    void ServerEarlyUpdate() override;
    void ServerLateUpdate() override;

private:
    void FailClient(TransportError error, const std::string& reason);
    void HandleOnClient(const Wire::LinkEvent& event);
    void HandleOnServer(const Wire::LinkEvent& event);

    std::unique_ptr<Wire::LinkHub> client, server;
    Wire::LinkId clientLink = 0;
    bool clientConnected = false;
    /// Those that the session has been told of.
    std::set<int> connections;
};

} // namespace Roviraz
