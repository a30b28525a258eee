/*
 * Keeps one SpeexDSP state alive across calls, so the filter history of one block carries over
 * into the next. Configure has to have succeeded before processing makes anything; until then, and
 * again after Free, processing reports zero lengths.
 */
#include "voice/one_way_resampler.hpp"

#include <speex/speex_resampler.h>

namespace Roviraz {
namespace {

SpeexResamplerState* State(void* resampler) {
    return static_cast<SpeexResamplerState*>(resampler);
}

} // namespace

// When creation fails, the settings stay at the zeros that Free left, so the next call tries again
// instead of returning early.
void OneWayResampler::Configure(int32_t newChannels, int32_t newInput, int32_t newOutput, int32_t newQuality) {
    if (resampler && newChannels == channels && newInput == inputFrequency && newOutput == outputFrequency &&
        newQuality == quality)
        return;
    Free();
    int error = 0;
    resampler = speex_resampler_init(spx_uint32_t(newChannels), spx_uint32_t(newInput), spx_uint32_t(newOutput),
                                     newQuality, &error);
    if (!resampler) return;
    channels = newChannels;
    inputFrequency = newInput;
    outputFrequency = newOutput;
    quality = newQuality;
}

void OneWayResampler::ProcessInterleaved(std::span<const float> input, uint32_t& inLen, std::span<float> output,
                                         uint32_t& outLen) {
    if (!resampler || channels <= 0) {
        inLen = outLen = 0;
        return;
    }
    // Lengths are cut to whole frames that the spans hold: 960 floats in 2 channels are 480
    // frames, so an inLen of 500 becomes 480.
    inLen = std::min<uint32_t>(inLen, uint32_t(input.size() / size_t(channels)));
    outLen = std::min<uint32_t>(outLen, uint32_t(output.size() / size_t(channels)));
    speex_resampler_process_interleaved_float(State(resampler), input.data(), &inLen, output.data(), &outLen);
}

void OneWayResampler::ResetMem() {
    if (resampler) speex_resampler_reset_mem(State(resampler));
}

void OneWayResampler::Free() {
    if (resampler) speex_resampler_destroy(State(resampler));
    resampler = nullptr;
    channels = inputFrequency = outputFrequency = quality = 0;
}

} // namespace Roviraz
