/*
 * Keeps at most one recording, whose buffer the driver fills while callers read it. `Start` and
 * `SetDriver` both finish a running one through `End`, so `buffer` is set only between a
 * successful `Open` and that `End`.
 */
#include "engine/audio/microphones.hpp"

#include "engine/audio/audio_clip.hpp"

namespace Roviraz {

void Microphones::SetDriver(MicrophoneDriver* newDriver) {
    if (newDriver == driver) return;
    // Comes before the swap, because `End` closes whichever driver is current.
    if (driver && buffer) End(recording);
    driver = newDriver;
}

std::vector<std::string> Microphones::Devices() const {
    return driver ? driver->Devices() : std::vector<std::string>{};
}

std::shared_ptr<const CaptureBuffer> Microphones::Start(const std::string& device, int seconds, int frequency) {
    if (!driver || frequency != AudioSampleRate || seconds <= 0) return nullptr;
    if (buffer) End(recording);
    auto fresh = std::make_shared<CaptureBuffer>(size_t(seconds) * size_t(frequency));
    if (!driver->Open(device, fresh)) return nullptr;
    recording = device;
    buffer = std::move(fresh);
    return buffer;
}

bool Microphones::IsRecording(const std::string& device) const {
    // A microphone that fails leaves `buffer` set, so the driver is asked too.
    return driver && buffer && device == recording && driver->IsOpen();
}

size_t Microphones::GetPosition(const std::string& device) const {
    return buffer && device == recording ? buffer->Position() : 0;
}

void Microphones::End(const std::string& device) {
    if (!buffer || device != recording) return;
    if (driver) driver->Close();
    // Drops only this share; a caller still holding the buffer can read on.
    buffer.reset();
    recording.clear();
}

} // namespace Roviraz
