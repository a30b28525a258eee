#pragma once

#include "ui/scene_singleton.hpp"

namespace Roviraz {

class Button;
class DropdownSetting;
class InputDeviceSetting;
class SliderSetting;

enum class SettingsUiTab { General, VoiceChat, Players, Bans };

/// The settings and pause screen, and the one holder of the player's present settings. Others read those from
/// `Instance()` whenever they need them.
class SettingsUi final : public SceneSingleton<SettingsUi> {
public:
    struct Tab {
        Ref<SceneObject> page;
        Ref<Button> button;
    };
    /// A slider in percent that sets a parameter of the audio mixer.
    struct Volume {
        Ref<SliderSetting> setting;
        std::string parameter;
    };

    /// The settings, which are all that opens over the main menu, and what opens during play.
    Ref<SceneObject> contentsGo;
    Ref<SceneObject> pauseContentsGo;
    Ref<SceneObject> hostEndGameButton;
    /// In the order of `SettingsUiTab`.
    std::array<Tab, 4> tabs;

    Volume masterVolume, musicVolume, explosionsVolume, voiceChatOutputVolume;
    Ref<DropdownSetting> devSpectateSetting;
    Ref<DropdownSetting> languageSetting;
    Ref<DropdownSetting> voiceControlLanguageSetting;
    Ref<SliderSetting> mouseSensitivitySetting;
    Ref<DropdownSetting> voiceChatNoiseSuppressionSetting;
    Ref<SliderSetting> voiceChatInputVolumeSetting;
    Ref<DropdownSetting> voiceChatModeSetting;
    Ref<SliderSetting> voiceChatInputSensitivitySetting;
    Ref<DropdownSetting> voiceChatEchoTestSetting;
    Ref<InputDeviceSetting> voiceChatInputDeviceSetting;

    /// Each is raised after its value has changed.
    Event<bool> OnIsOpenChanged;
    Event<float> OnMouseSensitivityChanged;
    Event<std::string> OnDevSpectateChanged;
    Event<std::string> OnLanguageChanged;
    Event<std::string> OnVoiceControlLanguageChanged;
    Event<bool> OnVoiceChatNoiseSuppressionChanged;
    Event<float> OnVoiceChatInputVolumeChanged;
    Event<bool> OnVoiceChatIsPushToTalkEnabledChanged;
    Event<float> OnVoiceChatInputSensitivityChanged;
    Event<bool> OnVoiceChatEchoTestChanged;
    /// `CopyCode` has put something on the clipboard.
    Event<> OnCodeCopied;

    /// What most input handlers ask: there is a settings screen, and it is closed.
    static bool ExistsAndIsClosed() { return Instance() && !Instance()->IsOpen(); }
    /// For those to whom a missing screen counts as closed.
    static bool ExistsAndIsOpen() { return Instance() && Instance()->IsOpen(); }

    bool IsOpen() const { return isOpen; }
    /// `TovCursorNetDebug` sets this on every frame.
    void SetIsOpen(bool open);
    float MouseSensitivity() const { return mouseSensitivity; }
    /// "On" or "Off".
    const std::string& DevSpectate() const { return devSpectate; }
    const std::string& Language() const { return language; }
    /// "Auto", "Disabled" or a language.
    const std::string& VoiceControlLanguage() const { return voiceControlLanguage; }
    bool VoiceChatNoiseSuppression() const { return voiceChatNoiseSuppression; }
    float VoiceChatInputVolume() const { return voiceChatInputVolume; }
    bool VoiceChatIsPushToTalkEnabled() const { return voiceChatIsPushToTalkEnabled; }
    /// In decibels.
    float VoiceChatInputSensitivity() const { return voiceChatInputSensitivity; }
    bool VoiceChatEchoTest() const { return voiceChatEchoTest; }

    void ShowTab(SettingsUiTab tab);
    void HostEndGameEarly();
    void Disconnect();
    void CopyCode();
    /// What a friend types to join this session: its lobby, or without the lobby service its port. 0 when there is
    /// none.
    static uint64_t JoinCode();
    void Friends();
    void Save();

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnUpdate() override;

    void FollowVolume(const Volume& volume, float loudest);
    void FollowControls();
    void DeltaIsOpen(bool open);

    bool isOpen = false;
    float mouseSensitivity = 1;
    std::string devSpectate = "On";
    std::string language = "English";
    std::string voiceControlLanguage = "Auto";
    bool voiceChatNoiseSuppression = true;
    float voiceChatInputVolume = 1;
    bool voiceChatIsPushToTalkEnabled = true;
    float voiceChatInputSensitivity = -30;
    bool voiceChatEchoTest = false;
};

} // namespace Roviraz
