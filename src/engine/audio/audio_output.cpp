/*
 * Plays the game's plans on the audio thread. The game's thread fills a plan and swaps it into a
 * spare place, and `Render` swaps the newest one out, so neither waits for the other. `Mix` adopts
 * each new plan once, then renders it block by block: voices into channels, channels into groups,
 * groups into their parents, and the first group through a limiter. Cursors, gains and filters
 * live in `Mix`, not in the plan, and so run on smoothly when the plan changes. Long clips are
 * made on a third thread.
 */
#include "engine/audio/audio_output.hpp"

#include "engine/audio/dsp.hpp"

#include <condition_variable>
#include <thread>

namespace Roviraz {
namespace {

constexpr size_t BlockFrames = 256;
using StereoBlock = std::array<float, 2 * BlockFrames>;
using StereoFilter = std::array<Dsp::Filter, 2>;

/// Audio-thread state of the plan's entries, matched to them by id.
template <class State, size_t Capacity>
class StateTable {
public:
    /// Frees the state of everything that is no longer planned, after showing it to `onGone`.
    template <class Entries, class OnGone>
    void Retire(const Entries& entries, OnGone onGone) {
        for (State& state : states) {
            if (state.id == 0 || std::ranges::any_of(entries, [&](auto& entry) { return entry.id == state.id; }))
                continue;
            onGone(state);
            state = {};
        }
    }

    /// The state with this id, or else a free one, whose id is 0.
    State& Find(uint64_t id) {
        // There is a free state whenever one is asked for, as long as `Retire` has run for the
        // plan: only its entries then hold states, and the mixer plans no more of them than
        // `Capacity`. The caller must give a free state its id, or the next `Find` hands it out
        // again.
        const auto found = std::ranges::find(states, id, &State::id);
        return found != states.end() ? *found : *std::ranges::find(states, uint64_t{0}, &State::id);
    }

private:
    std::array<State, Capacity> states;
};

/// Scales a block by gains that glide from their last values, because a jump in gain clicks.
void GlideGain(std::span<float> stereo, std::array<float, 2>& gains, std::array<float, 2> targets) {
    for (size_t side = 0; side < 2; ++side) {
        const float step = (targets[side] - gains[side]) / float(stereo.size() / 2);
        for (size_t i = side; i < stereo.size(); i += 2) stereo[i] *= gains[side] += step;
        gains[side] = targets[side];
    }
}

void ApplyFilter(std::span<float> stereo, StereoFilter& filter, float cutoff, float (Dsp::Filter::*tap)(float)) {
    for (size_t side = 0; side < 2; ++side) {
        filter[side].Tune(cutoff);
        for (size_t i = side; i < stereo.size(); i += 2) stereo[i] = (filter[side].*tap)(stereo[i]);
    }
}

void AddTo(std::span<float> sum, std::span<const float> part) {
    for (size_t i = 0; i < part.size(); ++i) sum[i] += part[i];
}

} // namespace

class AudioOutput::Mix {
public:
    // Before the states of vanished voices are cleared, their last output goes into the tail of
    // their group, so that the wave sinks to zero instead of breaking off. A voice that played to
    // its end leaves 0.
    void Adopt(const MixPlan& plan) {
        voices.Retire(plan.voices, [this](const VoiceState& voice) { AddTo(groups[voice.group].tail, voice.last); });
        channels.Retire(plan.channels, [](const ChannelState&) {});
    }

    void RenderBlock(const MixPlan& plan, std::span<float> out) {
        for (GroupState& group : groups) {
            group.block.fill(0);
            group.reverbSend.fill(0);
        }
        std::span<const MixPlan::Voice> remaining = plan.voices;
        for (const MixPlan::Channel& channel : plan.channels) {
            RenderChannel(channel, remaining.first(channel.voiceCount), out.size());
            remaining = remaining.subspan(channel.voiceCount);
        }
        // Backwards, because a parent comes before its children: each block has had all its
        // children added by the time it is finished, the master last.
        for (size_t i = plan.groups.size(); i-- > 0;) {
            const std::span<float> block = FinishGroup(plan.groups[i], groups[i], out.size());
            if (i > 0) AddTo(groups[plan.groups[i].parent].block, block);
        }
        Limit(groups[0].block, out);
    }

private:
    struct VoiceState {
        uint64_t id = 0;
        double cursor = 0;
        size_t group = 0;
        std::array<float, 2> last{};
    };

    struct ChannelState {
        uint64_t id = 0;
        std::array<float, 2> gains{};
        StereoFilter lowPass, highPass;
    };

    struct GroupState {
        StereoBlock block{};
        std::array<float, BlockFrames> reverbSend{};
        std::array<float, 2> gains{1, 1};
        /// What voices that were cut off left hanging; it is let down gently.
        std::array<float, 2> tail{};
        StereoFilter lowPass;
        Dsp::Reverb reverb, reverbRight{Dsp::Reverb::StereoSpread};
        int reverbFramesLeft = 0;
    };

    void RenderChannel(const MixPlan::Channel& channel, std::span<const MixPlan::Voice> playing, size_t size) {
        ChannelState& state = channels.Find(channel.id);
        // A new channel starts at its gains rather than gliding up from 0, which would dull the
        // start of a sound.
        if (state.id == 0) state = {channel.id, {channel.leftGain, channel.rightGain}};

        StereoBlock storage{};
        const std::span<float> block(storage.data(), size);
        for (const MixPlan::Voice& voice : playing) RenderVoice(voice, channel, block);
        GlideGain(block, state.gains, {channel.leftGain, channel.rightGain});
        if (channel.processor) channel.processor->Process(block);
        if (channel.lowPassCutoff < MixPlan::OpenCutoff)
            ApplyFilter(block, state.lowPass, channel.lowPassCutoff, &Dsp::Filter::LowPass);
        if (channel.highPassCutoff > 0)
            ApplyFilter(block, state.highPass, channel.highPassCutoff, &Dsp::Filter::HighPass);
        if (channel.distortion > 0)
            for (float& sample : block) sample = Dsp::Distort(sample, channel.distortion);

        GroupState& group = groups[channel.group];
        AddTo(group.block, block);
        if (channel.reverb > 0) {
            // Renewed by every block with a send, so the echo is worked out for four seconds,
            // 192000 frames, after the last one and then costs nothing.
            group.reverbFramesLeft = 4 * AudioSampleRate;
            for (size_t i = 0; i < size; ++i) group.reverbSend[i / 2] += 0.5f * channel.reverb * block[i];
        }
    }

    void RenderVoice(const MixPlan::Voice& voice, const MixPlan::Channel& channel, std::span<float> block) {
        VoiceState& state = voices.Find(voice.id);
        // `startSeconds` counts only when the voice is new. From then on the cursor runs by
        // itself, so the uneven steps of game time in later plans cannot make it jump.
        if (state.id == 0) state = {voice.id, double(voice.startSeconds) * AudioSampleRate, channel.group};
        // The cursor waits too, so a clip that is made late still plays from its starting place.
        // Asking for the samples here would make them on the audio thread.
        if (!voice.clip->IsReady()) return;
        if (voice.clip->IsWritable()) {
            const AudioClip& clip = *voice.clip;
            return RenderSamples(voice, channel, block, state, clip.SampleCount(),
                                 [&clip](size_t at) { return clip.SampleAt(at); });
        }
        const std::span<const float> samples = voice.clip->Samples();
        RenderSamples(voice, channel, block, state, samples.size(), [samples](size_t at) { return samples[at]; });
    }

    template <class SampleAt>
    static void RenderSamples(const MixPlan::Voice& voice, const MixPlan::Channel& channel, std::span<float> block,
                              VoiceState& state, size_t count, SampleAt sampleAt) {
        const double length = double(count);
        float sample = 0;
        for (size_t i = 0; i < block.size(); i += 2, state.cursor += voice.pitch) {
            if (state.cursor >= length) {
                // Leaves `last` at 0 for a voice that is over. Its cursor stays past the end, so
                // it is silent in later blocks too.
                sample = 0;
                if (!voice.loop) break;
                state.cursor = std::fmod(state.cursor, length);
            }
            const size_t at = size_t(state.cursor);
            const float here = sampleAt(at);
            const float next = at + 1 < count ? sampleAt(at + 1) : voice.loop ? sampleAt(0) : 0;
            // At cursor 10.25, between samples of 0.2 and 0.6, this is 0.2 + 0.4 * 0.25 = 0.3,
            // before volume.
            sample = voice.volume * (here + (next - here) * float(state.cursor - double(at)));
            block[i] += sample;
            block[i + 1] += sample;
        }
        state.last = {sample * channel.leftGain, sample * channel.rightGain};
    }

    static std::span<float> FinishGroup(const MixPlan::Group& group, GroupState& state, size_t size) {
        const std::span<float> block(state.block.data(), size);
        // Loses 1% a frame, and so half in 69 frames; from 1 it is below the threshold after some
        // 1375, about 29 ms. `tail` carries over between blocks.
        for (size_t side = 0; side < 2; ++side)
            for (size_t i = side; i < size && std::abs(state.tail[side]) > 1e-6f; i += 2)
                block[i] += state.tail[side] *= 0.99f;
        for (size_t i = 0; i < size && state.reverbFramesLeft > 0; i += 2, --state.reverbFramesLeft) {
            block[i] += state.reverb.Process(state.reverbSend[i / 2]);
            block[i + 1] += state.reverbRight.Process(state.reverbSend[i / 2]);
        }
        if (group.lowPassCutoff < MixPlan::OpenCutoff)
            ApplyFilter(block, state.lowPass, group.lowPassCutoff, &Dsp::Filter::LowPass);
        GlideGain(block, state.gains, {group.gain, group.gain});
        return block;
    }

    void Limit(const StereoBlock& in, std::span<float> out) {
        for (size_t i = 0; i < out.size(); i += 2) {
            const auto [left, right] = limiter.Take(in[i], in[i + 1]);
            out[i] = left;
            out[i + 1] = right;
        }
    }

    /// Keeps the mix under its ceiling without flattening a wave's top: it sees each frame a little ahead, and turns
    /// the level down smoothly over that time so that it is low enough when the peak is heard. It recovers over about a
    /// fifth of a second. What it hands on is `Lookahead` frames late.
    class Limiter {
    public:
        static constexpr size_t Lookahead = 96;
        static constexpr float Ceiling = 0.95f;

        std::array<float, 2> Take(float left, float right) {
            const float loudest = std::max(std::abs(left), std::abs(right));
            const float needed = loudest > Ceiling ? Ceiling / loudest : 1.f;
            // The least gain that any frame still to be heard needs: a queue of the frames ahead whose need is greater
            // than that of every later one, oldest first.
            if (heldCount > 0 && held[heldFirst].frame + Lookahead < written) {
                heldFirst = (heldFirst + 1) % held.size();
                --heldCount;
            }
            while (heldCount > 0 && held[(heldFirst + heldCount - 1) % held.size()].gain >= needed) --heldCount;
            held[(heldFirst + heldCount++) % held.size()] = {written, needed};
            // Drops at once to what is needed, and climbs back by a ten-thousandth of what is left
            // to 1: from 0.5 to 0.50005.
            recovering = std::min(held[heldFirst].gain, recovering + (1 - recovering) * RecoveryPerFrame);
            // Averaged over the look-ahead, the gain comes down in a smooth ramp that has reached what a peak needs by
            // the time that peak is heard.
            sum += recovering - ramp[written % Lookahead];
            ramp[written % Lookahead] = recovering;
            const float gain = static_cast<float>(sum / Lookahead);
            // Read before it is overwritten, the slot holds the frame from 96 calls ago. If that
            // frame was a peak in need of 0.5, its need has been held in each call since, so all
            // 96 values in `ramp` are at most 0.5, and so is their mean.
            const auto [delayedLeft, delayedRight] = delay[written % Lookahead];
            delay[written % Lookahead] = {left, right};
            ++written;
            return {delayedLeft * gain, delayedRight * gain};
        }

    private:
        static constexpr float RecoveryPerFrame = 1.f / 10'000;
        struct Held {
            uint64_t frame;
            float gain;
        };

        std::array<std::array<float, 2>, Lookahead> delay{};
        std::array<float, Lookahead> ramp = Filled(1.f);
        // One place more than `Lookahead`: for the frame about to be heard and the 96 after it.
        std::array<Held, Lookahead + 1> held{};
        size_t heldFirst = 0, heldCount = 0;
        uint64_t written = 0;
        float recovering = 1;
        // Must match the sum of `ramp`, which starts as 96 ones. It is only adjusted, not summed
        // afresh, hence the `double`.
        double sum = Lookahead;

        static std::array<float, Lookahead> Filled(float value) {
            std::array<float, Lookahead> filled;
            filled.fill(value);
            return filled;
        }
    };

    StateTable<VoiceState, MixPlan::MaxVoices> voices;
    StateTable<ChannelState, MixPlan::MaxChannels> channels;
    std::array<GroupState, MixPlan::MaxGroups> groups;
    Limiter limiter;
};

/// Makes long clips' samples on a thread of its own, so that the first bars of music do not stall a frame.
class AudioOutput::ClipLoader {
public:
    void Request(const AudioClipPtr& clip) {
        const std::lock_guard lock(mutex);
        // A clip stays in the list while it is being made, so asking again in each frame does not
        // queue it twice.
        if (std::ranges::find(waiting, clip) == waiting.end()) waiting.push_back(clip);
        wake.notify_one();
    }

private:
    void Run(std::stop_token stop) {
        std::unique_lock lock(mutex);
        while (wake.wait(lock, stop, [this] { return !waiting.empty(); }) && !stop.stop_requested()) {
            // A copy, since `Request` may move the elements of `waiting` while the lock is
            // released for the long work.
            const AudioClipPtr clip = *std::ranges::min_element(waiting, {}, &AudioClip::Length);
            lock.unlock();
            clip->Samples();
            lock.lock();
            std::erase(waiting, clip);
        }
    }

    std::mutex mutex;
    std::condition_variable_any wake;
    std::vector<AudioClipPtr> waiting;
    // Last, so that it starts after the members it uses and is stopped and joined before they go.
    std::jthread thread{[this](std::stop_token stop) { Run(stop); }};
};

AudioOutput::AudioOutput() : mix(std::make_unique<Mix>()), loader(std::make_unique<ClipLoader>()) {}

AudioOutput::~AudioOutput() = default;

MixPlan& AudioOutput::BeginPlan() {
    MixPlan& plan = plans[writing];
    // A plan's hold on its clips ends here, on the game's thread, and not on the audio thread.
    plan.voices.clear();
    plan.channels.clear();
    plan.groups.clear();
    return plan;
}

void AudioOutput::Publish() {
    // A short clip takes a fraction of a millisecond to make, and must not be late for what it belongs to.
    constexpr float ShortClipSeconds = 0.5f;
    for (const MixPlan::Voice& voice : plans[writing].voices) {
        if (voice.clip->Length() <= ShortClipSeconds)
            voice.clip->Samples();
        else if (!voice.clip->IsReady())
            loader->Request(voice.clip);
    }
    // Comes after the samples of short clips are made. If the audio thread has not taken the last
    // plan, that one comes back here to be filled anew, and only the newest is heard.
    writing = spare.exchange(writing | FreshBit) & ~FreshBit;
}

void AudioOutput::Render(std::span<float> stereo) {
    if (spare.load() & FreshBit) {
        // Hands back the old plan without `FreshBit`, so the next call does not take it for a new
        // one; with none fresh, the same plan plays on.
        reading = spare.exchange(reading) & ~FreshBit;
        mix->Adopt(plans[reading]);
    }
    while (stereo.size() >= 2) {
        const size_t size = std::min(stereo.size() & ~size_t{1}, 2 * BlockFrames);
        mix->RenderBlock(plans[reading], stereo.first(size));
        stereo = stereo.subspan(size);
    }
}

} // namespace Roviraz
