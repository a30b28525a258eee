#pragma once

#include <deque>
#include <map>
#include <random>

#include "replication/transport.hpp"

namespace Roviraz {

class MemoryTransport;

/// The wire between the memory transports of one process. It keeps its own time, so it is as slow as it is told to be
/// however fast the worlds are stepped.
struct MemoryNetwork {
    /// Seconds, one way.
    double delay = 0;
    /// Up to this many seconds more, which reorders unreliable messages.
    double jitter = 0;
    /// The share of sends that is lost; a reliable one then costs another round trip.
    double loss = 0;

    double now = 0;
    std::mt19937 random{1};
    std::map<uint16_t, Ref<MemoryTransport>> listeners;

    /// Room for a packet's bytes, from those already delivered where there are any.
    std::vector<uint8_t> TakeRoom();
    void GiveBack(std::vector<uint8_t> room);

private:
    /// The bytes of delivered packets, for the next sends, which would otherwise each ask the heap for a block as
    /// large as a batch.
    std::vector<std::vector<uint8_t>> spareRooms;
};

/// Joins worlds that are stepped in one process.
class MemoryTransport final : public Transport {
public:
    /// With what UDP, IP and a reliable segment would add.
    size_t bytesSent = 0;
    size_t bytesReceived = 0;

    explicit MemoryTransport(std::shared_ptr<MemoryNetwork> wire) : network(std::move(wire)) {}

    size_t GetMaxPacketSize(Channel channel) const override { return channel == Channel::Reliable ? 16'384 : 1194; }
    std::optional<uint16_t> Port() const override { return port; }
    void SetPort(uint16_t value) override { port = value; }

    void ClientConnect(const std::string& address) override;
    bool ClientConnected() const override { return connected; }
    void ClientSend(ByteView message, Channel channel) override;
    void ClientDisconnect() override;
    void ClientEarlyUpdate() override { Deliver(); }

    void ServerStart() override;
    bool ServerActive() const override { return listening; }
    void ServerSend(int connectionId, ByteView message, Channel channel) override;
    void ServerDisconnect(int connectionId) override;
    std::string ServerGetClientAddress(int) const override { return "memory"; }
    void ServerStop() override;
    void ServerEarlyUpdate() override { Deliver(); }

private:
    struct Packet {
        enum class Kind { Open, Data, Close };

        Kind kind;
        int connectionId;
        Channel channel = Channel::Reliable;
        std::vector<uint8_t> data;
    };

    /// The far end of a connection.
    struct Peer {
        Ref<MemoryTransport> transport;
        double lastReliableArrival = 0;
    };

    void OnDestroy() override { Shutdown(); }
    void Post(Packet packet);
    void Deliver();
    void Raise(const Packet& packet);

    std::shared_ptr<MemoryNetwork> network;
    /// By arrival, and in the order sent among those that arrive together.
    std::deque<std::pair<double, Packet>> inbox;
    /// A client has one: its server, under the id that the server gave it.
    std::map<int, Peer> peers;
    uint16_t port = 7777;
    int lastConnectionId = 0;
    bool listening = false;
    bool connected = false;
};

} // namespace Roviraz
