#include "voice/denoiser_worker.hpp"

#include <algorithm>
#include <array>
#include <utility>

#include "engine/audio/capture_buffer.hpp"

#include "voice/encoder_worker.hpp"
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

bool DenoiserWorker::SilenceWatch::ForgetsBefore(std::span<const float> block, bool restarted) {
    const bool silent = std::ranges::all_of(block, [](float sample) { return sample == 0; });
    if (restarted && silentBlocks > 0) {
        // The stream before ended in digital silence, which kept the state as its last sound left it.
        silentBlocks = silent ? PauseBlocks : 0;
        return true;
    }
    // A stream that starts in digital silence starts in a pause.
    if (restarted) silentBlocks = PauseBlocks - 1;
    silentBlocks = silent ? silentBlocks + 1 : 0;
    return silentBlocks == PauseBlocks;
}

DenoiserWorker::DenoiserWorker() : in(Capacity), out(Capacity), thread([this] { Run(); }) {}

DenoiserWorker::~DenoiserWorker() {
    {
        std::lock_guard held(lock);
        isStopping = true;
        if (source) source->Wake();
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
    startsAfresh = true;
    // The new stream may come from another recording: it is followed again once the game says so.
    if (source) source->Wake();
    source = nullptr;
}

uint64_t DenoiserWorker::FedUntil() const {
    std::lock_guard held(lock);
    return fed;
}

bool DenoiserWorker::Continues(uint64_t position) const {
    std::lock_guard held(lock);
    return position >= start && position <= fed && (position - start) % Block == 0;
}

size_t DenoiserWorker::Feed(uint64_t position, std::span<const float> samples, float volume) {
    size_t held = 0;
    {
        // Copied under the lock: the worker may be feeding itself from a recording meanwhile.
        std::lock_guard locked(lock);
        if (position > fed) return 0;
        gain = volume;
        const auto known = size_t(std::min<uint64_t>(fed - position, samples.size()));
        // Whatever the worker may still read stays: from the block in hand, or the next.
        const size_t taken = std::min(size_t(Capacity - (fed - done)), samples.size() - known);
        held = known + taken;
        if (taken == 0) return held;
        CopyIn(in, fed, samples.subspan(known, taken));
        fed += taken;
        if (source) source->Wake();
    }
    fedMore.notify_one();
    return held;
}

void DenoiserWorker::Follow(std::shared_ptr<const CaptureBuffer> clip, uint64_t until, float volume) {
    {
        std::lock_guard held(lock);
        // The worker waits on the recording that it follows, or on the game when it follows none; the game says again
        // every frame how far it may go. Only a worker that has come up to the old limit waits for a new one: any other
        // waits for the device, whose next block wakes it, and a wake each frame would cost the game's thread a system
        // call to wake it for nothing.
        const bool isHeldBack = until > sourceUntil && fed >= sourceUntil;
        if (source && (source != clip || isHeldBack)) source->Wake();
        source = std::move(clip);
        sourceUntil = until;
        if (source) gain = volume;
    }
    fedMore.notify_one();
}

void DenoiserWorker::TakeRecorded() {
    if (!source) return;
    const uint64_t written = source->Written();
    // What lies a whole recording behind has been recorded over: the game starts the stream again after it.
    if (written - fed > source->Length()) return;
    const uint64_t until = std::min({sourceUntil, written, done + Capacity});
    // In at most two runs of the ring.
    for (uint64_t at = fed; at < until;) {
        const auto offset = size_t(at % Capacity);
        const size_t run = size_t(std::min<uint64_t>(until - at, Capacity - offset));
        source->Read(size_t(at % source->Length()), std::span(in).subspan(offset, run));
        at += run;
        fed = at;
    }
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

void DenoiserWorker::OfferFrames(std::shared_ptr<EncoderInbox> inbox, size_t samplesPerFrame) {
    std::lock_guard held(lock);
    offerInbox = std::move(inbox);
    offered.resize(offerInbox ? samplesPerFrame : 0);
}

void DenoiserWorker::OfferDoneFrame() {
    // The stream begins where the game's frames do.
    if (!offerInbox || offered.empty() || done - start < offered.size() || (done - start) % offered.size() != 0) return;
    CopyOut(out, done - offered.size(), offered);
    offerInbox->Offer(offered);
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
        // Read before the recording is looked at, so that a block written after the look ends the wait below.
        const uint32_t seen = source ? source->Wakes() : 0;
        TakeRecorded();
        if (isStopping) return;
        if (fed - done < Block) {
            if (source) {
                // Until the device writes its next block, or the game changes what is followed or fed.
                const std::shared_ptr<const CaptureBuffer> followed = source;
                held.unlock();
                followed->WaitPast(seen);
                held.lock();
            } else {
                fedMore.wait(held);
            }
            continue;
        }
        const uint64_t at = done;
        const float volume = gain;
        const bool restarted = std::exchange(startsAfresh, false);
        isBusy = true;
        held.unlock();
        CopyOut(in, at, block);
        // Judged as recorded: above the default volume, digital silence comes out of the gain as a small constant.
        if (silence.ForgetsBefore(block, restarted)) denoiser.Reset();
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
        OfferDoneFrame();
    }
}

} // namespace Roviraz
