#pragma once

#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>

#include "engine/audio/audio_output.hpp"
#include "platform/audio_device_thread.hpp"

namespace Roviraz {

/// The loudspeakers. Without any the game runs silently, and picks them up when they are plugged in.
///
/// They are opened and closed on a thread of their own, as the microphone is: loudspeakers that take nothing can keep
/// either waiting for ever. Sound starts once they have opened.
class AudioDevice {
public:
    /// Frames that the loudspeakers take at a time: 10.7 ms at 48 kHz, all of which a voice waits for on its way out.
    static constexpr uint16_t Period = 512;

    AudioDevice();
    AudioDevice(const AudioDevice&) = delete;
    ~AudioDevice();

    /// For `AudioMixer::SetOutput`; null until the device is playing, so that nothing is mixed for nobody.
    AudioOutput* Output() { return playing && playing->IsRunning() ? output.get() : nullptr; }
    /// Call once a frame: notices a device that has gone or failed, and now and then looks for one.
    void Poll();

private:
    void Open();

    /// Shared with the device, which may outlive this when it never lets go.
    std::shared_ptr<AudioOutput> output = std::make_shared<AudioOutput>();
    /// While the driver is up.
    std::optional<AudioDeviceThread> playing;
    std::chrono::steady_clock::time_point nextAttempt;
};

} // namespace Roviraz
