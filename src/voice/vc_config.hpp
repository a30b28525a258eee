#pragma once

#include <cstdint>

namespace Roviraz {

/// How a player's voice is cut into frames and coded. Audio is 32-bit float samples in [-1, 1], mono, at 48 kHz,
/// everywhere in voice chat; a frame is `samplesPerFrame` of them, and a missing (empty) frame stands for silence.
struct VcConfig {
    static constexpr int BitsPerSample = 16;
    static constexpr int SamplesPerSecond = 48000;
    static constexpr int ClipLoopSeconds = 1;
    static constexpr int SamplesPerClip = 48000;
    static constexpr int Bandwidth = 1105;
    static constexpr int MaxBandwidth = 1105;
    /// CELT only.
    static constexpr int Mode = 1002;

    /// Voice over IP.
    int32_t application = 2048;
    int32_t complexity = 10;
    /// 20 ms.
    int32_t framesize = 5004;
    /// Voice.
    int32_t signal = 3001;
    /// Seconds that an arrival counts towards the jitter.
    float jitterTimeWindow = 0.24f;
    /// How many clock offsets are averaged.
    int32_t jitterMeanOffsetWindow = 100;
    /// The least that is played behind the newest frame, in frames.
    float outputMinBufferSize = 2;

    // These follow from `framesize`, by `Init`.
    int32_t framePeriodMs = 0;
    int32_t framesPerSecond = 0;
    float secondsPerFrame = 0;
    int32_t samplesPerFrame = 0;
    /// One second of frames.
    int32_t framesPerClip = 0;

    /// Throws std::domain_error for a frame size that voice chat cannot use.
    void Init();
};

} // namespace Roviraz
