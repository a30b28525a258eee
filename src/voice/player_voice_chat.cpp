/*
 * Carries the settings and the mute panel to the voice components in each update of the local
 * player, and passes microphone changes both ways between the audio input and the settings' device
 * picker. The devices listener exists from the start as local player until its stop, and updates
 * do nothing but rest without it. The picker is connected later than the input, once both the
 * settings and the input are ready.
 */
#include "voice/player_voice_chat.hpp"

#include "engine/audio/microphones.hpp"
#include "helpers/tov_cache.hpp"
#include "ui/settings_ui.hpp"
#include "voice/input_device_setting.hpp"
#include "voice/mute_and_deafen.hpp"
#include "voice/push_to_talk_vc_input_filter.hpp"
#include "voice/rnnoise_vc_input_filter.hpp"
#include "voice/tov_vc.hpp"
#include "voice/vc_mic.hpp"
#include "voice/vc_mic_audio_input.hpp"

namespace Roviraz {
namespace {

InputDeviceSetting* Picker() {
    SettingsUi* settings = SettingsUi::Instance();
    return settings ? settings->voiceChatInputDeviceSetting.Get() : nullptr;
}

std::vector<std::string> ListedMicrophones() {
    return World::Current().Service<Microphones>().Devices();
}

} // namespace

PlayerVoiceChat::PlayerVoiceChat() = default;
PlayerVoiceChat::~PlayerVoiceChat() = default;

void PlayerVoiceChat::OnStartLocalPlayer() {
    if (audioInput) {
        audioInput->OnActiveDeviceChanged.Subscribe(this, &PlayerVoiceChat::OnActiveDeviceChanged);
        // The event reports only later changes, so the device already active is passed on by hand.
        OnActiveDeviceChanged(audioInput->ActiveDevice());
    }
    devicesListener = std::make_unique<MicrophoneDevicesListener>([this] { OnDevicesChanged(); });
    SetResting(false);
}

void PlayerVoiceChat::OnStopLocalPlayer() {
    if (audioInput) audioInput->OnActiveDeviceChanged.Unsubscribe(this);
    if (InputDeviceSetting* picker = Picker()) picker->OnSelectedDeviceChanged.Unsubscribe(this);
    devicesListener.reset();
}

void PlayerVoiceChat::OnDestroy() {
    // Repeats the unsubscribing for a component destroyed without having stopped as local player,
    // since the picker's subscription refers to this object.
    if (InputDeviceSetting* picker = Picker()) picker->OnSelectedDeviceChanged.Unsubscribe(this);
}

void PlayerVoiceChat::OnUpdate() {
    // Only this peer's own player listens for devices, from its start as ours, which wakes this.
    if (!devicesListener) return SetResting(true);
    if (!IsLocalPlayer()) return;
    InitSettings();
    devicesListener->Poll();
    FollowSettings();
}

// Tried again in each update until the settings exist and the input is initialized, then done
// once. An empty choice in the picker leaves the input on the device it has.
void PlayerVoiceChat::InitSettings() {
    InputDeviceSetting* picker = Picker();
    if (areSettingsInitialized || !SettingsUi::Instance() || !audioInput || !audioInput->IsInitialized()) return;
    areSettingsInitialized = true;
    if (!picker) return;
    picker->OnSelectedDeviceChanged.Subscribe(this, &PlayerVoiceChat::OnSelectedDeviceChanged);
    if (!picker->SelectedDevice().empty()) audioInput->SetSelectedDevice(picker->SelectedDevice());
}

// Missing parts have fixed fallbacks: without the panel the player is both muted and deafened;
// without the settings the gain is 1, noise suppression is on and the echo is off.
void PlayerVoiceChat::FollowSettings() {
    if (!vc) return;
    const MuteAndDeafen* panel = TovCache::Object<MuteAndDeafen>();
    vc->isInputMuted.SetValue(!panel || !panel->IsInputEnabled());
    vc->isDeafened.SetValue(!panel || !panel->IsOutputEnabled());

    const SettingsUi* settings = SettingsUi::Instance();
    if (inputFilter) inputFilter->Gain = settings ? settings->VoiceChatInputVolume() : 1;
    if (rnnoiseInputFilter) rnnoiseInputFilter->SetEnabled(!settings || settings->VoiceChatNoiseSuppression());
    // While the intercom is held, it decides the echo.
    if (!vc->shouldDisableEchoMute) vc->isEchoEnabled = settings && settings->VoiceChatEchoTest();
}

void PlayerVoiceChat::OnActiveDeviceChanged(const std::string& device) {
    // An empty name means that no microphone is active. Silence clears the gate's last level,
    // which PlayerPushToTalk then shares as -80 instead of repeating the old one.
    if (device.empty() && inputFilter) inputFilter->Silence();
    if (InputDeviceSetting* picker = Picker()) picker->Delta(ListedMicrophones(), device);
}

void PlayerVoiceChat::OnDevicesChanged() {
    if (InputDeviceSetting* picker = Picker())
        picker->Delta(ListedMicrophones(), audioInput ? audioInput->ActiveDevice() : std::string());
}

void PlayerVoiceChat::OnSelectedDeviceChanged(const std::string& device) {
    // An empty selection is ignored, so the input keeps its present device.
    if (!device.empty() && audioInput) audioInput->SetSelectedDevice(device);
}

} // namespace Roviraz
