/*
 * Uses a looping clip as a ring of frame slots: the source plays round it while WriteFrame puts
 * each frame in the slot its index falls on, until Dispose lets the clip go.
 */
#include "voice/vc_audio_clip.hpp"

#include "engine/audio/audio_clip.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/core/log.hpp"
#include "voice/vc_config.hpp"

namespace Roviraz {

VcAudioClip::VcAudioClip(int32_t samplesPerFrame, int32_t framesPerClip, AudioSource& audioSource)
    : samplesPerFrame(samplesPerFrame), framesPerClip(std::max(framesPerClip, 1)),
      audioClip(AudioClip::Writable("VcAudioClip", VcConfig::SamplesPerClip)),
      emptyFrame(size_t(std::max(samplesPerFrame, 0))), emptyClip(VcConfig::SamplesPerClip), source(audioSource) {
    audioSource.playOnEnable = false;
    audioSource.Stop();
    audioSource.loop = true;
    audioSource.clip = audioClip;
}

float VcAudioClip::Length() const {
    return audioClip ? audioClip->Length() : 0;
}

int32_t VcAudioClip::GetOffsetFrames(int32_t frameIndex) const {
    // The second modulo keeps negative indices in range: with 50 frames, -1 gives -1, then 49.
    return (frameIndex % framesPerClip + framesPerClip) % framesPerClip;
}

void VcAudioClip::WriteFrame(int32_t offsetFrames, VcFrame samples) {
    if (!audioClip) return;
    // An empty frame overwrites its slot with silence, or the sound from the last lap would play
    // again.
    const std::span<const float> frame = samples.empty() ? std::span<const float>(emptyFrame) : samples;
    if (frame.size() != size_t(samplesPerFrame))
        return Log::Warning("Voice chat audio clip samples per frame does not match the config!");
    audioClip->Write(size_t(GetOffsetFrames(offsetFrames)) * size_t(samplesPerFrame), frame);
}

void VcAudioClip::Clear() {
    if (audioClip) audioClip->Write(0, emptyClip);
}

void VcAudioClip::Dispose() {
    // A source that has since been given another clip is left playing.
    if (source && source->clip == audioClip) {
        source->Stop();
        source->clip = nullptr;
    }
    audioClip.reset();
}

} // namespace Roviraz
