#pragma once

#include <memory>
#include <optional>

#include "engine/audio/audio_clip.hpp"
#include "voice/on_audio_filter_read_vc_config.hpp"
#include "voice/vc_audio_output.hpp"
#include "voice/vc_config.hpp"
#include "voice/voice_output_stage.hpp"

namespace Roviraz {

class AudioSource;

/// Plays one speaker through their voice audio source. The source plays a constant signal, so that it is placed,
/// attenuated and filtered like any other sound; on the audio thread, inside the source's callback, the speaker's
/// frames pass a jitter buffer and are multiplied into it. The main thread only applies the listener's volume for this
/// speaker and queues the frames.
class OnAudioFilterReadVcOutput final : public VcAudioOutput {
public:
    /// Samples of room that every working array has beyond its block.
    static constexpr size_t ResamplerBufferMargin = 480;

    /// Without one, the output stays silent.
    std::shared_ptr<const OnAudioFilterReadVcConfig> onAudioFilterReadConfig;
    /// The listener's volume for this speaker, 0 to 3; set from the scoreboard, and heard only here.
    float Gain = 1;

    OnAudioFilterReadVcOutput();
    ~OnAudioFilterReadVcOutput() override;

    void ReceiveFrame(int32_t index, VcFrame samples, float targetLatency) override;
    /// Not without a loudspeaker, nor out of earshot: the audio thread then draws nothing from the stage.
    bool MightBeHeard() const override;
    /// The callback's jitter buffer keeps a delay of its own.
    bool FollowsLatency() const override { return optionalFirstOutputFilter.Get() != nullptr; }
    void StartOutput(const VcConfig& speakerConfig);
    void StopOutput() { Free(); }
    /// Waits for a callback that is running on the audio thread.
    void Free();
    bool IsRunning() const;
    /// Its audio-thread half, which the source calls back.
    const std::shared_ptr<VoiceOutputStage>& Stage() const { return stage; }

private:
    void OnEnable() override;
    void OnDisable() override { Free(); }
    void OnDestroy() override { Free(); }
    void OnUpdate() override;

    std::optional<VcConfig> config;
    Ref<AudioSource> audioSource;
    /// A steady 1.0 that the source plays, and the voice is multiplied into.
    AudioClipPtr dummySpatializationClip;
    std::shared_ptr<VoiceOutputStage> stage;
    /// Whether the stage has a state published, kept here so that a frame and an update read it without the stage's
    /// own lines: only this output starts and stops it.
    bool isStageRunning = false;
    /// What the stage was last refreshed with once it had nothing left to free; it need not be refreshed again.
    std::optional<VoiceOutputStage::Output> settledOutput;
};

} // namespace Roviraz
