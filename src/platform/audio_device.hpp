#pragma once

#include <chrono>
#include <cstdint>

#include "engine/audio/audio_output.hpp"

namespace Roviraz {

/// The loudspeakers. Without any the game runs silently, and picks them up when they are plugged in.
class AudioDevice {
public:
    /// Frames that the loudspeakers take at a time: 10.7 ms at 48 kHz, all of which a voice waits for on its way out.
    static constexpr uint16_t Period = 512;

    AudioDevice();
    AudioDevice(const AudioDevice&) = delete;
    ~AudioDevice();

    /// For `AudioMixer::SetOutput`; null while there is no device, so that nothing is mixed for nobody.
    AudioOutput* Output() { return device != 0 ? &output : nullptr; }
    /// Call once a frame: notices a device that has gone, and now and then looks for one.
    void Poll();

private:
    void Open();
    void Close();

    AudioOutput output;
    uint32_t device = 0;
    bool hasDriver = false;
    std::chrono::steady_clock::time_point nextAttempt;
};

} // namespace Roviraz
