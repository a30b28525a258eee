/*
 * Cuts messages into numbered segments, resends them until they are acknowledged, and joins them
 * again at the other end. Outgoing data moves from `unsent` to `inFlight` and leaves once
 * acknowledged; incoming data waits in `early` until the gap before it closes, then in `received`
 * until its message is complete. `Input` and `Receive` only note what is owed to the other end:
 * packets leave in `Flush` alone, so it has to be called regularly.
 */
#include "engine/wire/kcp.hpp"

#include <cstdlib>
#include <utility>

namespace Roviraz::Wire {
namespace {

/// Acknowledgements wait for the other end's frame to end, so even a perfect link needs this slack.
constexpr std::int32_t FrameSlack = 40;
constexpr std::uint32_t MaxResendTimeout = 2000;
/// The protocol's back-off for asking a full window whether it has opened: from 7 s, by half again each time, to 120 s.
constexpr std::uint32_t FirstProbeWait = 7000;
constexpr std::uint32_t LongestProbeWait = 120'000;
constexpr std::uint32_t OvertakenLimit = 2;

/// How far `a` lies after `b`, for numbers and times that wrap.
std::int32_t After(std::uint32_t a, std::uint32_t b) {
    // The signed difference survives the wrap: After(2, 0xFFFFFFFF) is 3. It holds while the two
    // lie less than 2^31 apart.
    return static_cast<std::int32_t>(a - b);
}

} // namespace

void Kcp::Send(ByteView message) {
    // An empty message still takes one segment, or it would never arrive. 3000 bytes become
    // segments of 1176, 1176 and 648 bytes, with fragments 2, 1 and 0.
    std::size_t remaining = std::max<std::size_t>(1, (message.size() + SegmentSize - 1) / SegmentSize);
    while (remaining-- > 0) {
        ByteView data = message.first(std::min(message.size(), SegmentSize));
        message = message.subspan(data.size());
        unsent.push_back({static_cast<std::uint8_t>(remaining), {data.begin(), data.end()}});
        backlog += HeaderSize + data.size();
    }
}

// One packet may hold several segments. Those ahead of an unreadable one have already taken effect
// when this returns false.
bool Kcp::Input(ByteView bytes, std::uint32_t now) {
    std::optional<Acknowledgement> newest;
    for (Unpacker reader(bytes); !reader.Rest().empty();) {
        const auto header = reader.Read<Header>();
        const ByteView data = reader.Take(header.length);
        if (!reader.Ok() || header.conversation != conversation || data.size() > LongestSegmentTaken) return false;

        switch (header.command) {
        case Command::Push: Accept(header, data); break;
        case Command::Acknowledge:
            // The other end echoes the time that we stamped on the segment, so both times come
            // from our clock.
            MeasureRoundTrip(After(now, header.time));
            Acknowledge(header.number);
            if (!newest || After(header.number, newest->number) > 0) newest = {header.number, header.time};
            break;
        case Command::AskWindow: windowAsked = true; break;
        case Command::TellWindow: break;
        default: return false;
        }
        remoteWindow = header.window;
        AcknowledgeBefore(header.unacknowledged);
    }
    // Counted once per packet, however many acknowledgements it held, and after the loop has
    // removed what they settled.
    if (newest) CountOvertaken(*newest);
    return true;
}

void Kcp::Acknowledge(std::uint32_t number) {
    // A number before `firstInFlight` wraps to a huge index and fails the test, so late duplicates
    // do nothing.
    if (std::uint32_t index = number - firstInFlight; index < inFlight.size()) inFlight[index].acknowledged = true;
}

void Kcp::AcknowledgeBefore(std::uint32_t number) {
    // Only the front is removed, even when later segments are acknowledged, because a segment's
    // number is its index plus `firstInFlight`.
    while (!inFlight.empty() && (inFlight.front().acknowledged || After(number, firstInFlight) > 0)) {
        backlog -= HeaderSize + inFlight.front().segment.data.size();
        inFlight.pop_front();
        ++firstInFlight;
    }
}

// A segment resent after the acknowledged one was last sent has not been overtaken by it, hence
// the comparison of times.
void Kcp::CountOvertaken(Acknowledgement newest) {
    const std::uint32_t count = newest.number - firstInFlight;
    if (count >= inFlight.size()) return;
    for (std::uint32_t index = 0; index < count; ++index)
        if (After(newest.time, inFlight[index].sentAt) >= 0) ++inFlight[index].overtaken;
}

// A first sample of 100 gives a spread of 50 and a timeout of 300. A second of 60 gives 47, 95 and
// 283: the spread has to be updated first, as it measures against the old average. Samples are at
// least 1, so a `roundTrip` of 0 means none yet.
void Kcp::MeasureRoundTrip(std::int32_t sample) {
    if (sample < 0) return;
    sample = std::clamp<std::int32_t>(sample, 1, MaxResendTimeout);
    if (roundTrip == 0) {
        roundTrip = sample;
        roundTripSpread = sample / 2;
    } else {
        roundTripSpread = (3 * roundTripSpread + std::abs(sample - roundTrip)) / 4;
        roundTrip = (7 * roundTrip + sample + 4) / 8;
    }
    resendTimeout = std::min<std::uint32_t>(roundTrip + std::max(FrameSlack, 4 * roundTripSpread), MaxResendTimeout);
}

void Kcp::Accept(const Header& header, ByteView data) {
    const std::int32_t ahead = After(header.number, nextExpected);
    // Dropped without an acknowledgement, so the other end sends it again later.
    if (ahead >= FreeWindow()) return;
    // Comes before the test for old numbers: a duplicate may mean that our first acknowledgement
    // was lost.
    if (acknowledgementsDue.size() < Window * 2) acknowledgementsDue.push_back({header.number, header.time});
    if (ahead < 0) return;

    const auto index = static_cast<std::size_t>(ahead);
    if (early.size() <= index) early.resize(index + 1);
    if (!early[index]) early[index] = Segment{header.fragment, {data.begin(), data.end()}};
    // With 4 expected, segment 5 waits at index 1; when 4 arrives both move on, and `nextExpected`
    // becomes 6.
    while (!early.empty() && early.front()) {
        received.push_back(std::move(*early.front()));
        early.pop_front();
        ++nextExpected;
    }
}

std::optional<Bytes> Kcp::Receive() {
    // The first fragment tells how many segments follow it, so a 2 needs three in the queue.
    if (received.empty() || received.size() <= received.front().fragment) return std::nullopt;
    // Tested before anything is taken out: a sender stopped by a full window has to hear that it
    // opens.
    if (FreeWindow() == 0) windowAsked = true;
    std::uint8_t remaining = received.front().fragment;
    Bytes message = std::move(received.front().data);
    for (received.pop_front(); remaining > 0; --remaining, received.pop_front()) Append(message, received.front().data);
    return message;
}

std::uint16_t Kcp::FreeWindow() const {
    return static_cast<std::uint16_t>(Window - received.size());
}

/// The news that a full window has opened again can be lost, so the sender keeps asking.
bool Kcp::IsProbeDue(std::uint32_t now) {
    if (remoteWindow != 0) {
        probeAt.reset();
        probeWait = 0;
        return false;
    }
    if (!probeAt) {
        // The first call with a closed window only starts the clock. Probes then follow after 7,
        // 10.5 and 15.75 seconds, and so on up to the cap.
        probeWait = FirstProbeWait;
        probeAt = now + probeWait;
        return false;
    }
    if (After(now, *probeAt) < 0) return false;
    probeWait = std::min(probeWait + probeWait / 2, LongestProbeWait);
    probeAt = now + probeWait;
    return true;
}

// Sends on the first try, on a timeout, or once overtaken twice. With `resendTimeout` at 200, the
// waits grow to 300 and 400; being overtaken leaves the wait as it is.
bool Kcp::PrepareSend(Flight& flight, std::uint32_t now) const {
    if (flight.acknowledged) return false;
    if (flight.sends == 0)
        flight.timeout = resendTimeout;
    else if (now - flight.sentAt >= flight.timeout)
        flight.timeout = std::min(flight.timeout + resendTimeout / 2, MaxResendTimeout);
    else if (flight.overtaken < OvertakenLimit)
        return false;
    ++flight.sends;
    flight.sentAt = now;
    flight.overtaken = 0;
    return true;
}

void Kcp::Flush(std::uint32_t now, const std::function<void(ByteView)>& emit) {
    packet.clear();
    auto write = [&](Command command, std::uint32_t number, std::uint32_t time, const Segment& segment = {}) {
        // A full segment with its header is exactly `PacketSize`, so it fits an empty packet and
        // no empty packet is emitted.
        if (packet.size() + HeaderSize + segment.data.size() > PacketSize) {
            emit(packet);
            packet.clear();
        }
        const auto length = static_cast<std::uint32_t>(segment.data.size());
        Append(packet,
               Header{conversation, command, segment.fragment, FreeWindow(), time, number, nextExpected, length},
               segment.data);
    };

    for (Acknowledgement due : acknowledgementsDue) write(Command::Acknowledge, due.number, due.time);
    acknowledgementsDue.clear();
    if (IsProbeDue(now)) write(Command::AskWindow, 0, now);
    if (std::exchange(windowAsked, false)) write(Command::TellWindow, 0, now);

    // A remote window of 0 lets nothing new out, but segments already in flight are still resent.
    for (; !unsent.empty() && inFlight.size() < std::min(Window, remoteWindow); unsent.pop_front())
        inFlight.push_back({std::move(unsent.front())});
    std::uint32_t number = firstInFlight;
    for (Flight& flight : inFlight) {
        if (PrepareSend(flight, now)) write(Command::Push, number, now, flight.segment);
        dead |= flight.sends >= DeadLinkSends;
        ++number;
    }
    if (!packet.empty()) emit(packet);
}

} // namespace Roviraz::Wire
