#include "voice/voice_frame.hpp"

#include <algorithm>

namespace Roviraz {

void VoiceFrame::Write(NetWriter& writer) const {
    if (data.size() > UINT16_MAX) return writer.Fail();
    writer.WriteFixed(index);
    writer.WriteFixed(timestamp);
    writer.WriteFixed(uint8_t(std::clamp(additionalLatency, 0.f, MaxAdditionalLatency) / MaxAdditionalLatency * 255));
    writer.WriteFixed(Length());
    writer.WriteBytes(data);
}

VoiceFrame VoiceFrame::Read(NetReader& reader) {
    VoiceFrame frame;
    frame.index = reader.ReadFixed<int32_t>();
    frame.timestamp = reader.ReadDouble();
    frame.additionalLatency = float(reader.ReadFixed<uint8_t>()) / 255 * MaxAdditionalLatency;
    frame.data = reader.ReadBytes(reader.ReadFixed<uint16_t>());
    return frame;
}

} // namespace Roviraz
