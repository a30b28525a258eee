/*
 * Buffers a speaker's frames in a looping clip and plays it once enough has gathered. ReceiveFrame
 * writes each frame and notes its index and arrival, and OnUpdate acts on those notes: it waits in
 * StartWhenBuffered first, then steers the pitch and silences old slots. The clip exists only
 * between OnStart and OnDestroy, and frames that come outside that time are dropped.
 */
#include "voice/vc_audio_source_output.hpp"

#include "engine/audio/audio_source.hpp"
#include "engine/core/scene_object.hpp"
#include "voice/tov_vc.hpp"
#include "voice/vc_audio_clip.hpp"

namespace Roviraz {

VcAudioSourceOutput::VcAudioSourceOutput() = default;
VcAudioSourceOutput::~VcAudioSourceOutput() = default;

void VcAudioSourceOutput::OnStart() {
    if (!audioSource) return;
    VcConfig config = tovVc ? tovVc->config : VcConfig{};
    // A config that was not initialised has zero samples and frames per clip, so the derived
    // values must be filled in before the clip and its slot table are sized.
    if (config.samplesPerFrame == 0) config.Init();
    framesPerSecond = config.framesPerSecond;
    secondsPerFrame = config.secondsPerFrame;
    vcAudioClip = std::make_unique<VcAudioClip>(config.samplesPerFrame, config.framesPerClip, *audioSource);
    clipFrameIndicies.assign(size_t(config.framesPerClip), -1);
}

void VcAudioSourceOutput::OnDestroy() {
    vcAudioClip.reset();
}

void VcAudioSourceOutput::ReceiveFrame(int32_t index, VcFrame samples, float latency) {
    if (!vcAudioClip) return;
    targetLatency = latency;
    vcAudioClip->WriteFrame(index, samples);
    // Remembers which frame holds the slot, so that ClearOldFrames silences it by its age; a newer
    // frame in the same slot replaces the entry.
    clipFrameIndicies[size_t(vcAudioClip->GetOffsetFrames(index))] = index;
    if (firstFrameIndex == -1) firstFrameIndex = index;
    greatestFrameIndex = std::max(greatestFrameIndex, index);
    frameStopwatch.Start();
}

void VcAudioSourceOutput::OnUpdate() {
    if (!vcAudioClip || !audioSource) return;
    // Nothing has come for a while: the looping clip must not say it all again.
    if (isInit && TimeSincePreviousFrame() > frameLifetime) vcAudioClip->Clear();
    if (!isInit) return StartWhenBuffered();
    SteerPitch();
    ClearOldFrames();
}

void VcAudioSourceOutput::StartWhenBuffered() {
    if (firstFrameIndex == -1) return;
    const int32_t count = greatestFrameIndex - firstFrameIndex + 1;
    // Waiting time counts as well as buffered frames, so a short utterance starts too. With 20 ms
    // frames and a target of 0.05, two frames (0.04) start after another 0.01 s, and a third
    // starts playback at once.
    if (TimeSincePreviousFrame() + double(count) / framesPerSecond < targetLatency) return;
    audioSource->Play();
    audioSource->Seek(secondsPerFrame * float(vcAudioClip->GetOffsetFrames(firstFrameIndex)));
    isInit = true;
}

float VcAudioSourceOutput::RawLatency() const {
    const float length = vcAudioClip->Length();
    float ahead =
        secondsPerFrame * float(vcAudioClip->GetOffsetFrames(greatestFrameIndex)) - audioSource->PlaybackTime();
    // Both positions wrap with the clip. In a clip of 1 s, a newest slot at 0.1 and playback at
    // 0.9 give -0.8, hence 0.2 ahead. Playback at 0.15 gives -0.05, then 0.95, which is over 0.75
    // and so becomes -0.05 again: playback has overtaken the newest frame.
    if (ahead < 0) ahead += length;
    if (ahead > length - maxNegativeLatency) ahead -= length;
    return ahead;
}

float VcAudioSourceOutput::GetLatency() const {
    if (!vcAudioClip || !audioSource) return 0;
    return RawLatency() + float(TimeSincePreviousFrame());
}

float VcAudioSourceOutput::GetWrappedTime(int32_t frameIndex) const {
    return vcAudioClip ? secondsPerFrame * float(vcAudioClip->GetOffsetFrames(frameIndex)) : 0;
}

void VcAudioSourceOutput::SteerPitch() {
    const float latency = GetLatency();
    if (!audioSource->IsPlaying()) audioSource->Play();
    // Too much latency speeds playback up, too little slows it down. With the default gain, 0.16 s
    // against a target of 0.06 gives pitch 1.1, and an error of 0.3 is held at 1.2.
    audioSource->pitch =
        1 + std::clamp(pitchProportionalGain * (latency - targetLatency), -pitchMaxCorrection, pitchMaxCorrection);
}

void VcAudioSourceOutput::ClearOldFrames() {
    for (int32_t& index : clipFrameIndicies) {
        // Age is counted in frames behind the newest, not in time since arrival: at 20 ms, a frame
        // 26 behind is 0.52 s old and goes. Marking the slot -1 keeps it from being cleared again
        // at each update.
        if (index == -1 || secondsPerFrame * float(greatestFrameIndex - index) <= frameLifetime) continue;
        vcAudioClip->ClearFrame(index);
        index = -1;
    }
}

void MulticastVcAudioOutput::ReceiveFrame(int32_t index, VcFrame samples, float targetLatency) {
    for (VcAudioOutput* output : multicastOutputs)
        if (output) output->ReceiveAndFilterFrame(index, samples, targetLatency);
}

} // namespace Roviraz
