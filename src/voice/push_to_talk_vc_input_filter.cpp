#include "voice/push_to_talk_vc_input_filter.hpp"

#include <cmath>
#include <limits>

#include "engine/audio/capture_buffer.hpp"
#include "ui/settings_ui.hpp"
#include "voice/input_sensitivity_ui.hpp"
#include "voice/tov_vc.hpp"
#include "voice/vc_config.hpp"
#include "voice/vc_mic.hpp"
#include "voice/vc_mic_audio_input.hpp"

namespace Roviraz {

void PushToTalkVcInputFilter::OnCreate() {
    VcInputFilter::OnCreate();
    vc = Object().GetInParent<TovVc>();
}

bool PushToTalkVcInputFilter::IsPttEnabled() const {
    return SettingsUi::Instance() && SettingsUi::Instance()->VoiceChatIsPushToTalkEnabled();
}

float PushToTalkVcInputFilter::MeasureDecibels(VcFrame samples) {
    float maxRms = 0;
    for (size_t start = 0; start + FrameDivisor <= samples.size(); start += FrameDivisor) {
        float sum = 0;
        for (const float sample : samples.subspan(start, FrameDivisor)) sum += sample * sample;
        maxRms = std::max(maxRms, std::sqrt(sum / FrameDivisor));
    }
    return 20 * std::log10(std::max(maxRms, 0.0001f));
}

void PushToTalkVcInputFilter::ApplyGain(VcFrame samples, float gain) {
    const float g = std::clamp(gain, 0.f, 3.f);
    // At the volume of the default, every sample stays as it is.
    if (g == 1) return;
    if (g > 1.001f) {
        const float scale = std::tanh(g);
        for (float& sample : samples) sample = std::tanh(g * (sample + 0.02f)) / scale - 0.02f;
    } else {
        for (float& sample : samples) sample *= g;
    }
}

void PushToTalkVcInputFilter::Filter(int32_t, VcFrame& samples) {
    SettingsUi* settings = SettingsUi::Instance();
    if (!settings) {
        currentDecibelLevel.reset();
        accurateDecibelLevel = MinDecibelLevel;
        return;
    }
    const bool isPushToTalk = settings->VoiceChatIsPushToTalkEnabled();
    // Under push-to-talk the level is read only while the key lets the frame through: the meter follows voice
    // activation alone.
    const bool isHeld = isPushToTalk && IsHeld();
    const float level = !isPushToTalk || isHeld ? MeasureDecibels(samples) : MinDecibelLevel;
    if (!isPushToTalk)
        if (InputSensitivityUi* meter = InputSensitivityUi::Instance()) meter->SetActivity(level);

    const bool isOpen =
        isPushToTalk ? isHeld : IsActive(level >= settings->VoiceChatInputSensitivity(), samples.size());
    const bool isEchoOnly = !isOpen && isPushToTalk && IsEchoTestRunning();
    if (vc) vc->isEchoOnly = isEchoOnly;
    if (!isOpen) {
        currentDecibelLevel.reset();
        wasTransmitting = false;
        UpdatePeak(MinDecibelLevel);
        if (isEchoOnly)
            ApplyGain(samples, Gain);
        else
            samples = {};
        return;
    }
    ApplyGain(samples, Gain);
    currentDecibelLevel = level;
    wasTransmitting = true;
    UpdatePeak(level);
}

void PushToTalkVcInputFilter::Silence() {
    currentDecibelLevel.reset();
    wasTransmitting = false;
    accurateDecibelLevel = MinDecibelLevel;
    if (InputSensitivityUi* meter = InputSensitivityUi::Instance()) meter->SetActivity(MinDecibelLevel);
}

const VcMic* PushToTalkVcInputFilter::Mic() const {
    const auto* input = vc ? dynamic_cast<const VcMicAudioInput*>(vc->audioInput.Get()) : nullptr;
    return input ? input->Mic() : nullptr;
}

bool PushToTalkVcInputFilter::IsActive(bool isLoud, size_t length) {
    const VcMic* mic = Mic();
    const CaptureBuffer* recording = mic ? mic->Capture() : nullptr;
    // Judged by where the frames lie in the recording, as the key is: frames read together in one long engine frame
    // would all count as said at once by the clock, and a long pause be bridged or a soft ending cut.
    if (isLoud) {
        lastActivityInstant = TovInstant::Time();
        activeRecording = recording;
        activeUntil = recording ? mic->ReadPosition() + length : 0;
    }
    if (!recording)
        return lastActivityInstant.IsInitialized() && lastActivityInstant.ElapsedSeconds() <= debounceSeconds;
    return recording == activeRecording && mic->ReadPosition() < activeUntil + DebounceSamples();
}

bool PushToTalkVcInputFilter::IsHeld() {
    const VcMic* mic = Mic();
    const CaptureBuffer* recording = mic ? mic->Capture() : nullptr;
    // The first frame after the key is let go still marks how far the recording had come while it was held.
    if (isPressed || wasPressed) {
        lastActivityInstant = TovInstant::Time();
        heldRecording = recording;
        heldUntil = recording ? recording->Written() : 0;
    }
    wasPressed = isPressed;
    if (!recording)
        return lastActivityInstant.IsInitialized() && lastActivityInstant.ElapsedSeconds() <= debounceSeconds;
    // A recording started since counts from nothing again, and never goes on from where the last one was held.
    const bool isHeld = recording == heldRecording && recording->Written() >= heldUntil &&
                        mic->ReadPosition() < heldUntil + DebounceSamples();
    if (!isHeld) heldRecording = nullptr;
    return isHeld;
}

uint64_t PushToTalkVcInputFilter::SentUntil(uint64_t readPosition, uint64_t length) const {
    // Voice activation, and the echo test, may let out any frame yet.
    if (!IsPttEnabled() || IsEchoTestRunning() || length == 0) return std::numeric_limits<uint64_t>::max();
    if (!heldRecording) return readPosition;
    // Every frame that begins before this goes, as `IsHeld` says.
    const uint64_t end = heldUntil + DebounceSamples();
    if (end <= readPosition) return readPosition;
    return readPosition + (end - readPosition + length - 1) / length * length;
}

uint64_t PushToTalkVcInputFilter::DebounceSamples() const {
    return uint64_t(double(debounceSeconds) * VcConfig::SamplesPerSecond);
}

bool PushToTalkVcInputFilter::IsEchoTestRunning() const {
    return vc && vc->isEchoEnabled && !vc->shouldDisableEchoMute;
}

void PushToTalkVcInputFilter::UpdatePeak(float level) {
    if (level > accurateDecibelLevel) {
        accurateDecibelLevel = level;
        lastAccurateDecibelAttackInstant = TovInstant::Time();
    } else if (lastAccurateDecibelAttackInstant.IsOutsideCooldown(HoldDurationSeconds)) {
        const float released = accurateDecibelLevel - AccurateDecibelReleaseRate * SecondsPerFrame();
        accurateDecibelLevel = std::max({released, level, MinDecibelLevel});
    }
}

float PushToTalkVcInputFilter::SecondsPerFrame() const {
    return vc ? vc->config.secondsPerFrame : 0.02f;
}

} // namespace Roviraz
