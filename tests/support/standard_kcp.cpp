/*
 * Cuts messages into numbered segments, resends them until acknowledged, and joins them again in
 * order at the other end. Sent data waits in `sendQueue` for room in the window, then in
 * `sendBuffer` for its acknowledgement; arriving data waits in `receiveBuffer` until gaps close,
 * then in `receiveQueue` until read. Input only records what must be answered, and packets leave
 * during a flush, so Update must be called regularly. It also sets the clock by which round trips
 * are measured.
 */
#include "support/standard_kcp.hpp"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <utility>

namespace Roviraz {
namespace {

// The header's fields take 4 + 1 + 1 + 2 + 4 + 4 + 4 + 4 bytes, in the order that Encode writes
// and Input reads.
constexpr std::uint32_t Overhead = 24;
constexpr std::uint32_t Push = 81, Ack = 82, AskWindow = 83, TellWindow = 84;
constexpr std::uint32_t LongestResendTimeout = 60'000;
constexpr std::uint32_t FirstProbeWait = 7000, LongestProbeWait = 120'000;
constexpr std::uint32_t DeadLink = 20;
constexpr std::uint32_t MostFragments = 128;

// Orders numbers and times across the wrap of 32 bits: 2 is 4 later than 0xFFFFFFFE. This holds
// while the two are less than half the range apart.
std::int32_t Difference(std::uint32_t later, std::uint32_t earlier) {
    return static_cast<std::int32_t>(later - earlier);
}

template <class T>
void Put(StandardKcp::Bytes& out, T value) {
    // Lowest byte first, whatever the machine's own order: 0x0102 becomes 02 01.
    for (std::size_t byte = 0; byte < sizeof(T); ++byte) out.push_back(static_cast<std::uint8_t>(value >> (8 * byte)));
}

// Moves the pointer past the value without checking a length, so the caller must know that the
// bytes are there.
template <class T>
T Get(const std::uint8_t*& from) {
    T value = 0;
    for (std::size_t byte = 0; byte < sizeof(T); ++byte) value |= static_cast<T>(T(from[byte]) << (8 * byte));
    from += sizeof(T);
    return value;
}

} // namespace

StandardKcp::StandardKcp(std::uint32_t conversation, std::function<void(const Bytes&)> output)
    : conversation(conversation), output(std::move(output)) {}

bool StandardKcp::Send(const Bytes& message) {
    const std::uint32_t segmentSize = mtu - Overhead;
    // At the default MTU a segment holds 1376 bytes, so 3000 bytes take three. An empty message
    // still takes one.
    const auto count = std::max<std::uint32_t>(1, (message.size() + segmentSize - 1) / segmentSize);
    // Refused before anything is queued, so no part of the message is left behind.
    if (count >= MostFragments) return false;
    for (std::uint32_t index = 0; index < count; ++index) {
        Segment segment;
        const std::size_t begin = std::size_t{index} * segmentSize;
        const std::size_t end = std::min(message.size(), begin + segmentSize);
        segment.data.assign(message.begin() + static_cast<std::ptrdiff_t>(begin),
                            message.begin() + static_cast<std::ptrdiff_t>(end));
        // Counts down to 0 at the last piece: three segments carry 2, 1, 0.
        segment.fragment = count - index - 1;
        sendQueue.push_back(std::move(segment));
    }
    return true;
}

std::optional<StandardKcp::Bytes> StandardKcp::Receive() {
    // The first piece tells how many follow, so a message whose front says 2 waits until three
    // segments are queued.
    if (receiveQueue.empty() || receiveQueue.size() < receiveQueue.front().fragment + 1) return std::nullopt;
    // Taken before the pieces leave. A full queue advertises a window of 0, and the other end must
    // hear when there is room again.
    const bool wasFull = receiveQueue.size() >= receiveWindow;
    Bytes message;
    while (true) {
        Segment segment = std::move(receiveQueue.front());
        receiveQueue.pop_front();
        message.insert(message.end(), segment.data.begin(), segment.data.end());
        if (segment.fragment == 0) break;
    }
    // Segments held back by the full queue may refill it here, so this comes before the check for
    // room.
    MoveReceived();
    if (wasFull && receiveQueue.size() < receiveWindow) tellWindow = true;
    return message;
}

void StandardKcp::MoveReceived() {
    while (!receiveBuffer.empty() && receiveBuffer.front().number == receiveNext &&
           receiveQueue.size() < receiveWindow) {
        receiveQueue.push_back(std::move(receiveBuffer.front()));
        receiveBuffer.pop_front();
        ++receiveNext;
    }
}

bool StandardKcp::Input(const Bytes& packet) {
    // Growth of the congestion window is judged once for the whole packet, however many
    // acknowledgements it holds.
    const std::uint32_t previousUnacknowledged = sendUnacknowledged;
    const std::uint8_t* at = packet.data();
    std::size_t left = packet.size();
    if (left < Overhead) return false;
    while (left >= Overhead) {
        Segment segment;
        segment.conversation = Get<std::uint32_t>(at);
        segment.command = Get<std::uint8_t>(at);
        segment.fragment = Get<std::uint8_t>(at);
        segment.window = Get<std::uint16_t>(at);
        segment.time = Get<std::uint32_t>(at);
        segment.number = Get<std::uint32_t>(at);
        segment.unacknowledged = Get<std::uint32_t>(at);
        const auto length = Get<std::uint32_t>(at);
        left -= Overhead;
        // Earlier segments of the same packet have already taken effect when this returns false.
        if (segment.conversation != conversation || left < length) return false;
        if (segment.command < Push || segment.command > TellWindow) return false;

        remoteWindow = segment.window;
        AcknowledgeBefore(segment.unacknowledged);
        if (segment.command == Ack) {
            // An acknowledgement returns the time stamped on the data, so the difference is the
            // round trip, as coarse as the calls to Update.
            if (Difference(current, segment.time) >= 0) UpdateRoundTrip(Difference(current, segment.time));
            Acknowledge(segment.number);
        } else if (segment.command == Push) {
            if (Difference(segment.number, receiveNext + receiveWindow) < 0) {
                // Data already received is acknowledged again, since the first acknowledgement may
                // have been lost. Data beyond the window is neither acknowledged nor kept.
                if (acknowledges) acknowledgements.emplace_back(segment.number, segment.time);
                if (Difference(segment.number, receiveNext) >= 0) {
                    segment.data.assign(at, at + length);
                    TakeData(std::move(segment));
                }
            }
        } else if (segment.command == AskWindow) {
            tellWindow = true;
        }
        at += length;
        left -= length;
    }

    if (Difference(sendUnacknowledged, previousUnacknowledged) > 0 && congestionWindow < remoteWindow) {
        const std::uint32_t segmentSize = mtu - Overhead;
        if (congestionWindow < slowStartThreshold) {
            ++congestionWindow;
            increment += segmentSize;
        } else {
            increment = std::max(increment, segmentSize);
            // Past the threshold the window grows by bytes. From 2 segments and 2752 bytes, one
            // packet gives 2752 + 688 + 86 = 3526 and the next 4148, which passes 3 * 1376 = 4128
            // and rounds up to 4 segments.
            increment += segmentSize * segmentSize / increment + segmentSize / 16;
            if ((congestionWindow + 1) * segmentSize <= increment)
                congestionWindow = (increment + segmentSize - 1) / segmentSize;
        }
        if (congestionWindow > remoteWindow) {
            congestionWindow = remoteWindow;
            increment = remoteWindow * segmentSize;
        }
    }
    return true;
}

void StandardKcp::UpdateRoundTrip(std::int32_t roundTrip) {
    if (smoothedRoundTrip == 0) {
        smoothedRoundTrip = roundTrip;
        roundTripVariance = roundTrip / 2;
    } else {
        // The variance uses the old average, so it must come first. After a round trip of 80, one
        // of 120 gives variance (120 + 40) / 4 = 40, average 85 and timeout 85 + 160 = 245.
        roundTripVariance = (3 * roundTripVariance + std::abs(roundTrip - smoothedRoundTrip)) / 4;
        smoothedRoundTrip = std::max(1, (7 * smoothedRoundTrip + roundTrip) / 8);
    }
    const auto timeout = static_cast<std::uint32_t>(smoothedRoundTrip) +
                         std::max(interval, static_cast<std::uint32_t>(4 * roundTripVariance));
    resendTimeout = std::clamp(timeout, shortestResendTimeout, LongestResendTimeout);
}

void StandardKcp::AcknowledgeBefore(std::uint32_t number) {
    while (!sendBuffer.empty() && Difference(number, sendBuffer.front().number) > 0) sendBuffer.pop_front();
    // An empty buffer means that everything sent has arrived, so the next number is the oldest
    // outstanding one.
    sendUnacknowledged = sendBuffer.empty() ? sendNext : sendBuffer.front().number;
}

void StandardKcp::Acknowledge(std::uint32_t number) {
    if (Difference(number, sendUnacknowledged) < 0 || Difference(number, sendNext) >= 0) return;
    // May leave a gap in the middle; `sendUnacknowledged` moves only when the oldest segment goes.
    std::erase_if(sendBuffer, [&](const Segment& segment) { return segment.number == number; });
    sendUnacknowledged = sendBuffer.empty() ? sendNext : sendBuffer.front().number;
}

void StandardKcp::TakeData(Segment segment) {
    if (Difference(segment.number, receiveNext + receiveWindow) >= 0 || Difference(segment.number, receiveNext) < 0)
        return;
    // Keeps the buffer sorted by number and finds a duplicate at the same time.
    const auto place = std::ranges::find_if(
        receiveBuffer, [&](const Segment& held) { return Difference(held.number, segment.number) >= 0; });
    if (place != receiveBuffer.end() && place->number == segment.number) return;
    receiveBuffer.insert(place, std::move(segment));
    MoveReceived();
}

// Only unread segments in order count; those waiting behind a gap do not shrink the window.
std::uint32_t StandardKcp::UnusedWindow() const {
    return receiveQueue.size() < receiveWindow ? receiveWindow - static_cast<std::uint32_t>(receiveQueue.size()) : 0;
}

// The window and `receiveNext` are read at this moment, so a resent segment carries fresh values.
void StandardKcp::Encode(Bytes& packet, const Segment& segment) const {
    Put<std::uint32_t>(packet, conversation);
    Put<std::uint8_t>(packet, static_cast<std::uint8_t>(segment.command));
    Put<std::uint8_t>(packet, static_cast<std::uint8_t>(segment.fragment));
    Put<std::uint16_t>(packet, static_cast<std::uint16_t>(UnusedWindow()));
    Put<std::uint32_t>(packet, segment.time);
    Put<std::uint32_t>(packet, segment.number);
    Put<std::uint32_t>(packet, receiveNext);
    Put<std::uint32_t>(packet, static_cast<std::uint32_t>(segment.data.size()));
    packet.insert(packet.end(), segment.data.begin(), segment.data.end());
}

void StandardKcp::Update(std::uint32_t now) {
    current = now;
    if (!updated) {
        updated = true;
        flushAt = now;
    }
    std::int32_t slap = Difference(current, flushAt);
    // A clock that jumps ten seconds either way restarts the schedule with a flush now.
    if (slap >= 10000 || slap < -10000) {
        flushAt = current;
        slap = 0;
    }
    if (slap < 0) return;
    flushAt += interval;
    // A late call does not cause a burst: due at 300 but called at 450, the next flush is at 550,
    // not 400.
    if (Difference(current, flushAt) >= 0) flushAt = current + interval;
    Flush();
}

void StandardKcp::Flush() {
    Bytes packet;
    const auto add = [&](const Segment& segment) {
        if (packet.size() + Overhead + segment.data.size() > mtu) {
            output(packet);
            packet.clear();
        }
        Encode(packet, segment);
    };

    for (const auto& [number, time] : acknowledgements) add({.command = Ack, .time = time, .number = number});
    acknowledgements.clear();

    // The first flush that sees a closed window only starts the wait. Probes then follow after
    // 7000 ms, 10500 ms and so on up to the limit, until any open window resets them.
    if (remoteWindow == 0) {
        if (probeWait == 0) {
            probeWait = FirstProbeWait;
            probeAt = current + probeWait;
        } else if (Difference(current, probeAt) >= 0) {
            probeWait = std::min(std::max(probeWait, FirstProbeWait) * 3 / 2, LongestProbeWait);
            probeAt = current + probeWait;
            askWindow = true;
        }
    } else {
        probeAt = probeWait = 0;
    }
    if (std::exchange(askWindow, false)) add({.command = AskWindow});
    if (std::exchange(tellWindow, false)) add({.command = TellWindow});

    const std::uint32_t window = std::min({sendWindow, remoteWindow, std::max(congestionWindow, 1u)});
    // Numbers are given out only here, so queued data has none until the window admits it. A
    // closed remote window admits nothing new.
    while (!sendQueue.empty() && Difference(sendNext, sendUnacknowledged + window) < 0) {
        Segment segment = std::move(sendQueue.front());
        sendQueue.pop_front();
        segment.command = Push;
        segment.number = sendNext++;
        sendBuffer.push_back(std::move(segment));
    }

    bool lost = false;
    for (Segment& segment : sendBuffer) {
        bool due = false;
        if (segment.sends == 0) {
            due = true;
            segment.timeout = resendTimeout;
            // The first wait has an eighth added: 200 ms becomes 225.
            segment.resendAt = current + segment.timeout + resendTimeout / 8;
        } else if (Difference(current, segment.resendAt) >= 0) {
            due = lost = true;
            // Doubles unless the current estimate is larger, which is then added instead.
            segment.timeout += std::max(segment.timeout, resendTimeout);
            segment.resendAt = current + segment.timeout;
        }
        if (!due) continue;
        ++segment.sends;
        segment.time = current;
        add(segment);
        if (segment.sends >= DeadLink) dead = true;
    }
    if (!packet.empty()) output(packet);

    // After the loop, so several losses in one flush cut the window once: 8 becomes 1, with slow
    // start up to 4.
    if (lost) {
        slowStartThreshold = std::max(congestionWindow / 2, 2u);
        congestionWindow = 1;
        increment = mtu - Overhead;
    }
    if (congestionWindow < 1) {
        congestionWindow = 1;
        increment = mtu - Overhead;
    }
}

} // namespace Roviraz
