#pragma once

#include <chrono>
#include <memory>
#include <optional>

#include "engine/audio/microphones.hpp"
#include "platform/audio_device_thread.hpp"

namespace Roviraz {

/// The sound card's microphones, for `Microphones::SetDriver`. The list is looked at again now and then, so that a
/// microphone plugged in later shows up; one that is pulled out ends its recording.
///
/// Opening and closing a microphone happen on a thread of their own: a device that delivers nothing can keep either
/// waiting for ever, and the game must not wait with it. A microphone reads as open from the moment that it is asked
/// for until it has failed or gone.
class MicrophoneDevice final : public MicrophoneDriver {
public:
    MicrophoneDevice();
    MicrophoneDevice(const MicrophoneDevice&) = delete;
    ~MicrophoneDevice() override;

    std::vector<std::string> Devices() override;
    bool Open(const std::string& device, std::shared_ptr<CaptureBuffer> buffer) override;
    bool IsOpen() const override;
    void Close() override;

private:
    /// While the driver is up.
    std::optional<AudioDeviceThread> recording;
};

} // namespace Roviraz
