/*
 * Turns the sources that are sounding into a plan for the output once a frame. `Step` first writes
 * and publishes the plan, then moves the snapshot blend and the sources' clocks on, so a new
 * playback is planned at its starting time before it advances. Sources enter through `Admit` and
 * leave once they have no playbacks. Volumes and snapshots only change the state of the groups,
 * which the next plan reads. Channels and voices carry ids, by which the output knows them again
 * from plan to plan.
 */
#include "engine/audio/audio_mixer.hpp"

#include "engine/audio/audio_filters.hpp"
#include "engine/audio/audio_listener.hpp"
#include "engine/audio/audio_output.hpp"
#include "engine/audio/audio_source.hpp"

namespace Roviraz {
namespace {

constexpr float QuietestAudibleGain = 0.001f;

struct HeardSource {
    AudioSource* source;
    Vec2 gains;
};

/// Both ears at 1 in the middle, and the same power anywhere from -1, the left alone, to 1, the right alone.
Vec2 PanGains(float pan) {
    // The squares add up to 2 for any pan: 0.6 gives 0.63 and 1.26, whose squares are 0.4 and 1.6.
    // Beyond -1 or 1 a root would be NaN, so callers keep `pan` within.
    return {std::sqrt(1 - pan), std::sqrt(1 + pan)};
}

/// The volume in the left and the right ear.
Vec2 EarGains(const AudioSource& source, const AudioListener* listener) {
    Vec2 placed;
    if (listener && source.spatialBlend > 0) {
        const SceneObject& ears = listener->Object();
        const Vec3 offset = ears.InverseTransformDirection(source.Object().Position() - ears.Position());
        const float distance = Length(offset);
        // A sound at one's own feet or in one's hand should not swing from ear to ear; one to the side is some
        // sixteen decibels quieter in the far ear, as a head shades it.
        const float pan = 0.95f * offset.x / std::max(distance, 2.f);
        placed = source.Attenuation(distance) * PanGains(pan);
    }
    return source.volume * PanGains(Clamp(source.panStereo, -1, 1)) * Lerp(Vec2(1), placed, source.spatialBlend);
}

bool IsAudible(Vec2 gains) {
    const float sum = gains.x + gains.y;
    // NaN fails both comparisons, so a source whose gains cannot be worked out is left out here
    // and cannot upset the sort by loudness.
    return sum > QuietestAudibleGain && sum < Infinity;
}

template <class Filter>
float SettingOf(const SceneObject& object, float Filter::*setting, float whenOff) {
    const Filter* filter = object.Get<Filter>();
    return filter && filter->IsEnabled() ? filter->*setting : whenOff;
}

MixPlan::Channel ChannelFor(const HeardSource& heard) {
    const SceneObject& object = heard.source->Object();
    return {.id = Ref(heard.source).Serial(),
            .leftGain = heard.gains.x,
            .rightGain = heard.gains.y,
            .processor = heard.source->processor,
            .lowPassCutoff = SettingOf(object, &AudioLowPassFilter::cutoffFrequency, MixPlan::OpenCutoff),
            .highPassCutoff = SettingOf(object, &AudioHighPassFilter::cutoffFrequency, 0),
            .distortion = Clamp01(SettingOf(object, &AudioDistortionFilter::distortionLevel, 0)),
            .reverb = SettingOf(object, &AudioReverbFilter::wetLevel, 0)};
}

} // namespace

float DecibelsToVolume(float decibels) {
    return std::pow(10.f, decibels / 20);
}

float VolumeToDecibels(float volume) {
    return 20 * std::log10(volume);
}

AudioMixer::AudioMixer(World& world) {
    world.Phase(FramePhase::AfterLateUpdate).Subscribe([this] { Step(); });
}

void AudioMixer::SetLayout(MixerLayout newLayout) {
    layout = std::move(newLayout);
    // At least one group remains, so index 0, the last resort of `IndexOf`, is valid.
    layout.groups.resize(std::clamp<size_t>(layout.groups.size(), 1, MixPlan::MaxGroups));
    // `blend` may stay midway: each group's `from` and `to` are now alike, and a blend of the two
    // is the same at any point.
    groups.assign(layout.groups.size(), {});
}

bool AudioMixer::SetFloat(std::string_view parameter, float decibels) {
    const auto group = std::ranges::find(layout.groups, parameter, &MixerLayout::Group::volumeParameter);
    if (group == layout.groups.end()) return false;
    groups[group - layout.groups.begin()].decibels = decibels;
    return true;
}

std::optional<float> AudioMixer::GetFloat(std::string_view parameter) const {
    const auto group = std::ranges::find(layout.groups, parameter, &MixerLayout::Group::volumeParameter);
    if (group == layout.groups.end()) return std::nullopt;
    return groups[group - layout.groups.begin()].decibels;
}

void AudioMixer::TransitionTo(std::string_view snapshot, float seconds) {
    const auto effects = layout.snapshots.find(snapshot);
    if (effects == layout.snapshots.end()) return;
    for (GroupState& group : groups) {
        // Taken while `blend` still has its old value, so a transition begun during another goes
        // on from where the sound is. Groups that the snapshot leaves out return to no effect.
        group.from = EffectOf(group);
        group.to = {};
    }
    for (const auto& [name, effect] : effects->second) groups[IndexOf(name)].to = effect;
    blendSeconds = seconds;
    // At 1, `Step` leaves the blend alone and so never divides by zero seconds.
    blend = seconds > 0 ? 0 : 1;
}

uint64_t AudioMixer::Admit(AudioSource& source) {
    sounding.Add(&source);
    // Starts at 1, since the output marks a free voice by the id 0.
    return ++lastPlaybackId;
}

void AudioMixer::Step() {
    if (output) {
        MixPlan& plan = output->BeginPlan();
        PlanGroups(plan);
        // A paused plan has groups but no voices, so the output drops the voices it had; on
        // resuming they begin again from the time at which their sources stood still.
        if (!paused) PlanSources(plan);
        output->Publish();
    }
    if (paused) return;
    const float seconds = Time::UnscaledDelta();
    if (blend < 1) blend = Clamp01(blend + seconds / blendSeconds);
    for (AudioSource* source : sounding) {
        source->Advance(seconds);
        if (source->playbacks.empty()) sounding.Remove(source);
    }
}

void AudioMixer::PlanGroups(MixPlan& plan) const {
    for (size_t i = 0; i < groups.size(); ++i) {
        const MixerLayout::Effect effect = EffectOf(groups[i]);
        plan.groups.push_back({IndexOf(layout.groups[i].parent), DecibelsToVolume(groups[i].decibels + effect.decibels),
                               effect.lowPassCutoff});
    }
}

void AudioMixer::PlanSources(MixPlan& plan) const {
    const AudioListener* listener = AudioListener::Current();
    std::vector<HeardSource> heard;
    for (AudioSource* source : sounding) {
        if (const Vec2 gains = EarGains(*source, listener); IsAudible(gains)) heard.push_back({source, gains});
    }
    std::ranges::sort(heard, std::greater(), [](const HeardSource& one) { return one.gains.x + one.gains.y; });
    // The quietest go when there are too many. They keep time in `Step` and so can come back at
    // the right place.
    heard.resize(std::min(heard.size(), MixPlan::MaxChannels));

    for (const HeardSource& one : heard) {
        MixPlan::Channel& channel = plan.channels.emplace_back(ChannelFor(one));
        channel.group = IndexOf(one.source->group);
        for (const AudioSource::Playback& playback : one.source->playbacks) {
            const float pitch = one.source->PitchOf(playback);
            // One sum tests all three: a NaN or an infinity in one of them leaves it not finite.
            const bool isSound = std::isfinite(pitch + playback.volumeScale + playback.time);
            if (playback.delay > 0 || !isSound || plan.voices.size() == MixPlan::MaxVoices) continue;
            plan.voices.push_back(
                {playback.id, playback.clip, playback.time, playback.volumeScale, pitch, one.source->Loops(playback)});
            // Voices of all channels lie in one list in channel order; the count tells the output
            // how many of them are this channel's.
            ++channel.voiceCount;
        }
    }
}

bool AudioMixer::MightHear(const AudioSource& source) const {
    return IsMixing() && IsAudible(EarGains(source, AudioListener::Current()));
}

size_t AudioMixer::IndexOf(std::string_view group) const {
    for (const std::string_view name : {group, std::string_view(layout.defaultGroup)}) {
        const auto found = std::ranges::find(layout.groups, name, &MixerLayout::Group::name);
        if (found != layout.groups.end()) return found - layout.groups.begin();
    }
    return 0;
}

// Halfway from 22000 to 220 the cutoff is 22000 * 0.01^0.5 = 2200.
MixerLayout::Effect AudioMixer::EffectOf(const GroupState& group) const {
    if (blend >= 1) return group.to;
    // The ear hears a cutoff by octaves, not by hertz.
    const float cutoff = group.from.lowPassCutoff * std::pow(group.to.lowPassCutoff / group.from.lowPassCutoff, blend);
    return {Lerp(group.from.decibels, group.to.decibels, blend), cutoff};
}

} // namespace Roviraz
