#pragma once

#include <optional>

#include "helpers/tov_instant.hpp"
#include "voice/vc_input_filter.hpp"

namespace Roviraz {

class CaptureBuffer;
class VcMic;
class TovVc;

/// The gate of the local player's voice: it lets frames through while the push-to-talk key or the intercom is held,
/// or, with voice activation, while the voice is above the input sensitivity, and for `debounceSeconds` after. It
/// applies the input volume and measures the speaker's level. The echo test runs with the settings open, where the
/// key does nothing, so under push-to-talk the gate lets the test's frames through for the echo alone.
///
/// A frame waits in the microphone's buffer until the engine frame after it was recorded, which may be long. So that a
/// slow frame cuts nothing that was said with the key held, the key is judged by where in the recording the frame
/// lies: what had been recorded when the key was last seen held goes through, and `debounceSeconds` more.
class PushToTalkVcInputFilter final : public VcInputFilter {
public:
    static constexpr float MinDecibelLevel = -80;
    /// Decibels a second that the held peak falls by.
    static constexpr float AccurateDecibelReleaseRate = 10;
    /// Samples of each block whose loudness is measured.
    static constexpr size_t FrameDivisor = 16;
    /// Seconds that the peak holds.
    static constexpr double HoldDurationSeconds = 2;

    float debounceSeconds = 0.2f;
    /// Written each frame by the player's push-to-talk wiring: the key or the intercom is held.
    bool isPressed = false;
    /// Input volume, 0 to 3, written each frame from the settings.
    float Gain = 1;

    /// The speaker's level, held at its peak for 2 s and then let down by 10 dB a second; -80 while gated.
    float AccurateDecibelLevel() const { return accurateDecibelLevel; }
    /// The level of the last frame that went out, before the gain; none while gated.
    std::optional<float> CurrentDecibelLevel() const { return currentDecibelLevel; }
    bool IsTransmitting() const { return wasTransmitting; }
    bool IsPttEnabled() const;
    /// How far into the recording the frames still to be let out can reach, for frames of `length` samples read on
    /// from `readPosition`, should the key stay up from now on: under push-to-talk, nothing beyond is ever sent.
    uint64_t SentUntil(uint64_t readPosition, uint64_t length) const;

    void Filter(int32_t index, VcFrame& samples) override;
    /// The microphone has gone: no frame will come to say so, and nobody is speaking, whatever the last one measured.
    void Silence();

    /// The loudness of the loudest 16-sample block, in dB; -80 for silence or none.
    static float MeasureDecibels(VcFrame samples);
    /// Soft-clips above a gain of 1.
    static void ApplyGain(VcFrame samples, float gain);

private:
    void OnCreate() override;

    bool IsEchoTestRunning() const;
    /// Whether the key, or its letting go a moment since, keeps the frame open; judged by the recording's position
    /// where there is one, and otherwise by the clock.
    bool IsHeld();
    /// Whether speech as loud as the sensitivity, in this frame of `length` samples or a moment before it in the
    /// recording, keeps it open.
    bool IsActive(bool isLoud, size_t length);
    const VcMic* Mic() const;
    /// `debounceSeconds` of the recording.
    uint64_t DebounceSamples() const;
    void UpdatePeak(float level);
    float SecondsPerFrame() const;

    TovInstant lastActivityInstant;
    /// The recording, and how much of it had been written, when the key was last seen held.
    const CaptureBuffer* heldRecording = nullptr;
    uint64_t heldUntil = 0;
    /// The recording, and where in it the last frame as loud as the sensitivity ended.
    const CaptureBuffer* activeRecording = nullptr;
    uint64_t activeUntil = 0;
    bool wasPressed = false;
    TovInstant lastAccurateDecibelAttackInstant;
    bool wasTransmitting = false;
    Ref<TovVc> vc;
    float accurateDecibelLevel = MinDecibelLevel;
    std::optional<float> currentDecibelLevel;
};

} // namespace Roviraz
