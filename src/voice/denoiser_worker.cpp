#include "voice/denoiser_worker.hpp"

#include <algorithm>

#include "voice/rnnoise_denoiser.hpp"

namespace Roviraz {
namespace {

// The suppressor works on samples scaled to 16 bits.
constexpr float SampleScale = 32767;

void Denoise(RnnoiseDenoiser& denoiser, std::span<float> samples) {
    for (size_t start = 0; start + RnnoiseDenoiser::FrameSize <= samples.size(); start += RnnoiseDenoiser::FrameSize) {
        const std::span<float> block = samples.subspan(start, RnnoiseDenoiser::FrameSize);
        for (float& sample : block) sample *= SampleScale;
        denoiser.ProcessFrame(block);
        for (float& sample : block) sample *= 1 / SampleScale;
    }
}

} // namespace

DenoiserWorker::DenoiserWorker(size_t frameSize) : frame(frameSize), thread([this] { Run(); }) {}

DenoiserWorker::~DenoiserWorker() {
    uint32_t seen = state.load(std::memory_order_acquire);
    while (seen != Broken && !state.compare_exchange_weak(seen, Stopping, std::memory_order_acq_rel)) {
    }
    state.notify_all();
    thread.join();
}

void DenoiserWorker::Submit(std::span<const float> samples) {
    if (isBusy || samples.size() != frame.size()) return;
    std::ranges::copy(samples, frame.begin());
    isBusy = true;
    uint32_t idle = Idle;
    // A broken worker keeps its state, and hands the frame back as it went.
    if (state.compare_exchange_strong(idle, Submitted, std::memory_order_release)) state.notify_one();
}

void DenoiserWorker::Collect(std::span<float> samples) {
    if (!isBusy) return;
    isBusy = false;
    for (uint32_t seen = state.load(std::memory_order_acquire); seen == Submitted;
         seen = state.load(std::memory_order_acquire))
        state.wait(Submitted, std::memory_order_acquire);
    uint32_t done = Done;
    state.compare_exchange_strong(done, Idle, std::memory_order_acq_rel);
    if (samples.size() == frame.size()) std::ranges::copy(frame, samples.begin());
}

void DenoiserWorker::Run() {
    // The suppressor's state belongs to this thread, which made its instance of the suppressor.
    RnnoiseDenoiser denoiser;
    if (!denoiser.IsReady()) {
        uint32_t seen = state.load(std::memory_order_acquire);
        // Whoever waits for a frame is let go: it comes back unchanged.
        while (seen != Stopping && !state.compare_exchange_weak(seen, Broken, std::memory_order_acq_rel)) {
        }
        state.notify_all();
        return;
    }
    while (true) {
        const uint32_t seen = state.load(std::memory_order_acquire);
        if (seen == Stopping) return;
        if (seen != Submitted) {
            state.wait(seen, std::memory_order_acquire);
            continue;
        }
        Denoise(denoiser, frame);
        uint32_t submitted = Submitted;
        // Stopping meanwhile wins: nobody collects the frame.
        if (state.compare_exchange_strong(submitted, Done, std::memory_order_release)) state.notify_one();
    }
}

} // namespace Roviraz
