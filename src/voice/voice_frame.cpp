/*
 * Converts a voice frame to its wire bytes and back. Writing packs the header and a packet of
 * ordinary length into one stack buffer, so the writer is called once; reading takes the fields in
 * the same order, so the two must change together. The delay passes through a single byte and
 * comes back rounded down to a step.
 */
#include "voice/voice_frame.hpp"

#include <algorithm>
#include <array>
#include <cstring>

namespace Roviraz {

uint8_t VoiceFrame::DelayByte(float seconds) {
    // Clamping first keeps the result within 0 to 255, and the cast drops the fraction: 0.1 s
    // gives 127.5, is sent as 127 and is read as about 0.0996 s.
    return uint8_t(std::clamp(seconds, 0.f, MaxAdditionalLatency) / MaxAdditionalLatency * 255);
}

float VoiceFrame::DelayOf(uint8_t delay) {
    return float(delay) / 255 * MaxAdditionalLatency;
}

void VoiceFrame::Write(NetWriter& writer) const {
    VoiceFrameReaderWriter::Write(writer, *this);
}

VoiceFrame VoiceFrame::Read(NetReader& reader) {
    return VoiceFrameReaderWriter::Read(reader);
}

void VoiceFrameReaderWriter::Write(NetWriter& writer, const VoiceFrame& frame) {
    // Summed field by field, 4 + 8 + 1 + 2 = 15, because a struct's size could include padding.
    constexpr size_t HeaderSize = sizeof frame.index + sizeof frame.timestamp + 1 + sizeof(uint16_t);
    // The length field has 16 bits, so a longer packet would wrap to a wrong length; it fails
    // before a byte is written.
    if (frame.data.size() > UINT16_MAX) return writer.Fail();
    const uint8_t delay = VoiceFrame::DelayByte(frame.additionalLatency);
    const uint16_t length = frame.Length();
    // Laid out here and written at once, as the host writes every frame that it relays. Only a frame that nobody
    // passes on is longer.
    std::array<uint8_t, HeaderSize + VoiceFrame::LongestData> bytes;
    const size_t size = HeaderSize + std::min(frame.data.size(), VoiceFrame::LongestData);
    uint8_t* at = bytes.data();
    for (const auto& [field, fieldSize] : {std::pair<const void*, size_t>{&frame.index, sizeof frame.index},
                                           {&frame.timestamp, sizeof frame.timestamp},
                                           {&delay, sizeof delay},
                                           {&length, sizeof length}}) {
        // Copies the machine's own byte order, so the little-endian wire form relies on a
        // little-endian machine.
        std::memcpy(at, field, fieldSize);
        at += fieldSize;
    }
    if (frame.data.size() > VoiceFrame::LongestData) {
        writer.WriteBytes({bytes.data(), HeaderSize});
        return writer.WriteBytes(frame.data);
    }
    // An empty view may hold a null pointer, which memcpy must not be given even for zero bytes.
    if (!frame.data.empty()) std::memcpy(at, frame.data.data(), frame.data.size());
    writer.WriteBytes({bytes.data(), size});
}

VoiceFrame VoiceFrameReaderWriter::Read(NetReader& reader) {
    VoiceFrame frame;
    frame.index = reader.ReadFixed<int32_t>();
    frame.timestamp = reader.ReadDouble();
    frame.additionalLatency = VoiceFrame::DelayOf(reader.ReadFixed<uint8_t>());
    // Any 16-bit length is taken here; the limit on a packet is left to `IsValid`, which the
    // receiver calls.
    frame.data = reader.ReadBytes(reader.ReadFixed<uint16_t>());
    return frame;
}

} // namespace Roviraz
