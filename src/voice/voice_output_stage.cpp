#include "voice/voice_output_stage.hpp"

#include <algorithm>
#include <atomic>
#include <mutex>
#include <optional>
#include <thread>

#include "voice/jitter_buffer_interop.hpp"
#include "voice/latest_ring.hpp"
#include "voice/on_audio_filter_read_vc_config.hpp"
#include "voice/one_way_resampler.hpp"
#include "voice/sample_ring.hpp"
#include "voice/vc_config.hpp"

namespace Roviraz {
namespace {

constexpr int32_t InputSampleRate = VcConfig::SamplesPerSecond;
constexpr int32_t InputChannels = 1;
/// What the jitter buffer hands out at a time: 10 ms.
constexpr size_t JitterBlock = InputChannels * (InputSampleRate / 100);
constexpr size_t Margin = 480;
constexpr int32_t LongestResamplerBufferMs = 100;
/// Frames kept of a backlog that nothing drew on, to start again from.
constexpr int32_t ResumedFrames = 2;
/// The most samples of a block that the mixer asks for at once, with room to spare.
constexpr size_t LongestCallback = 4096;
/// The most frames that may wait for the audio thread, whatever the settings ask: a slot's index must fit its field.
constexpr int32_t MostPendingPackets = 4096;

/// Everything that the callback reads, published whole and never changed; only its resampler's memory moves on.
struct ThreadedState {
    JitterBufferInterop::Handle jitterBufferPtr = nullptr;
    int32_t inputSampleRate = InputSampleRate;
    int32_t inputChannels = InputChannels;
    VoiceOutputStage::Output output;
    mutable OneWayResampler resampler;
};

/// Eight bytes, so that the ring holds it in a lock-free atomic.
struct PendingPacket {
    uint32_t timestamp = 0;
    uint16_t sequenceNumber = 0;
    /// Into the slots, or -1 for silence.
    int16_t slot = -1;
};

/// Room for one frame's samples on its way to the audio thread.
struct Slot {
    std::atomic<bool> inUse = false;
    std::vector<float> samples;
};

int32_t InCount(const ThreadedState& state) {
    return state.inputChannels * (state.output.resamplerBufferMs * state.inputSampleRate / 1000);
}

} // namespace

/// What queuing a frame reads of it lies on its first line, up to where the slots begin and end: a speaker's next
/// frame comes 20 ms later, by when the host, which queues every speaker's, has let all of it leave the caches.
struct alignas(64) VoiceOutputStage::Impl {
    // Both.
    std::atomic<const ThreadedState*> threadedState = nullptr;
    /// Filled by the main thread; drained by the audio thread while a state is published, and by `Stop`.
    LatestRing<PendingPacket> pendingPackets;
    /// The main thread's.
    int32_t samplesPerFrame = 0;
    std::vector<Slot> slots;
    std::atomic<int32_t> audioThreadCallbackDepth = 0;

    // Main thread.
    int32_t framePeriodMs = 0;
    int32_t maxPendingPackets = 0;
    /// Frames that may wait for the audio thread before the older ones are dropped: the longest delay's worth.
    int32_t maxBacklog = 0;
    std::mutex audioLock;
    std::vector<std::unique_ptr<ThreadedState>> states;
    JitterBufferInterop::Handle handle = nullptr;

    // Audio thread, while a state is published.
    SampleRing buffered;
    SampleRing resampled;
    std::vector<float> jitterBlock;
    std::vector<float> receiveBuffer;
    std::vector<float> input;
    std::vector<float> output;

    void Release(const PendingPacket& packet) {
        if (packet.slot >= 0) slots[size_t(packet.slot)].inUse.store(false, std::memory_order_release);
    }
    void DiscardPending() {
        for (PendingPacket packet; pendingPackets.Pop(packet);) Release(packet);
    }
    int16_t FreeSlot() const {
        for (size_t i = 0; i < slots.size(); ++i)
            if (!slots[i].inUse.load(std::memory_order_acquire)) return int16_t(i);
        return -1;
    }
    void WaitForCallbacks() const {
        while (audioThreadCallbackDepth.load() > 0) std::this_thread::yield();
    }
    void Publish(const VoiceOutputStage::Output& output) {
        auto state = std::make_unique<ThreadedState>();
        state->jitterBufferPtr = handle;
        state->output = output;
        if (output.outputSampleRate != InputSampleRate)
            state->resampler.Configure(InputChannels, InputSampleRate, output.outputSampleRate,
                                       output.resamplerQuality);
        threadedState.store(state.get());
        states.push_back(std::move(state));
    }
    /// Only the newest may still be read once no callback runs.
    void RetireOld() {
        if (states.size() < 2 || audioThreadCallbackDepth.load() > 0) return;
        states.erase(states.begin(), states.end() - 1);
    }

    void InsertPending(const ThreadedState& state) {
        // More waiting than the longest delay means that nothing drew on this voice for a while (its source was out
        // of earshot): what is that old is not worth hearing late, and the jitter buffer starts again from the newest.
        if (pendingPackets.Size() > size_t(maxBacklog))
            for (PendingPacket packet; pendingPackets.Size() > size_t(ResumedFrames) && pendingPackets.Pop(packet);)
                Release(packet);
        for (PendingPacket packet; pendingPackets.Pop(packet);) {
            if (packet.slot >= 0)
                std::ranges::copy(slots[size_t(packet.slot)].samples, receiveBuffer.begin());
            else
                std::ranges::fill(receiveBuffer, 0.f);
            Release(packet);
            JitterBufferInterop::InsertPacket(state.jitterBufferPtr, packet.sequenceNumber, packet.timestamp,
                                              receiveBuffer, uint32_t(InputSampleRate), uint8_t(InputChannels),
                                              uint32_t(framePeriodMs));
        }
    }
    void FillBuffered(const ThreadedState& state, size_t inCount) {
        while (buffered.Size() < inCount) {
            const int32_t got = JitterBufferInterop::GetAudio(state.jitterBufferPtr, jitterBlock);
            // A jitter buffer that gave nothing would hold the audio thread here for ever.
            if (got <= 0) return;
            buffered.Push(std::span(jitterBlock).first(size_t(std::min<int32_t>(got, int32_t(jitterBlock.size())))));
        }
    }
    /// One resampling block more at the output's rate; false when there was nothing to give.
    bool ResampleBlock(const ThreadedState& state, int outputChannels) {
        const auto inCount = size_t(InCount(state));
        FillBuffered(state, inCount);
        const std::span<float> in = std::span(input).first(inCount + Margin);
        std::ranges::fill(in, 0.f);
        size_t n = buffered.Pop(in.first(inCount));
        if (n == 0) return false;
        std::span<const float> voice = in.first(n);
        if (state.output.outputSampleRate != state.inputSampleRate) {
            const auto outCap = size_t(state.output.resamplerBufferMs * state.output.outputSampleRate / 1000);
            uint32_t inLen = uint32_t(n), outLen = uint32_t(outCap);
            state.resampler.ProcessInterleaved(in.first(n), inLen, std::span(output).first(outCap + Margin), outLen);
            voice = std::span(output).first(outLen);
        }
        for (const float sample : voice) {
            if (outputChannels == 1) {
                resampled.Push(sample);
            } else if (outputChannels == 2) {
                resampled.Push(sample);
                resampled.Push(sample);
            } else {
                for (int c = 0; c < outputChannels; ++c) resampled.Push(0.f);
            }
        }
        return true;
    }
};

VoiceOutputStage::VoiceOutputStage() : impl(std::make_unique<Impl>()) {}

VoiceOutputStage::~VoiceOutputStage() {
    Stop();
}

bool VoiceOutputStage::Start(const VcConfig& speaker, const OnAudioFilterReadVcConfig& settings, Output output) {
    Stop();
    Impl& stage = *impl;
    stage.samplesPerFrame = speaker.samplesPerFrame;
    stage.framePeriodMs = speaker.framePeriodMs;
    stage.maxPendingPackets = std::clamp(settings.maxPacketsInBuffer, 1, MostPendingPackets);
    stage.maxBacklog = std::max(int32_t(settings.maxDelayMs) / std::max(speaker.framePeriodMs, 1), ResumedFrames) + 2;
    // No callback touches the queue or the slots while no state is published. A full queue drops its oldest frame
    // before it takes a new one, and the audio thread holds at most one more: the spare slots always leave one free.
    stage.pendingPackets.Reset(size_t(stage.maxPendingPackets));
    stage.slots = std::vector<Slot>(size_t(stage.maxPendingPackets) + 8);
    for (Slot& slot : stage.slots) slot.samples.assign(size_t(stage.samplesPerFrame), 0.f);
    stage.receiveBuffer.assign(size_t(stage.samplesPerFrame), 0.f);
    stage.jitterBlock.assign(JitterBlock, 0.f);
    const size_t longestIn = size_t(LongestResamplerBufferMs * InputSampleRate / 1000) * InputChannels;
    stage.input.assign(longestIn + Margin, 0.f);
    stage.output.assign(size_t(LongestResamplerBufferMs) * 192 + Margin, 0.f);
    stage.buffered = SampleRing(longestIn + JitterBlock);
    stage.resampled = SampleRing(2 * (stage.output.size() + LongestCallback));

    const std::lock_guard lock(stage.audioLock);
    stage.handle = JitterBufferInterop::CreateJitterBuffer(uint32_t(InputSampleRate), uint8_t(InputChannels),
                                                           settings.maxPacketsInBuffer, settings.maxDelayMs,
                                                           settings.minDelayMs, settings.additionalDelayMs);
    if (!stage.handle) return false;
    stage.Publish(output);
    return true;
}

bool VoiceOutputStage::Refresh(Output output) {
    Impl& stage = *impl;
    const std::lock_guard lock(stage.audioLock);
    const ThreadedState* state = stage.threadedState.load();
    if (state && !(state->output.outputSampleRate == output.outputSampleRate &&
                   state->output.resamplerQuality == output.resamplerQuality &&
                   state->output.resamplerBufferMs == output.resamplerBufferMs &&
                   std::abs(state->output.panStereo - output.panStereo) < 1e-5f))
        stage.Publish(output);
    stage.RetireOld();
    return stage.states.size() < 2;
}

void VoiceOutputStage::Queue(int32_t index, std::span<const float> samples) {
    Impl& stage = *impl;
    if (!stage.threadedState.load()) return;
    const auto frame = uint32_t(std::max(index, 0));
    PendingPacket packet{.timestamp = frame * uint32_t(stage.samplesPerFrame),
                         .sequenceNumber = uint16_t(frame % 65536)};
    if (!samples.empty() && samples.size() == size_t(stage.samplesPerFrame)) {
        packet.slot = stage.FreeSlot();
        if (packet.slot >= 0) {
            Slot& slot = stage.slots[size_t(packet.slot)];
            std::ranges::copy(samples, slot.samples.begin());
            slot.inUse.store(true, std::memory_order_release);
        }
    }
    // A source that is not heard has no callback to drain its queue: it keeps only the newest frames.
    if (const std::optional<PendingPacket> dropped = stage.pendingPackets.Push(packet)) stage.Release(*dropped);
}

bool VoiceOutputStage::IsRunning() const {
    return impl->threadedState.load() != nullptr;
}

void VoiceOutputStage::Stop() {
    Impl& stage = *impl;
    stage.DiscardPending();
    const std::lock_guard lock(stage.audioLock);
    const bool hadState = stage.threadedState.exchange(nullptr) != nullptr;
    stage.WaitForCallbacks();
    if (hadState) JitterBufferInterop::FreeJitterBuffer(stage.handle);
    stage.handle = nullptr;
    stage.states.clear();
    stage.buffered.Clear();
    stage.resampled.Clear();
    stage.DiscardPending();
}

void VoiceOutputStage::Process(std::span<float> stereo) {
    Render(stereo, 2);
}

void VoiceOutputStage::Render(std::span<float> data, int outputChannels) {
    Impl& stage = *impl;
    ++stage.audioThreadCallbackDepth;
    struct Leave {
        std::atomic<int32_t>& depth;
        ~Leave() { --depth; }
    } leave{stage.audioThreadCallbackDepth};

    const ThreadedState* state = stage.threadedState.load();
    // With no state, `Stop` has emptied the queue, or is emptying it, and `Start` may be making it anew.
    if (!state) {
        std::ranges::fill(data, 0.f);
        return;
    }
    stage.InsertPending(*state);
    while (stage.resampled.Size() < data.size())
        if (!stage.ResampleBlock(*state, outputChannels)) break;
    for (float& sample : data) sample = stage.resampled.IsEmpty() ? 0 : sample * stage.resampled.Pop();
}

} // namespace Roviraz
