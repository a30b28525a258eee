/*
 * Plays one speaker's voice through an audio source that loops a constant clip, with the voice
 * stage attached as its processor. StartOutput tears down the previous run and wires up source and
 * stage; ReceiveFrame then queues frames by index, and OnUpdate passes changed output settings on
 * and keeps the source playing. A set config together with isStageRunning marks a working output,
 * and Free clears both.
 */
#include "voice/on_audio_filter_read_vc_output.hpp"

#include "engine/audio/audio_clip.hpp"
#include "engine/audio/audio_mixer.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/core/log.hpp"
#include "engine/core/scene_object.hpp"
#include "engine/core/world.hpp"
#include "voice/push_to_talk_vc_input_filter.hpp"
#include "voice/tov_vc.hpp"
#include "voice/voice_output_stage.hpp"

namespace Roviraz {
namespace {

/// A steady 1.0, which the voice is multiplied into once the source has placed and filtered it.
const AudioClipPtr& DummySpatializationClip() {
    static const AudioClipPtr clip = [] {
        auto made = std::make_shared<const AudioClip>(
            "DummySpatializationClip", 1.f, [](std::span<float> samples) { std::ranges::fill(samples, 1.f); });
        made->Samples();
        return made;
    }();
    return clip;
}

} // namespace

OnAudioFilterReadVcOutput::OnAudioFilterReadVcOutput() : stage(std::make_shared<VoiceOutputStage>()) {}

OnAudioFilterReadVcOutput::~OnAudioFilterReadVcOutput() {
    Free();
}

bool OnAudioFilterReadVcOutput::IsRunning() const {
    return isStageRunning;
}

void OnAudioFilterReadVcOutput::OnEnable() {
    if (tovVc) StartOutput(tovVc->config);
}

void OnAudioFilterReadVcOutput::StartOutput(const VcConfig& speakerConfig) {
    // Comes before the early returns, so a failed start leaves no config or running stage behind
    // and frames are then dropped.
    Free();
    if (!onAudioFilterReadConfig) return;
    audioSource = Object().Get<AudioSource>();
    if (!audioSource) {
        if (onAudioFilterReadConfig->warningsEnabled)
            Log::Warning("The voice output has no audio source on its object, so this speaker cannot be heard.");
        return;
    }
    config = speakerConfig;
    dummySpatializationClip = DummySpatializationClip();
    audioSource->clip = dummySpatializationClip;
    audioSource->loop = true;
    audioSource->processor = stage;
    audioSource->Play();
    const OnAudioFilterReadVcConfig& settings = *onAudioFilterReadConfig;
    isStageRunning =
        stage->Start(*config, settings, {AudioSampleRate, settings.resamplerQuality, settings.ResamplerBufferMs(), 0});
}

void OnAudioFilterReadVcOutput::ReceiveFrame(int32_t index, VcFrame samples, float) {
    // Gain comes before the length check, so it is applied even to a frame that is then discarded.
    if (!samples.empty()) PushToTalkVcInputFilter::ApplyGain(samples, Gain);
    if (!config || !isStageRunning) return;
    if (!samples.empty() && samples.size() != size_t(config->samplesPerFrame)) {
        if (onAudioFilterReadConfig->warningsEnabled)
            Log::Warning("Received frame with unexpected length {0}, expected {1}. Frame will be ignored.",
                         samples.size(), config->samplesPerFrame);
        // A frame of the wrong length loses only its samples: its index is still queued, with an
        // empty frame.
        samples = {};
    }
    stage->Queue(index, samples);
}

bool OnAudioFilterReadVcOutput::MightBeHeard() const {
    // The mixer, which every speaker's output shares, is asked first: with nothing mixed, none of this speaker's stage
    // or source need be read.
    const AudioMixer& mixer = GetWorld().Service<AudioMixer>();
    return config && mixer.IsMixing() && isStageRunning && audioSource && mixer.MightHear(*audioSource);
}

void OnAudioFilterReadVcOutput::OnUpdate() {
    if (!config || !onAudioFilterReadConfig) return;
    const VoiceOutputStage::Output output{AudioSampleRate, onAudioFilterReadConfig->resamplerQuality,
                                          onAudioFilterReadConfig->ResamplerBufferMs(), 0};
    // Only an output that Refresh accepted is remembered, so a refused one is tried again next
    // update. Buffer lengths are compared after rounding: going from 10 to 14 ms still gives 10
    // and refreshes nothing, while 15 gives 20.
    if (settledOutput != output) settledOutput = stage->Refresh(output) ? std::optional(output) : std::nullopt;
    if (isStageRunning && audioSource && !audioSource->IsPlaying()) audioSource->Play();
}

// Also runs before every start and on destruction, so it must cope with nothing having been
// started. The source is stopped and detached before the stage stops, and clearing settledOutput
// makes the next run refresh anew.
void OnAudioFilterReadVcOutput::Free() {
    config.reset();
    if (audioSource) {
        audioSource->Stop();
        audioSource->clip = nullptr;
        audioSource->processor = nullptr;
    }
    audioSource = nullptr;
    dummySpatializationClip = nullptr;
    stage->Stop();
    isStageRunning = false;
    settledOutput.reset();
}

} // namespace Roviraz
