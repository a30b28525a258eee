#pragma once

#include "engine/core/ref_list.hpp"
#include "replication/transport.hpp"

namespace Roviraz {

class Connection;
class Link;
class NetworkTransform;

/// Gathers the poses of one world's enabled transforms into messages, and hands out those that arrive.
class PoseStream {
public:
    /// Poses leave on a common beat of this many seconds, so that they share packets.
    static constexpr float Tick = 0.05f;

    RefList<NetworkTransform> transforms;

    explicit PoseStream(World& owner) : world(owner) {}

    void Collect(const std::function<void(const NetWriter&, Channel)>& send);
    /// A transform has a teleport to send, which leaves between the beats too.
    void NoteTeleport() { teleportsWait = true; }
    /// `sender` is null for the host.
    void Receive(NetReader& reader, const Link& link, const Connection* sender) const;

private:
    World& world;
    uint64_t lastTick = 0;
    uint64_t beats = 0;
    /// Whether a transform may have a teleport waiting; between the beats, nothing else is sent.
    bool teleportsWait = true;
};

} // namespace Roviraz
