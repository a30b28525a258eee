#pragma once

#include <chrono>
#include <cstdint>

#include "engine/audio/microphones.hpp"

namespace Roviraz {

/// The sound card's microphones, for `Microphones::SetDriver`. The list is looked at again now and then, so that a
/// microphone plugged in later shows up; one that is pulled out ends its recording.
class MicrophoneDevice final : public MicrophoneDriver {
public:
    MicrophoneDevice();
    MicrophoneDevice(const MicrophoneDevice&) = delete;
    ~MicrophoneDevice() override;

    /// Call once a frame.
    void Poll();

    std::vector<std::string> Devices() override { return devices; }
    bool Open(const std::string& device, std::shared_ptr<CaptureBuffer> buffer) override;
    bool IsOpen() const override;
    void Close() override;

private:
    void ListDevices();

    bool hasDriver = false;
    uint32_t device = 0;
    std::shared_ptr<CaptureBuffer> capture;
    std::vector<std::string> devices;
    std::chrono::steady_clock::time_point nextListing;
};

} // namespace Roviraz
