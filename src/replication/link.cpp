#include "replication/link.hpp"

#include "engine/core/time.hpp"
#include "replication/messages.hpp"

namespace Roviraz {
namespace {

constexpr double PingInterval = 0.5;
constexpr double LongestRoundTrip = 5;
constexpr double LatestSaneTime = 1e9;
/// A clock that is further off than this is set instead of steered.
constexpr double ClockSnapSeconds = 0.4;
/// Seconds of correction a second: too little to be seen in anything that moves.
constexpr double ClockSlew = 0.05;
/// How long a small error takes to be mostly steered away.
constexpr double ClockSettleSeconds = 1;
constexpr std::array<uint8_t, 2> ContinuedMark{1, ContinuedMessage::Id};
constexpr size_t BatchOverhead = sizeof(double) + ContinuedMark.size();

/// Where the links of a thread lay out their batches. The transport copies each batch before the next is laid out,
/// so one room serves them all and stays in the cache from one link's flush to the next, where a room of each link's
/// own is written cold every frame. A link that flushes while another's batch is being sent uses its own.
struct SharedBatch {
    NetWriter bytes;
    bool isInUse = false;
};
thread_local SharedBatch sharedBatch;

} // namespace

bool Link::Outbox::HasShared() const {
    return std::ranges::any_of(pieces, [](const Piece& piece) { return piece.room != nullptr; });
}

void Link::Outbox::Append(const NetWriter* room, size_t at, size_t length) {
    const size_t start = Size();
    ends.push_back(start + length);
    // A message that follows the last one where it lies extends its piece.
    if (!pieces.empty()) {
        Piece& last = pieces.back();
        const size_t lastStart = pieces.size() > 1 ? pieces[pieces.size() - 2].end : 0;
        if (last.room == room && last.at + (last.end - lastStart) == at) {
            last.end += length;
            return;
        }
    }
    pieces.push_back({start + length, room, at});
}

void Link::Outbox::CopyOut(size_t start, size_t end, NetWriter& out) const {
    auto piece = std::ranges::upper_bound(pieces, start, {}, &Piece::end);
    for (; start < end; ++piece) {
        const size_t pieceStart = piece == pieces.begin() ? 0 : piece[-1].end;
        const size_t until = std::min(end, piece->end);
        const ByteView from = piece->room ? piece->room->Bytes() : bytes.Bytes();
        out.WriteBytes(from.subspan(piece->at + (start - pieceStart), until - start));
        start = until;
    }
}

void Link::Outbox::Clear() {
    bytes.Clear();
    ends.clear();
    pieces.clear();
}

void Link::Queue(const NetWriter& message, Channel channel) {
    if (message.Failed()) return Log::Error("A message holds a string or an array that is too long to send.");
    Outbox& outbox = outboxes[static_cast<size_t>(channel)];
    const size_t at = outbox.bytes.Size();
    outbox.bytes.WriteCompact(message.Size());
    outbox.bytes.WriteBytes(message.Bytes());
    outbox.Append(nullptr, at, outbox.bytes.Size() - at);
}

size_t Link::Frame(const NetWriter& message, NetWriter& room) {
    const size_t at = room.Size();
    room.WriteCompact(message.Size());
    room.WriteBytes(message.Bytes());
    return at;
}

void Link::QueueShared(const NetWriter& room, size_t at, Channel channel) {
    outboxes[static_cast<size_t>(channel)].Append(&room, at, room.Size() - at);
}

void Link::KeepShared() {
    for (Outbox& outbox : outboxes) {
        if (!outbox.HasShared()) continue;
        NetWriter own;
        own.Reserve(outbox.Size());
        outbox.CopyOut(0, outbox.Size(), own);
        outbox.bytes = std::move(own);
        outbox.pieces.assign(1, {outbox.Size(), nullptr, 0});
    }
}

size_t Link::QueuedBytes() const {
    return outboxes[0].Size() + outboxes[1].Size();
}

void Link::Flush(const Transport& limits, const Sender& send) {
    for (const Channel channel : {Channel::Reliable, Channel::Unreliable}) FlushChannel(channel, limits, send);
}

bool Link::FlushUnreliable(const Transport& limits, const Sender& send) {
    if (outboxes[static_cast<size_t>(Channel::Unreliable)].ends.empty()) return false;
    FlushChannel(Channel::Unreliable, limits, send);
    return true;
}

void Link::FlushChannel(Channel channel, const Transport& limits, const Sender& send) {
    // A transport may need a few bytes of its largest packet for itself.
    const size_t largest = limits.GetMaxPacketSize(channel) - 2;
    const size_t preferred = channel == Channel::Reliable ? largest : limits.GetBatchThreshold(channel);
    FlushChannel(channel, std::min(preferred, largest), largest, send);
}

void Link::FlushChannel(Channel channel, size_t batchSize, size_t largestBatch, const Sender& send) {
    // Sending may call back and queue more, so the outbox is taken away first.
    Outbox& slot = outboxes[static_cast<size_t>(channel)];
    Outbox outbox = std::exchange(slot, {});
    const bool isShared = !std::exchange(sharedBatch.isInUse, true);
    NetWriter& batch = isShared ? sharedBatch.bytes : outgoing;
    size_t start = 0;
    for (auto end = outbox.ends.begin(); end != outbox.ends.end(); start = *end++) {
        while (end + 1 != outbox.ends.end() && end[1] - start + BatchOverhead <= batchSize) ++end;
        if (*end - start + BatchOverhead > largestBatch) {
            Log::Error("A message of {} bytes is too large for the transport.", *end - start);
            continue;
        }
        batch.Clear();
        batch.Write(clocks.unscaled);
        if (channel == Channel::Reliable && end + 1 != outbox.ends.end()) batch.WriteBytes(ContinuedMark);
        outbox.CopyOut(start, *end, batch);
        send(batch.Bytes(), channel);
    }
    if (isShared) sharedBatch.isInUse = false;
    outbox.Clear();
    if (slot.ends.empty()) slot = std::move(outbox);
}

bool Link::TakeAll(NetWriter& batch) {
    batch.Clear();
    if (QueuedBytes() == 0) return false;
    batch.Write(clocks.unscaled);
    for (Outbox& outbox : outboxes) {
        outbox.CopyOut(0, outbox.Size(), batch);
        outbox.Clear();
    }
    return true;
}

bool Link::Unpack(ByteView batch, const NetDirectory& directory, const std::function<bool(NetReader&)>& handle) {
    NetReader messages(batch);
    const auto sentAt = messages.Read<double>();
    if (messages.Failed() || !(sentAt >= 0 && sentAt < LatestSaneTime)) return false;
    ObserveClock(sentAt);
    while (messages.Remaining() > 0) {
        NetReader message(messages.ReadBytes(messages.ReadCount()), &directory);
        if (messages.Failed()) return false;
        const bool goOn = handle(message);
        if (message.Failed()) return false;
        if (!goOn) break;
    }
    return true;
}

bool Link::IsContinued(ByteView batch) {
    return batch.size() >= BatchOverhead &&
           std::ranges::equal(batch.subspan(sizeof(double), ContinuedMark.size()), ContinuedMark);
}

bool Link::HandleTiming(uint8_t messageId, NetReader& reader) {
    if (messageId == PingMessage::Id) {
        Queue(Compose(PongMessage{reader.Read<PingMessage>()}), Channel::Unreliable);
    } else if (messageId == PongMessage::Id) {
        const double sample = clocks.unscaled - reader.Read<PongMessage>().sentAt;
        if (sample >= 0 && sample < LongestRoundTrip) roundTrip += (sample - roundTrip) * (roundTrip == 0 ? 1 : 0.2);
    }
    return messageId <= PongMessage::Id;
}

void Link::Update() {
    // Steered in proportion to the error, so that the network's noise in the measurement makes no rhythm of its own.
    const double step = ClockSlew * clocks.unscaledDelta;
    const double share = std::min(clocks.unscaledDelta / ClockSettleSeconds, 1.0);
    smoothOffset += std::clamp((measuredOffset - smoothOffset) * share, -step, step);
    smoothJitter += std::clamp((jitter - smoothJitter) * share, -step, step);
    if (clocks.unscaled < nextPingTime) return;
    nextPingTime = clocks.unscaled + PingInterval;
    Queue(Compose(PingMessage{clocks.unscaled}), Channel::Unreliable);
}

double Link::RemoteTime() const {
    return clocks.unscaled + smoothOffset;
}

void Link::ObserveClock(double sentAt) {
    batchTime = sentAt;
    if (sentAt <= newestBatchTime) return;
    const double offset = sentAt - clocks.unscaled;
    const double error = offset - measuredOffset;
    // One late batch is the network's doing; many in a row mean that the other clock has lost time.
    lateBatches = error < -ClockSnapSeconds ? lateBatches + 1 : 0;
    if (std::exchange(newestBatchTime, sentAt) < 0 || error > ClockSnapSeconds || lateBatches > 5) {
        measuredOffset = smoothOffset = offset;
        lateBatches = 0;
    } else if (lateBatches == 0) {
        measuredOffset += error * 0.1;
        jitter += (std::abs(error) - jitter) * 0.05;
    }
}

} // namespace Roviraz
