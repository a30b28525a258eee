#pragma once

#include <memory>
#include <vector>

#include "voice/vc_audio_output.hpp"
#include "voice/voice_stopwatch.hpp"

namespace Roviraz {

class AudioSource;
class VcAudioClip;

/// Plays a speaker through an audio source on the main thread: each frame goes into its slot of a looping second, and
/// the source's speed is nudged so that it plays the target latency behind the newest frame.
class VcAudioSourceOutput final : public VcAudioOutput {
public:
    Ref<AudioSource> audioSource;
    /// Seconds after which frames are silenced.
    float frameLifetime = 0.5f;
    /// Seconds that the newest frame may lie behind the play position before it counts as a whole clip ahead.
    float maxNegativeLatency = 0.25f;
    /// Speed correction per second of latency error, and the most of it (pitch 0.8 to 1.2).
    float pitchProportionalGain = 1;
    float pitchMaxCorrection = 0.2f;

    VcAudioSourceOutput();
    ~VcAudioSourceOutput() override;

    void ReceiveFrame(int32_t index, VcFrame samples, float targetLatency) override;
    /// Seconds since the last frame came in.
    double TimeSincePreviousFrame() const { return frameStopwatch.Seconds(); }
    /// How far the newest frame lies ahead of the play position, plus the time since it came.
    float GetLatency() const;
    /// Where in the clip a frame's slot begins, in seconds.
    float GetWrappedTime(int32_t frameIndex) const;
    bool IsPlaying() const { return isInit; }

private:
    void OnStart() override;
    void OnUpdate() override;
    void OnDestroy() override;

    void StartWhenBuffered();
    void SteerPitch();
    void ClearOldFrames();
    float RawLatency() const;

    int32_t framesPerSecond = 50;
    float secondsPerFrame = 0.02f;
    std::unique_ptr<VcAudioClip> vcAudioClip;
    std::vector<int32_t> clipFrameIndicies;
    int32_t firstFrameIndex = -1;
    int32_t greatestFrameIndex = -1;
    VoiceStopwatch frameStopwatch;
    bool isInit = false;
    float targetLatency = 0;
};

/// Hands every frame, the same array in turn, to several outputs.
class MulticastVcAudioOutput final : public VcAudioOutput {
public:
    std::vector<Ref<VcAudioOutput>> multicastOutputs;

    void ReceiveFrame(int32_t index, VcFrame samples, float targetLatency) override;
};

} // namespace Roviraz
