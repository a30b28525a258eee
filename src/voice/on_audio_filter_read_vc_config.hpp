#pragma once

#include <algorithm>
#include <cstdint>

namespace Roviraz {

/// How every speaker's output stage resamples and buffers, shared by all players.
struct OnAudioFilterReadVcConfig {
    bool warningsEnabled = true;
    /// SpeexDSP's, 0 to 10.
    int32_t resamplerQuality = 4;
    /// Milliseconds of one resampling block; see `ResamplerBufferMs`.
    int32_t resamplerBufferMs = 10;
    /// The jitter buffer's capacity.
    int32_t maxPacketsInBuffer = 50;
    uint32_t maxDelayMs = 500;
    uint32_t minDelayMs = 10;
    uint32_t additionalDelayMs = 0;

    /// `resamplerBufferMs` rounded to whole 10 ms, within 10 to 100.
    int32_t ResamplerBufferMs() const { return std::clamp((resamplerBufferMs + 5) / 10 * 10, 10, 100); }
};

} // namespace Roviraz
