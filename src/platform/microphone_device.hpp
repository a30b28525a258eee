#pragma once

#include <chrono>
#include <cstdint>
#include <memory>
#include <thread>

#include "engine/audio/microphones.hpp"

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

    /// Call once a frame.
    void Poll();

    std::vector<std::string> Devices() override { return devices; }
    bool Open(const std::string& device, std::shared_ptr<CaptureBuffer> buffer) override;
    bool IsOpen() const override;
    void Close() override;

private:
    struct Worker;

    void ListDevices();

    bool hasDriver = false;
    /// A microphone has been asked for and not closed since.
    bool isWanted = false;
    std::shared_ptr<Worker> worker;
    std::thread thread;
    std::vector<std::string> devices;
    std::chrono::steady_clock::time_point nextListing;
};

} // namespace Roviraz
