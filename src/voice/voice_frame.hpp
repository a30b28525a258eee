#pragma once

#include <cstdint>

#include "replication/wire.hpp"

namespace Roviraz {

/// One frame of a speaker's voice on the wire. Its fields keep their width, 15 bytes and then the packet.
struct VoiceFrame {
    /// Seconds; a longer delay is sent as this.
    static constexpr float MaxAdditionalLatency = 0.2f;
    /// No Opus packet is longer.
    static constexpr size_t LongestData = 1275;

    int32_t index = 0;
    /// Seconds on the speaker's voice clock.
    double timestamp = 0;
    /// Seconds of delay that the peers which handled it have added, in steps of about 0.78 ms.
    float additionalLatency = 0;
    /// The Opus packet, empty for a silent frame. When read, it points into the message being handled.
    ByteView data;

    uint16_t Length() const { return uint16_t(data.size()); }
    /// The delay as the wire carries it: its byte, and the seconds that a reader makes of that byte.
    static uint8_t DelayByte(float seconds);
    static float DelayOf(uint8_t delay);
    /// What no speaker sends, and nobody passes on: a negative index or an overlong packet.
    bool IsValid() const { return index >= 0 && data.size() <= LongestData; }

    void Write(NetWriter& writer) const;
    static VoiceFrame Read(NetReader& reader);
};

/// The wire form of `VoiceFrame`, little-endian and of fixed width: index (4 bytes), timestamp (a double), the delay
/// (one byte of 0.2 s), the packet's length (2 bytes) and the packet.
struct VoiceFrameReaderWriter {
    static void Write(NetWriter& writer, const VoiceFrame& frame);
    static VoiceFrame Read(NetReader& reader);
};

} // namespace Roviraz
