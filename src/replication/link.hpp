#pragma once

#include <array>
#include <functional>

#include "replication/transport.hpp"

namespace Roviraz {

struct Clocks;

/// One end of a connection: it gathers a frame's messages into batches, and measures the other end's distance and
/// clock. A batch is the sender's time as a double, then messages, each behind its compact length.
class Link {
public:
    using Sender = std::function<void(ByteView batch, Channel channel)>;

    explicit Link(const Clocks& worldClocks) : clocks(worldClocks) {}

    void Queue(const NetWriter& message, Channel channel);
    /// A message that goes to many links is laid out once, behind its length as `Queue` lays it out, at the end of a
    /// room that they share; `Frame` says where it begins.
    static size_t Frame(const NetWriter& message, NetWriter& room);
    /// Queues the message that `room` holds from `at` to its end without copying it: the link reads it there when it
    /// flushes, so the room must keep it until then or until `KeepShared`.
    void QueueShared(const NetWriter& room, size_t at, Channel channel);
    /// Copies whatever it still has queued in a shared room into room of its own, so that the shared one may be
    /// cleared.
    void KeepShared();
    size_t QueuedBytes() const;
    /// Sends what is queued. A frame's reliable messages take one batch if they fit, and continued ones if not.
    void Flush(const Transport& limits, const Sender& send);
    /// Sends what is queued on the unreliable channel only, which may leave before the frame's reliable messages.
    /// False when nothing was.
    bool FlushUnreliable(const Transport& limits, const Sender& send);
    /// All that is queued as one batch, for the host's talk with itself, written over `batch`; false when nothing is.
    bool TakeAll(NetWriter& batch);

    /// Hands each message of the batch to `handle`, until it returns false. The result is false for a batch or a
    /// message that could not be read.
    bool Unpack(ByteView batch, const NetDirectory& directory, const std::function<bool(NetReader&)>& handle);
    static bool IsContinued(ByteView batch);
    /// Answers pings and learns from pongs; false for any other message.
    bool HandleTiming(uint8_t messageId, NetReader& reader);
    /// Once a frame.
    void Update();

    double RoundTripTime() const { return roundTrip; }
    /// When the batch being unpacked was sent, by the other end's clock.
    double BatchTime() const { return batchTime; }
    /// What a batch that arrived now would say; it runs smoothly.
    double RemoteTime() const;
    /// How far arrivals stray from `RemoteTime`, in seconds. It runs smoothly too, since what is shown waits by it.
    double Jitter() const { return smoothJitter; }

private:
    /// Where a run of an outbox's messages lies: from `at` on in a shared room, or in the outbox's own bytes when it
    /// has none, up to `end` of the outbox's stream.
    struct Piece {
        size_t end;
        const NetWriter* room;
        size_t at;
    };
    /// A channel's queue: a stream of messages, each behind its length, in pieces of its own bytes and of rooms shared
    /// with other links.
    struct Outbox {
        NetWriter bytes;
        std::vector<size_t> ends;
        std::vector<Piece> pieces;

        size_t Size() const { return ends.empty() ? 0 : ends.back(); }
        bool HasShared() const;
        void Append(const NetWriter* room, size_t at, size_t length);
        /// Writes the stream from `start` to `end` onto `out`.
        void CopyOut(size_t start, size_t end, NetWriter& out) const;
        void Clear();
    };

    void FlushChannel(Channel channel, const Transport& limits, const Sender& send);
    void FlushChannel(Channel channel, size_t batchSize, size_t largestBatch, const Sender& send);
    void ObserveClock(double sentAt);

    const Clocks& clocks;
    std::array<Outbox, 2> outboxes;
    /// For a batch laid out while another link's is being sent.
    NetWriter outgoing;
    double nextPingTime = 0;
    double roundTrip = 0;
    double batchTime = 0;
    double newestBatchTime = -1;
    double measuredOffset = 0;
    double smoothOffset = 0;
    double jitter = 0;
    double smoothJitter = 0;
    int lateBatches = 0;
};

} // namespace Roviraz
