#include "voice/rnnoise_denoiser.hpp"

#include "rnnoise_host.h"

namespace Roviraz {
namespace {

/// Each thread's instance of the suppressor, made when it first needs one and kept until it ends.
RnnoiseHost* ThreadHost() {
    static thread_local const std::unique_ptr<RnnoiseHost, void (*)(RnnoiseHost*)> host(rnnoise_host_create(),
                                                                                        rnnoise_host_destroy);
    return host.get();
}

} // namespace

RnnoiseDenoiser::RnnoiseDenoiser() {
    if (RnnoiseHost* host = ThreadHost()) state = rnnoise_host_create_state(host);
}

RnnoiseDenoiser::~RnnoiseDenoiser() {
    if (state != 0) rnnoise_host_destroy_state(ThreadHost(), state);
}

void RnnoiseDenoiser::Reset() {
    RnnoiseHost* host = ThreadHost();
    if (!host) return;
    // Made in the suppressor's own memory, where the old state's place has been given back first.
    if (state != 0) rnnoise_host_destroy_state(host, state);
    state = rnnoise_host_create_state(host);
}

void RnnoiseDenoiser::ProcessFrame(std::span<float> block) {
    if (state == 0 || block.size() != FrameSize) return;
    rnnoise_host_process(ThreadHost(), state, block.data());
}

} // namespace Roviraz
