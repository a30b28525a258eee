/*
 * Joins transports in one process by putting packets straight into each other's inboxes. `Post`
 * gives a packet its arrival time from the network's delay, jitter and loss, and the receiver's
 * early update raises those that are due as callbacks. Time is the network's own `now`, so a
 * delayed packet waits until that is moved on. Connecting takes a round trip: the client posts an
 * Open, and the server answers with another.
 */
#include "replication/transports/memory_transport.hpp"

namespace Roviraz {
namespace {

// A reliable payload pays 58 bytes for each segment, and at least once: 3000 bytes make three
// segments and count as 3174. An unreliable one pays 34 once.
size_t WireSize(size_t payload, Channel channel) {
    constexpr size_t Datagram = 28 + 6, Segment = 24, SegmentPayload = 1170;
    if (channel == Channel::Unreliable) return Datagram + payload;
    return payload + (payload / SegmentPayload + 1) * (Datagram + Segment);
}

/// What the wire keeps for the next sends: more than a frame's batches to every peer, fewer than a long stall's.
constexpr size_t MostSpareRooms = 256;

} // namespace

std::vector<uint8_t> MemoryNetwork::TakeRoom() {
    if (spareRooms.empty()) return {};
    std::vector<uint8_t> room = std::move(spareRooms.back());
    spareRooms.pop_back();
    return room;
}

void MemoryNetwork::GiveBack(std::vector<uint8_t> room) {
    // Open and Close packets carry no bytes, and their empty vectors would only take up places in
    // the store.
    if (spareRooms.size() < MostSpareRooms && room.capacity() > 0) spareRooms.push_back(std::move(room));
}

void MemoryTransport::ClientConnect(const std::string&) {
    MemoryTransport* server = network->listeners[port];
    if (!server) {
        OnClientError(TransportError::Refused, fmt::format("nobody listens on port {}.", port));
        return OnClientDisconnected();
    }
    // Both ends enter the connection under the server's id before anything is posted, because
    // `Post` looks the receiver up in `peers`.
    const int id = ++server->lastConnectionId;
    server->peers[id] = {this};
    peers[id] = {server};
    Post({Packet::Kind::Open, id});
}

void MemoryTransport::ClientSend(ByteView message, Channel channel) {
    // Both ends share the id, so the server's send serves here too. While `connected` holds, the
    // client has its one peer.
    if (connected) ServerSend(peers.begin()->first, message, channel);
}

void MemoryTransport::ClientDisconnect() {
    if (listening || peers.empty()) return;
    // Posted before `Raise` erases the peer that `Post` needs. This side learns of the end at
    // once, the other after the wire's delay.
    Post({Packet::Kind::Close, peers.begin()->first});
    Raise({Packet::Kind::Close, peers.begin()->first});
}

void MemoryTransport::ServerStart() {
    Ref<MemoryTransport>& listener = network->listeners[port];
    if (listener && listener != this) return Log::Warning("Port {} is in use.", port);
    listener = this;
    listening = true;
}

void MemoryTransport::ServerSend(int connectionId, ByteView message, Channel channel) {
    // Counted ahead of `Post`, so packets that the wire then loses are included.
    bytesSent += WireSize(message.size(), channel);
    std::vector<uint8_t> data = network->TakeRoom();
    data.assign(message.begin(), message.end());
    Post({Packet::Kind::Data, connectionId, channel, std::move(data)});
}

void MemoryTransport::ServerDisconnect(int connectionId) {
    Post({Packet::Kind::Close, connectionId});
    Raise({Packet::Kind::Close, connectionId});
}

void MemoryTransport::ServerStop() {
    if (!listening) return;
    while (!peers.empty()) ServerDisconnect(peers.begin()->first);
    network->listeners.erase(port);
    // Cleared only after the loop, since `Raise` reads it to choose between the server's callbacks
    // and the client's.
    listening = false;
}

void MemoryTransport::Post(Packet packet) {
    const auto peer = peers.find(packet.connectionId);
    if (peer == peers.end() || !peer->second.transport) return;
    std::uniform_real_distribution<double> unit;
    double arrival = network->now + network->delay + network->jitter * unit(network->random);
    // Each loss ends an unreliable packet but only delays a reliable one: with a delay of 0.05 it
    // costs 0.13 seconds more. The share has to stay below 1, or a reliable packet would never
    // leave this loop.
    while (unit(network->random) < network->loss) {
        if (packet.channel == Channel::Unreliable) return;
        arrival += 2 * network->delay + 0.03;
    }
    // A reliable packet never arrives before the one sent ahead of it: after an arrival at 0.30, a
    // draw of 0.25 becomes 0.30 as well. The insertion below puts equal times in the order sent.
    if (packet.channel == Channel::Reliable)
        arrival = peer->second.lastReliableArrival = std::max(arrival, peer->second.lastReliableArrival);
    auto& queue = peer->second.transport->inbox;
    // Without jitter every packet arrives last.
    if (!queue.empty() && queue.back().first > arrival)
        queue.emplace(std::ranges::upper_bound(queue, arrival, {}, &std::pair<double, Packet>::first), arrival,
                      std::move(packet));
    else
        queue.emplace_back(arrival, std::move(packet));
}

void MemoryTransport::Deliver() {
    while (!inbox.empty() && inbox.front().first <= network->now) {
        // Taken out first: what it raises may send, and close, on this transport.
        Packet packet = std::move(inbox.front().second);
        inbox.pop_front();
        Raise(packet);
        // Given back only after `Raise`, which hands these bytes to the listeners.
        network->GiveBack(std::move(packet.data));
    }
}

void MemoryTransport::Raise(const Packet& packet) {
    const int id = packet.connectionId;
    // Packets still under way when a connection ends are dropped here, and so is the second Close
    // when both ends close at once.
    if (!peers.contains(id)) return;
    switch (packet.kind) {
    case Packet::Kind::Open:
        connected = !listening;
        if (!listening) return OnClientConnected();
        // Answered before the callback, so that the client's Open precedes any reliable message
        // that the listener sends.
        Post({Packet::Kind::Open, id});
        return OnServerConnected(id);
    case Packet::Kind::Data:
        bytesReceived += WireSize(packet.data.size(), packet.channel);
        return listening ? OnServerDataReceived(id, packet.data, packet.channel)
                         : OnClientDataReceived(packet.data, packet.channel);
    case Packet::Kind::Close:
        peers.erase(id);
        connected = false;
        return listening ? OnServerDisconnected(id) : OnClientDisconnected();
    }
}

} // namespace Roviraz
