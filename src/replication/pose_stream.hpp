#pragma once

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

    explicit PoseStream(World& owner) : world(owner) {}

    /// An enabled transform joins the stream, and leaves it when it is disabled.
    void Add(NetworkTransform& transform);
    void Remove(NetworkTransform& transform);
    /// A transform of the stream that was quiet may have something to send again.
    void Wake(NetworkTransform& transform);

    void Collect(const std::function<void(const NetWriter&, Channel)>& send);
    /// A transform has a teleport to send, which leaves between the beats too.
    void NoteTeleport() { teleportsWait = true; }
    /// `sender` is null for the host.
    void Receive(NetReader& reader, const Link& link, const Connection* sender) const;

private:
    /// A transform of the stream, and its place in the order in which they joined. A transform leaves the stream as
    /// it is disabled, which it always is before it is destroyed, so no member outlives its transform.
    struct Member {
        uint64_t order = 0;
        NetworkTransform* transform = nullptr;
    };

    void Insert(Member member);

    World& world;
    /// Those of the stream that may have something to send, in the order in which they joined: a quiet one is
    /// left out until it wakes, and one that goes quiet is dropped as it is passed.
    std::vector<Member> awake;
    /// Woken while `awake` was being walked, to join it after.
    std::vector<Member> woken;
    uint64_t joined = 0;
    bool isWalking = false;
    uint64_t lastTick = 0;
    uint64_t beats = 0;
    /// Whether a transform may have a teleport waiting; between the beats, nothing else is sent.
    bool teleportsWait = true;
};

} // namespace Roviraz
