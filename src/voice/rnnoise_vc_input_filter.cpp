#include "voice/rnnoise_vc_input_filter.hpp"

#include "engine/core/log.hpp"
#include "voice/denoiser_worker.hpp"
#include "voice/tov_vc.hpp"

namespace Roviraz {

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
    const size_t expected = size_t(multiples) * DenoiserFramesize;
    // Only the local player's voice passes here, so only it pays for a suppressor's thread and state.
    if (!denoiser) {
        denoiser = std::make_unique<DenoiserWorker>(expected);
        buffer.resize(expected);
    }
    if (!denoiser->IsReady()) return;
    if (samples.size() != expected)
        return Log::Warning(
            "RnnoiseVcInputFilter requires samples to be of length {0}. Please adjust the configuration.", expected);
    std::ranges::copy(samples, buffer.begin());
    denoiser->Submit(buffer);
}

bool RnnoiseVcInputFilter::HasHandedOff() const {
    return denoiser && denoiser->IsBusy();
}

VcFrame RnnoiseVcInputFilter::Finish() {
    // Switched off meanwhile, the frame goes on as it came.
    if (denoiser) denoiser->Collect(buffer);
    return buffer;
}

} // namespace Roviraz
