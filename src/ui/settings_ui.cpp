/*
 * Mirrors the controls' values in fields and raises an event when one of them changes. Follow
 * loads a control and ties it to a handler, which usually goes through Change, where updates that
 * alter nothing end. The open state takes the same path, from SetIsOpen through its event to
 * DeltaIsOpen, which picks the contents to show. A repeating timer saves the preferences while the
 * screen is enabled.
 */
#include "ui/settings_ui.hpp"

#include "ads/ads_manager.hpp"
#include "engine/audio/audio_mixer.hpp"
#include "engine/input/input.hpp"
#include "engine/widgets/button.hpp"
#include "engine/widgets/widget_screen.hpp"
#include "helpers/tov_audio.hpp"
#include "match/game_manager.hpp"
#include "net/lobbies/steam_create_lobby_for_server.hpp"
#include "net/lobbies/steam_join_friends_through_overlay.hpp"
#include "net/menu/main_menu_singleton.hpp"
#include "platform/lobby/steam_client.hpp"
#include "platform/preferences.hpp"
#include "replication/network_manager.hpp"
#include "replication/transport.hpp"
#include "ui/audio_singleton.hpp"
#include "ui/dropdown_setting.hpp"
#include "ui/slider_setting.hpp"
#include "ui/tov_cursor_net_debug.hpp"

namespace Roviraz {
namespace {

constexpr float LoudestVolume = 2;
constexpr float LoudestVoiceVolume = 3;
constexpr double SecondsToFirstSave = 1;
constexpr double SecondsBetweenSaves = 10;

template <class T>
void Change(T& value, const T& newValue, const Event<T>& changed) {
    // SetIsOpen comes on every frame, so without this test its listeners would run on every frame
    // too.
    if (value == newValue) return;
    value = newValue;
    changed(value);
}

void Change(float& value, float newValue, const Event<float>& changed) {
    // Differences of up to 0.001 count as no change. The explicit template argument picks the
    // general version; a plain call would choose this overload again.
    if (std::abs(value - newValue) > 0.001f) Change<float>(value, newValue, changed);
}

/// Loads a control, and calls `apply` with its value now and after each change.
template <class Control>
void Follow(SettingsUi& screen, const Ref<Control>& control, auto apply) {
    // Without its control, a setting keeps the default of its field.
    if (!control) return;
    // Loading comes first so that Value gives the stored choice even if the control has not been
    // created yet.
    control->Init();
    control->OnValueChanged.Subscribe(&screen, apply);
    // The value was loaded before the subscription, so the handler is called directly for it.
    apply(control->Value());
}

bool HostsRunningMatch() {
    return GameManager::IsMatchRunning() && Network::IsServerActive() && Network::IsListening();
}

} // namespace

uint64_t SettingsUi::JoinCode() {
    if (SteamClient::Current().IsInitialized()) {
        const auto* hosted = SteamCreateLobbyForServer::Instance();
        const auto* joined = SteamJoinFriendsThroughOverlay::Instance();
        // The server gives the lobby it hosts, anyone else the one they joined; if either helper
        // is missing there is no code.
        return !hosted || !joined ? 0 : Network::IsServerActive() ? hosted->LobbyId() : joined->LobbyId();
    }
    const NetworkManager* manager = NetworkManager::Instance();
    return manager && manager->transport ? manager->transport->Port().value_or(0) : 0;
}

void SettingsUi::OnCreate() {
    OnIsOpenChanged.Subscribe(this, &SettingsUi::DeltaIsOpen);
    // The event is raised only on a change, so the starting state is applied by hand.
    DeltaIsOpen(isOpen);
    FollowControls();
    // Controls that FollowControls has loaded ignore this second call; it is for the remaining
    // ones, those on inactive pages included.
    for (IInitableSetting* setting : Object().GetAllInChildren<IInitableSetting>(Inactive::Include)) setting->Init();
    ShowTab(SettingsUiTab::General);
}

void SettingsUi::OnEnable() {
    SceneSingleton::OnEnable();
    // Without this, enabling the screen again could leave two save timers running.
    CancelDelayedCalls();
    Every(SecondsToFirstSave, SecondsBetweenSaves, [this] { Save(); });
}

void SettingsUi::OnUpdate() {
    SetShown(hostEndGameButton, HostsRunningMatch());
}

void SettingsUi::FollowVolume(const Volume& volume, float loudest) {
    // The handler keeps a reference to the volume, which must therefore live as long as the
    // subscription: pass a member, not a temporary. A slider at 50 gives 0.5.
    Follow(*this, volume.setting, [&volume, loudest](int percent) {
        TovAudio::SetMixerGroupVolumeParameter(PerWorld<AudioMixer>(), volume.parameter, percent / 100.f, loudest);
    });
}

void SettingsUi::FollowControls() {
    for (const Volume* volume : {&masterVolume, &musicVolume, &explosionsVolume}) FollowVolume(*volume, LoudestVolume);
    FollowVolume(voiceChatOutputVolume, LoudestVoiceVolume);

    using Choice = const std::string&;
    Follow(*this, devSpectateSetting, [this](Choice choice) { Change(devSpectate, choice, OnDevSpectateChanged); });
    Follow(*this, languageSetting, [this](Choice choice) { Change(language, choice, OnLanguageChanged); });
    Follow(*this, voiceControlLanguageSetting,
           [this](Choice choice) { Change(voiceControlLanguage, choice, OnVoiceControlLanguageChanged); });
    Follow(*this, mouseSensitivitySetting,
           [this](int percent) { Change(mouseSensitivity, percent / 100.f, OnMouseSensitivityChanged); });
    Follow(*this, voiceChatNoiseSuppressionSetting, [this](Choice choice) {
        // Compared with the option's literal text, so any other choice means off, and renaming the
        // option means changing this line as well.
        Change(voiceChatNoiseSuppression, choice == "Active", OnVoiceChatNoiseSuppressionChanged);
    });
    Follow(*this, voiceChatInputVolumeSetting,
           [this](int percent) { Change(voiceChatInputVolume, percent / 100.f, OnVoiceChatInputVolumeChanged); });
    Follow(*this, voiceChatModeSetting, [this](Choice choice) {
        Change(voiceChatIsPushToTalkEnabled, choice == "Push-To-Talk", OnVoiceChatIsPushToTalkEnabledChanged);
        if (voiceChatInputSensitivitySetting)
            voiceChatInputSensitivitySetting->Object().SetActive(!voiceChatIsPushToTalkEnabled);
    });
    Follow(*this, voiceChatInputSensitivitySetting, [this](int decibels) {
        Change(voiceChatInputSensitivity, float(decibels), OnVoiceChatInputSensitivityChanged);
    });
    Follow(*this, voiceChatEchoTestSetting,
           [this](Choice choice) { Change(voiceChatEchoTest, choice == "On", OnVoiceChatEchoTestChanged); });
}

void SettingsUi::SetIsOpen(bool open) {
    Change(isOpen, open, OnIsOpenChanged);
}

void SettingsUi::DeltaIsOpen(bool open) {
    SetShown(contentsGo, open && MainMenuSingleton::Instance());
    // SetIsOpen gets here only when the state changes, so holding the screen open asks for one ad
    // and not one per frame.
    if (open && !MainMenuSingleton::Instance()) AdsManager::Interstitial_Ad();
    SetShown(pauseContentsGo, open && !MainMenuSingleton::Instance());
    // Closing also clears the selection, so that no hidden widget keeps it.
    if (!open) PerWorld<WidgetScreen>().Select(nullptr);
}

void SettingsUi::ShowTab(SettingsUiTab tab) {
    for (size_t index = 0; index < tabs.size(); ++index) {
        const bool isShown = index == static_cast<size_t>(tab);
        SetShown(tabs[index].page, isShown);
        // The button of the page on show cannot be pressed until another tab is chosen.
        if (tabs[index].button) tabs[index].button->interactable = !isShown;
    }
}

void SettingsUi::HostEndGameEarly() {
    // Tested again because the button is shown or hidden only once per update, and the match may
    // have ended since.
    if (!HostsRunningMatch()) return;
    GameManager::Instance()->ServerEndGameNoWinners();
    AudioSingleton::PlayClickSfx();
}

void SettingsUi::Disconnect() {
    // On the main menu there is no session to leave, so the call only closes the screen's menu
    // flag and clicks.
    if (NetworkManager::Instance() && !MainMenuSingleton::Instance()) NetworkManager::Instance()->StopHost();
    // TovCursorNetDebug sets the open state on every frame, so its own flag is cleared here rather
    // than isOpen, which it could overwrite.
    if (TovCursorNetDebug* menu = TovCursorNetDebug::Instance()) menu->escapeMenuOpen = false;
    AudioSingleton::PlayClickSfx();
}

void SettingsUi::CopyCode() {
    const uint64_t code = JoinCode();
    // With no session the clipboard keeps its contents, and neither the sound nor the event
    // follows.
    if (code == 0) return;
    Input::Current().SetClipboard(std::to_string(code));
    AudioSingleton::PlayClickSfx();
    OnCodeCopied();
}

void SettingsUi::Friends() {
    // Without Steam there is no overlay to open, so the press passes silently.
    if (!SteamClient::Current().IsInitialized()) return;
    SteamClient::Current().ActivateGameOverlay("friends");
    AudioSingleton::PlayClickSfx();
}

void SettingsUi::Save() {
    PerWorld<Preferences>().Save();
}

} // namespace Roviraz
