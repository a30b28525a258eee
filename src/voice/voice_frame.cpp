#include "voice/voice_frame.hpp"

#include <algorithm>

namespace Roviraz {

void VoiceFrame::Write(NetWriter& writer) const {
    VoiceFrameReaderWriter::Write(writer, *this);
}

VoiceFrame VoiceFrame::Read(NetReader& reader) {
    return VoiceFrameReaderWriter::Read(reader);
}

void VoiceFrameReaderWriter::Write(NetWriter& writer, const VoiceFrame& frame) {
    constexpr float MaxAdditionalLatency = VoiceFrame::MaxAdditionalLatency;
    if (frame.data.size() > UINT16_MAX) return writer.Fail();
    writer.WriteFixed(frame.index);
    writer.WriteFixed(frame.timestamp);
    writer.WriteFixed(
        uint8_t(std::clamp(frame.additionalLatency, 0.f, MaxAdditionalLatency) / MaxAdditionalLatency * 255));
    writer.WriteFixed(frame.Length());
    writer.WriteBytes(frame.data);
}

VoiceFrame VoiceFrameReaderWriter::Read(NetReader& reader) {
    constexpr float MaxAdditionalLatency = VoiceFrame::MaxAdditionalLatency;
    VoiceFrame frame;
    frame.index = reader.ReadFixed<int32_t>();
    frame.timestamp = reader.ReadDouble();
    frame.additionalLatency = float(reader.ReadFixed<uint8_t>()) / 255 * MaxAdditionalLatency;
    frame.data = reader.ReadBytes(reader.ReadFixed<uint16_t>());
    return frame;
}

} // namespace Roviraz
