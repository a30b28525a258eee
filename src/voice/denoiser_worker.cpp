#include "voice/denoiser_worker.hpp"

#include <algorithm>
#include <array>

#include "voice/push_to_talk_vc_input_filter.hpp"
#include "voice/rnnoise_denoiser.hpp"

namespace Roviraz {
namespace {

// The suppressor works on samples scaled to 16 bits.
constexpr float SampleScale = 32767;
constexpr size_t Block = RnnoiseDenoiser::FrameSize;

// Each in at most two runs: up to the ring's end, and on from its start.
void CopyIn(std::vector<float>& ring, uint64_t position, std::span<const float> samples) {
    for (size_t done = 0, at = size_t(position % ring.size()); done < samples.size(); at = 0) {
        const size_t run = std::min(samples.size() - done, ring.size() - at);
        std::copy_n(samples.data() + done, run, ring.data() + at);
        done += run;
    }
}

void CopyOut(const std::vector<float>& ring, uint64_t position, std::span<float> samples) {
    for (size_t done = 0, at = size_t(position % ring.size()); done < samples.size(); at = 0) {
        const size_t run = std::min(samples.size() - done, ring.size() - at);
        std::copy_n(ring.data() + at, run, samples.data() + done);
        done += run;
    }
}

} // namespace

DenoiserWorker::DenoiserWorker() : in(Capacity), out(Capacity), thread([this] { Run(); }) {}

DenoiserWorker::~DenoiserWorker() {
    {
        std::lock_guard held(lock);
        isStopping = true;
    }
    fedMore.notify_all();
    thread.join();
}

bool DenoiserWorker::IsReady() const {
    std::lock_guard held(lock);
    return !isBroken;
}

void DenoiserWorker::Restart(uint64_t position) {
    std::unique_lock held(lock);
    // The block in hand reads and writes where the new stream will.
    doneMore.wait(held, [&] { return !isBusy; });
    start = done = fed = position;
}

uint64_t DenoiserWorker::FedUntil() const {
    std::lock_guard held(lock);
    return fed;
}

bool DenoiserWorker::Continues(uint64_t position) const {
    std::lock_guard held(lock);
    return position >= start && position <= fed && (position - start) % Block == 0;
}

size_t DenoiserWorker::Feed(std::span<const float> samples, float volume) {
    uint64_t at = 0;
    size_t room = 0;
    {
        std::lock_guard held(lock);
        // Whatever the worker may still read stays: from the block in hand, or the next.
        room = size_t(Capacity - (fed - done));
        at = fed;
        gain = volume;
    }
    const std::span<const float> taken = samples.first(std::min(room, samples.size()));
    if (taken.empty()) return 0;
    CopyIn(in, at, taken);
    {
        std::lock_guard held(lock);
        fed = at + taken.size();
    }
    fedMore.notify_one();
    return taken.size();
}

bool DenoiserWorker::TryTake(uint64_t position, std::span<float> samples) {
    {
        std::lock_guard held(lock);
        // What the worker writes next lies beyond `done`, and reaches no further than what was fed: a ring ahead of
        // `position` would be where these samples are held.
        if (isBroken || position < start || position + samples.size() > done || fed - position > Capacity) return false;
    }
    CopyOut(out, position, samples);
    return true;
}

void DenoiserWorker::WaitFor(uint64_t end) {
    std::unique_lock held(lock);
    // Less than a block left over is not worked on until more comes.
    doneMore.wait(held, [&] { return isBroken || done >= end || fed - done < Block; });
}

void DenoiserWorker::Run() {
    // The suppressor's state belongs to this thread, which made its instance of the suppressor.
    RnnoiseDenoiser denoiser;
    std::unique_lock held(lock);
    if (!denoiser.IsReady()) {
        isBroken = true;
        doneMore.notify_all();
        return;
    }
    std::array<float, Block> block{};
    while (true) {
        fedMore.wait(held, [&] { return isStopping || fed - done >= Block; });
        if (isStopping) return;
        const uint64_t at = done;
        const float volume = gain;
        isBusy = true;
        held.unlock();
        CopyOut(in, at, block);
        PushToTalkVcInputFilter::ApplyGain(block, volume);
        for (float& sample : block) sample *= SampleScale;
        denoiser.ProcessFrame(block);
        for (float& sample : block) sample *= 1 / SampleScale;
        CopyIn(out, at, block);
        held.lock();
        // A restart waits for this.
        isBusy = false;
        done = at + Block;
        doneMore.notify_all();
    }
}

} // namespace Roviraz
