#pragma once

#include <deque>
#include <functional>
#include <optional>

#include "engine/wire/bytes.hpp"

namespace Roviraz::Wire {

/// One end of a KCP conversation: messages arrive whole, once and in order over packets that may be lost, doubled or
/// reordered. It owns no socket and no clock. It runs in the protocol's low-latency manner: no congestion window,
/// fast retransmission, and a gentle back-off. Times are milliseconds that wrap.
class Kcp {
public:
    static constexpr std::size_t HeaderSize = 24;
    static constexpr std::size_t PacketSize = 1200;
    static constexpr std::size_t SegmentSize = PacketSize - HeaderSize;
    /// Segments in flight, and segments that a receiver holds.
    static constexpr std::uint32_t Window = 512;
    static constexpr std::size_t MaxMessageSize = SegmentSize * 127;
    /// The other end may send longer segments than ours, up to what one Ethernet frame carries with the link's own
    /// framing (IP, UDP and 9 bytes): 1376 at the protocol's usual MTU of 1400.
    static constexpr std::size_t LongestSegmentTaken = 1500 - 20 - 8 - 9 - HeaderSize;
    /// A segment sent this many times unacknowledged means that the other end is gone, as the protocol counts.
    static constexpr std::uint32_t DeadLinkSends = 20;

    explicit Kcp(std::uint32_t conversation) : conversation(conversation) {}

    /// Queues a message of at most `MaxMessageSize` bytes.
    void Send(ByteView message);
    /// Takes in a packet from the other end. False when it is not one of this conversation's, or cannot be read.
    bool Input(ByteView packet, std::uint32_t now);
    /// The next message, once all of it is here.
    std::optional<Bytes> Receive();
    /// Emits acknowledgements, what the window lets out, and what is due again.
    void Flush(std::uint32_t now, const std::function<void(ByteView packet)>& emit);

    /// The bytes that the other end has still to acknowledge, headers included.
    std::size_t Backlog() const { return backlog; }
    /// A segment has gone `DeadLinkSends` times without an acknowledgement.
    bool IsDead() const { return dead; }

private:
    enum class Command : std::uint8_t { Push = 81, Acknowledge = 82, AskWindow = 83, TellWindow = 84 };

    /// As it lies on the wire.
    struct Header {
        std::uint32_t conversation;
        Command command;
        /// How many more segments the message has.
        std::uint8_t fragment;
        std::uint16_t window;
        std::uint32_t time;
        std::uint32_t number;
        /// Everything before this number has been received.
        std::uint32_t unacknowledged;
        std::uint32_t length;
    };
    static_assert(sizeof(Header) == HeaderSize);

    struct Segment {
        std::uint8_t fragment = 0;
        Bytes data;
    };

    struct Flight {
        Segment segment;
        bool acknowledged = false;
        std::uint32_t sends = 0, sentAt = 0, timeout = 0;
        /// How many packets have acknowledged something that was sent after it.
        std::uint32_t overtaken = 0;
    };

    struct Acknowledgement {
        std::uint32_t number, time;
    };

    void Acknowledge(std::uint32_t number);
    void AcknowledgeBefore(std::uint32_t number);
    void CountOvertaken(Acknowledgement newest);
    void MeasureRoundTrip(std::int32_t sample);
    void Accept(const Header& header, ByteView data);
    bool IsProbeDue(std::uint32_t now);
    bool PrepareSend(Flight& flight, std::uint32_t now) const;
    std::uint16_t FreeWindow() const;

    std::uint32_t conversation;

    std::deque<Segment> unsent;
    /// Numbered from `firstInFlight`.
    std::deque<Flight> inFlight;
    std::uint32_t firstInFlight = 0;
    std::uint32_t remoteWindow = Window;
    std::size_t backlog = 0;
    std::optional<std::uint32_t> probeAt;
    /// Grows by half after every probe that goes unanswered.
    std::uint32_t probeWait = 0;
    bool dead = false;
    std::int32_t roundTrip = 0, roundTripSpread = 0;
    std::uint32_t resendTimeout = 200;

    /// What came ahead of its turn, numbered from `nextExpected`.
    std::deque<std::optional<Segment>> early;
    std::uint32_t nextExpected = 0;
    std::deque<Segment> received;
    std::vector<Acknowledgement> acknowledgementsDue;
    bool windowAsked = false;

    Bytes packet;
};

} // namespace Roviraz::Wire
