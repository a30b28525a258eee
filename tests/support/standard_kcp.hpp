#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <optional>
#include <vector>

namespace Roviraz {

/// One end of a KCP conversation written from the protocol's own description and run at its defaults, apart from our
/// transport: an MTU of 1400, send and receive windows of 32 and 128, flushes every 100 ms, a first resend after
/// 200 ms that doubles, congestion control, no fast resend, a window probe from 7 s, and dead after 20 sends.
class StandardKcp {
public:
    using Bytes = std::vector<std::uint8_t>;

    std::uint32_t mtu = 1400;
    std::uint32_t interval = 100;
    /// For a peer that takes in what comes but acknowledges nothing.
    bool acknowledges = true;

    StandardKcp(std::uint32_t conversation, std::function<void(const Bytes&)> output);

    /// False for a message of 128 segments or more, which the protocol refuses.
    bool Send(const Bytes& message);
    std::optional<Bytes> Receive();
    /// False when the packet is not of this conversation or cannot be read.
    bool Input(const Bytes& packet);
    /// Flushes when the interval has passed.
    void Update(std::uint32_t now);
    bool IsDead() const { return dead; }
    std::size_t WaitingToSend() const { return sendQueue.size() + sendBuffer.size(); }

private:
    struct Segment {
        std::uint32_t conversation = 0, command = 0, fragment = 0, window = 0, time = 0, number = 0, unacknowledged = 0;
        std::uint32_t resendAt = 0, timeout = 0, fastAcknowledgements = 0, sends = 0;
        Bytes data;
    };

    void Flush();
    void Encode(Bytes& packet, const Segment& segment) const;
    std::uint32_t UnusedWindow() const;
    void UpdateRoundTrip(std::int32_t roundTrip);
    void AcknowledgeBefore(std::uint32_t number);
    void Acknowledge(std::uint32_t number);
    void TakeData(Segment segment);
    void MoveReceived();

    std::uint32_t conversation;
    std::function<void(const Bytes&)> output;
    std::uint32_t sendUnacknowledged = 0, sendNext = 0, receiveNext = 0;
    std::uint32_t sendWindow = 32, receiveWindow = 128, remoteWindow = 128, congestionWindow = 0, increment = 0;
    std::uint32_t slowStartThreshold = 2;
    std::int32_t smoothedRoundTrip = 0, roundTripVariance = 0;
    std::uint32_t resendTimeout = 200, shortestResendTimeout = 100;
    std::uint32_t current = 0, flushAt = 0, probeAt = 0, probeWait = 0;
    bool updated = false, askWindow = false, tellWindow = false, dead = false;
    std::deque<Segment> sendQueue, sendBuffer, receiveQueue, receiveBuffer;
    std::vector<std::pair<std::uint32_t, std::uint32_t>> acknowledgements;
};

} // namespace Roviraz
