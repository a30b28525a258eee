#include "voice/rnnoise_vc_input_filter.hpp"

#include "engine/core/log.hpp"
#include "voice/rnnoise_denoiser.hpp"
#include "voice/tov_vc.hpp"

namespace Roviraz {
namespace {

// The suppressor works on samples scaled to 16 bits.
constexpr float SampleScale = 32767;

} // namespace

RnnoiseVcInputFilter::RnnoiseVcInputFilter() = default;
RnnoiseVcInputFilter::~RnnoiseVcInputFilter() = default;

void RnnoiseVcInputFilter::OnEnable() {
    if (!tovVc) return Log::Error("TovVc is not assigned. Please assign it in the inspector.");
    const int32_t samplesPerFrame = tovVc->config.samplesPerFrame;
    if (samplesPerFrame <= 0 || samplesPerFrame % int32_t(DenoiserFramesize) != 0)
        return Log::Error("RnnoiseVcInputFilter requires samplesPerFrame to be a multiple of {0}. Please adjust the "
                          "configuration.",
                          DenoiserFramesize);
    multiples = samplesPerFrame / int32_t(DenoiserFramesize);
}

void RnnoiseVcInputFilter::OnDisable() {
    denoiser.reset();
    multiples = 0;
}

void RnnoiseVcInputFilter::Filter(int32_t, VcFrame& samples) {
    if (!IsReady() || samples.empty()) return;
    // Only the local player's voice passes here, so only it pays for a suppressor's state.
    if (!denoiser) denoiser = std::make_unique<RnnoiseDenoiser>();
    if (!denoiser->IsReady()) return;
    const size_t expected = size_t(multiples) * DenoiserFramesize;
    if (samples.size() != expected)
        return Log::Warning(
            "RnnoiseVcInputFilter requires samples to be of length {0}. Please adjust the configuration.", expected);
    for (size_t start = 0; start < samples.size(); start += DenoiserFramesize) {
        const VcFrame block = samples.subspan(start, DenoiserFramesize);
        for (size_t i = 0; i < DenoiserFramesize; ++i) buffer[i] = block[i] * SampleScale;
        denoiser->ProcessFrame(buffer);
        for (size_t i = 0; i < DenoiserFramesize; ++i) block[i] = buffer[i] * (1 / SampleScale);
    }
}

} // namespace Roviraz
