#pragma once

#include <memory>
#include <span>

#include "engine/audio/audio_processor.hpp"

namespace Roviraz {

struct OnAudioFilterReadVcConfig;
struct VcConfig;

/// The audio-thread half of a speaker's output. The main thread queues frames and publishes, as a whole, the state that
/// the callback reads; the callback moves the frames into the jitter buffer and multiplies what comes out into the
/// source's signal. Neither side waits for the other, except `Stop`, which waits for a running callback to end.
class VoiceOutputStage final : public AudioProcessor {
public:
    /// What the callback needs to know of the output.
    struct Output {
        int32_t outputSampleRate = 48000;
        int32_t resamplerQuality = 4;
        int32_t resamplerBufferMs = 10;
        float panStereo = 0;

        bool operator==(const Output&) const = default;
    };

    VoiceOutputStage();
    ~VoiceOutputStage() override;

    // Main thread.
    /// False when no jitter buffer could be made.
    bool Start(const VcConfig& speaker, const OnAudioFilterReadVcConfig& settings, Output output);
    /// Publishes a new state when the output has changed, and frees those that no callback can be reading any more.
    /// True once none is left to free: until the output changes, calling it again does nothing.
    bool Refresh(Output output);
    /// A frame by its index; no samples for silence. When nothing drains the queue, the oldest frames make way.
    void Queue(int32_t index, std::span<const float> samples);
    bool IsRunning() const;
    void Stop();

    // Audio thread.
    void Process(std::span<float> stereo) override;
    /// Multiplies the voice into interleaved `data` of `outputChannels`.
    void Render(std::span<float> data, int outputChannels);

private:
    struct Impl;
    std::unique_ptr<Impl> impl;
};

} // namespace Roviraz
