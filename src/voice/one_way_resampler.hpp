#pragma once

#include <cstdint>
#include <span>

namespace Roviraz {

/// A SpeexDSP resampler from one rate to another.
class OneWayResampler {
public:
    OneWayResampler() = default;
    OneWayResampler(const OneWayResampler&) = delete;
    ~OneWayResampler() { Free(); }

    bool IsConfigured() const { return resampler != nullptr; }
    /// Makes a new resampler only when something differs from the present one.
    void Configure(int32_t channels, int32_t inputFrequency, int32_t outputFrequency, int32_t quality);
    /// Lengths are frames per channel: in, what is there and then what was used; out, the room and then what was made.
    void ProcessInterleaved(std::span<const float> input, uint32_t& inLen, std::span<float> output, uint32_t& outLen);
    void ResetMem();
    void Free();

private:
    void* resampler = nullptr;
    int32_t channels = 0;
    int32_t inputFrequency = 0;
    int32_t outputFrequency = 0;
    int32_t quality = 0;
};

} // namespace Roviraz
