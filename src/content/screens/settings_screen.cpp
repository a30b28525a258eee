/*
 * Builds the pause dialog and the tabbed settings dialog on one screen, both wired to the one
 * `SettingsUi` there. Its `pauseContentsGo` and `contentsGo` hold the two dialogs with their
 * shades, and the buttons swap them. The handlers read these at the click, so either dialog may be
 * built first. Rows come from `AddSettingRow`, apart from the microphone's, and most are handed to
 * `SettingsUi` by the tab that makes them.
 */
#include "ads/native_ads.hpp"
#include "content/screens/controls.hpp"
#include "content/screens/screens.hpp"
#include "content/sounds/mixer_groups.hpp"
#include "engine/widgets/dropdown.hpp"
#include "engine/widgets/slider.hpp"
#include "net/menu/main_menu_singleton.hpp"
#include "platform/lobby/steam_client.hpp"
#include "platform/settings.hpp"
#include "ui/audio_singleton.hpp"
#include "ui/dropdown_setting.hpp"
#include "ui/join_code_text.hpp"
#include "ui/language_manager.hpp"
#include "ui/max_fps_setting.hpp"
#include "ui/settings_ui.hpp"
#include "ui/slider_setting.hpp"
#include "ui/tov_cursor_net_debug.hpp"
#include "voice/input_device_setting.hpp"
#include "voice/input_sensitivity_ui.hpp"

namespace Roviraz {
namespace {

// Shared by sliders and lists, so that the controls of all rows line up.
constexpr float ControlWidth = 380;

// Only lowers the flag and hides nothing itself. Without an instance there is no flag to lower,
// but the click still sounds.
void CloseEscapeMenu() {
    if (TovCursorNetDebug* menu = TovCursorNetDebug::Instance()) menu->escapeMenuOpen = false;
    AudioSingleton::PlayClickSfx();
}

/// The plate that holds one setting, from its label on the left to its reset button on the right.
Picture& AddRowPlate(SceneObject& page) {
    // The voice tab's eight rows fill the dialog, with a margin under the last.
    return AddPlate(page, Style::Inset, 13).Sized(0, 50).Wide().Row(12, {18, 0, 7, 0});
}

/// A label, the control that `addControl` puts in the row, and a reset button. The name is also the preference key.
template <class Setting>
Setting& AddSettingRow(SceneObject& page, std::string name, auto addControl) {
    Picture& row = AddRowPlate(page);
    // Set before the component is added, so that the setting finds its preference key from the
    // start. Renaming a row therefore loses the value that players have saved under the old name.
    row.Object().name = std::move(name);
    Setting& setting = row.Object().Add<Setting>();
    setting.text = AddLabel(row, "", 22).Aligned(Align::Start).Shrinking().Grow();
    // Runs between the label and the reset button, which puts the control between them in the row.
    addControl(setting, row);
    setting.resetButton = AddButton(row, "", "reset", ButtonKind::Plain, 40).control;
    return setting;
}

template <class Setting = SliderSetting>
Setting& AddSliderRow(SceneObject& page, std::string name, int min, int max) {
    // The lambda is called before `AddSettingRow` returns and is not kept.
    return AddSettingRow<Setting>(page, std::move(name), [=](Setting& setting, SceneObject& row) {
        setting.slider = AddSlider(row, float(min), float(max), ControlWidth).control;
        setting.slider->wholeNumbers = true;
    });
}

DropdownSetting& AddChoiceRow(SceneObject& page, std::string name, std::vector<std::string> options) {
    // Capturing by reference is fine here for the same reason: `options` still exists when the
    // lambda moves it into the list.
    return AddSettingRow<DropdownSetting>(page, std::move(name), [&](DropdownSetting& setting, SceneObject& row) {
        setting.dropdown = AddDropdown(row, std::move(options), ControlWidth).control;
    });
}

// Adds the languages after the given options, so "Auto" and "Disabled" come first in the voice
// list and the interface list has languages alone.
std::vector<std::string> WithLanguages(std::vector<std::string> options) {
    for (const auto& locale : LanguageManager::Locales) options.emplace_back(locale.name);
    return options;
}

void FillGeneralTab(SceneObject& page, SettingsUi& settings) {
    // The braces pair a slider with the mixer volume that it governs.
    settings.masterVolume = {AddSliderRow(page, "Master Volume", 0, 200), Mixer::MasterVolume};
    settings.musicVolume = {AddSliderRow(page, "Music Volume", 0, 200), Mixer::MusicVolume};
    settings.explosionsVolume = {AddSliderRow(page, "Explosions Volume", 0, 200), Mixer::ExplosionsVolume};
    settings.mouseSensitivitySetting = AddSliderRow(page, "Mouse Sensitivity", 5, 400);
    // Not handed to `settings`, unlike its neighbours: this row has its own setting type.
    AddSliderRow<MaxFpsSetting>(page, "Max FPS", MaxFpsSetting::MinValue, MaxFpsSetting::MaxValue);
    settings.languageSetting = AddChoiceRow(page, "Language", WithLanguages({}));
    settings.devSpectateSetting = AddChoiceRow(page, "Developer Spectating", {"On", "Off"});
}

/// How loud the microphone is now, beside the threshold that voice activation compares it with.
void AddLevelMeter(SliderSetting& threshold) {
    constexpr float MeterWidth = 120;
    SceneObject& row = threshold.Object();
    const Placed<Slider> meter = AddSlider(row, -80, 0, MeterWidth);
    // Nobody can drag it, and without its handle it does not look as if one could.
    meter.control.interactable = false;
    meter.control.handle->Object().SetActive(false);
    // The meter was added last, after the reset button. Index 1 moves it right behind the label,
    // which gives label, meter, threshold, reset.
    meter.box.Object().SetSiblingIndex(1);
    row.Add<InputSensitivityUi>().activitySlider = meter.control;
}

/// A label naming the microphone in use, the list to choose another from, and a reset to the first one.
void AddMicrophoneRow(SceneObject& page, SettingsUi& settings) {
    // Laid out by hand in the same order as `AddSettingRow`: label, list, reset. The list starts
    // empty, as the devices are not known here.
    Picture& row = AddRowPlate(page);
    row.Object().name = "Microphone";
    auto& picker = row.Object().Add<InputDeviceSetting>();
    picker.text = AddLabel(row, "", 22).Aligned(Align::Start).Shrinking().Grow();
    picker.dropdown = AddDropdown(row, {}, ControlWidth).control;
    picker.resetButton = AddButton(row, "", "reset", ButtonKind::Plain, 40).control;
    picker.nominalTextColor = Style::Lettering;
    picker.missingTextColor = Style::Danger;
    picker.nominalColor = Style::Lettering;
    picker.disconnectedColor = Style::Muted;
    picker.missingColor = Style::Danger;
    settings.voiceChatInputDeviceSetting = picker;
}

// Eight rows of 50 with gaps of 7 come to 449 in height, which is what the dialog has room for.
// Another row would need a taller dialog or lower rows.
void FillVoiceTab(SceneObject& page, SettingsUi& settings) {
    AddMicrophoneRow(page, settings);
    settings.voiceChatOutputVolume = {AddSliderRow(page, "Voice Chat Volume", 0, 300), Mixer::VoiceChatVolume};
    settings.voiceChatInputVolumeSetting = AddSliderRow(page, "Microphone Volume", 0, 300);
    settings.voiceChatModeSetting = AddChoiceRow(page, "Voice Chat Mode", {"Push-To-Talk", "Voice Activation"});

    SliderSetting& threshold = AddSliderRow(page, "Input Sensitivity", -80, 0);
    // Given after the row is made, and lies inside its range of -80 to 0.
    threshold.defaultValue = -30;
    threshold.units = " dB";
    settings.voiceChatInputSensitivitySetting = threshold;
    AddLevelMeter(threshold);

    settings.voiceChatNoiseSuppressionSetting = AddChoiceRow(page, "Noise Suppression", {"Active", "Off"});
    settings.voiceChatEchoTestSetting = AddChoiceRow(page, "Echo Test", {"Off", "On"});
    // Saving is turned off before the value is set, so forcing "Off" writes no preference. The
    // test thus starts off each time, and nobody comes back to hearing their own voice.
    settings.voiceChatEchoTestSetting->isSavingDisabled = true;
    settings.voiceChatEchoTestSetting->SetValue("Off");
    settings.voiceControlLanguageSetting =
        AddChoiceRow(page, "Voice Command Language", WithLanguages({"Auto", "Disabled"}));
}

// Explanation only: there is no list of banned players here and nothing to wire up.
void FillBansTab(SceneObject& page) {
    Picture& card = AddPlate(page, Style::Inset).Wide().Grow().Column(18, {120, 0}, Align::Center, Align::Center);
    AddIcon(card, "ban", 84, Style::Danger);
    AddLabel(card, "The host can kick or ban anyone from the list of players.", 26).Translated().Wrapping().Wide();
    AddLabel(card, "A banned player cannot come back until the host restarts the game.", 22, Style::Muted)
        .Translated()
        .Wrapping()
        .Wide();
}

void AddSettingsDialog(SceneObject& screen, SettingsUi& settings) {
    Picture& dialog = AddDialog(screen, "Settings", "gear", {1120, 640});
    settings.contentsGo = dialog.Object().Parent();
    AddCloseButton(dialog).onClick.Subscribe(&settings, [&settings] {
        // With a main menu in the world, closing the settings closes the escape menu outright.
        // Otherwise the player goes back to the pause dialog that the settings were opened from.
        if (MainMenuSingleton::Instance()) return CloseEscapeMenu();
        settings.contentsGo->SetActive(false);
        settings.pauseContentsGo->SetActive(true);
        AudioSingleton::PlayClickSfx();
    });

    WidgetGroup& strip = AddGroup(dialog, "Tabs").Wide().Row(8);
    // Puts the button in the strip and the page in the dialog, and returns the page to be filled.
    // The page's name is made from `caption` before the button takes the string over; the other
    // way round it would be made from a moved-out string.
    const auto addTab = [&](SettingsUiTab tab, std::string caption, std::string_view icon) -> SceneObject& {
        SceneObject& page = AddGroup(dialog, caption + " tab").Wide().Grow().Column(7);
        const auto button = AddButton(strip, std::move(caption), icon, ButtonKind::Tab, 48).Grow();
        // `tab` is copied, since the handler outlives this call.
        button.OnClick(&settings, [&settings, tab] {
            settings.ShowTab(tab);
            AudioSingleton::PlayClickSfx();
        });
        // The enum's value is the index, so `tabs` must have a slot for each tab.
        settings.tabs[static_cast<size_t>(tab)] = {page, button.control};
        return page;
    };
    FillGeneralTab(addTab(SettingsUiTab::General, "General", "gear"), settings);
    FillVoiceTab(addTab(SettingsUiTab::VoiceChat, "Voice Chat", "microphone"), settings);
    SceneObject& players = addTab(SettingsUiTab::Players, "Players", "people");
    // The page is both owner and column. No `contents` are set, unlike on the scoreboard, because
    // the tab itself is shown and hidden.
    AddPlayerTable(players, players);
    FillBansTab(addTab(SettingsUiTab::Bans, "Bans", "ban"));
}

void AddCopyButton(SceneObject& dialog, SettingsUi& settings) {
    constexpr float SecondsToSaySo = 1.5f;
    const auto button = AddButton(dialog, "Copy join code", "copy").Wide().OnClick(&settings, &SettingsUi::CopyCode);
    // Takes the first text inside the button, its caption, and needs there to be one.
    Text& caption = *button.box.Object().GetInChildren<Text>();
    // Waits for the event and not for the click. The usual caption is copied now, while it is
    // certain to be the usual one: read at a second copy, it could already say "Copied!" and would
    // then stay so for good.
    settings.OnCodeCopied.Subscribe(&caption, [&caption, usual = caption.text] {
        caption.text = "Copied!";
        // Drops the restore still waiting from an earlier copy. With copies at 0 and 1 second the
        // caption returns at 2.5, where the first timer would have cut it short at 1.5.
        caption.CancelDelayedCalls();
        caption.After(SecondsToSaySo, [&caption, usual] { caption.text = usual; });
    });
    AddLabel(dialog, "", 24, Style::Accent).Bold().Shrinking().Wide().Object().Add<JoinCodeText>();
}

void AddPauseDialog(SceneObject& screen, SettingsUi& settings) {
    Picture& dialog = AddDialog(screen, "Pause", "pause", {420, 0});
    settings.pauseContentsGo = dialog.Object().Parent();
    // The pause screen on the phone offers the native ad slot beside it.
    if (screen.GetWorld().Service<Settings>().phone) settings.pauseContentsGo->Add<NativeAdsController>();
    AddButton(dialog, "Resume", "play", ButtonKind::Primary).Wide().OnClick(&settings, CloseEscapeMenu);
    AddButton(dialog, "Settings", "gear").Wide().OnClick(&settings, [&settings] {
        // Hides one dialog and shows the other, the reverse of what the settings' close button
        // does.
        settings.pauseContentsGo->SetActive(false);
        settings.contentsGo->SetActive(true);
        AudioSingleton::PlayClickSfx();
    });
    AddCopyButton(dialog, settings);
    // Without an overlay to list them in, friends come in through the join code alone.
    if (SteamClient::Current().IsOverlayEnabled())
        AddButton(dialog, "Friends", "people").Wide().OnClick(&settings, &SettingsUi::Friends);
    // The button's box is kept, so that `SettingsUi` can reach the button as a whole.
    settings.hostEndGameButton =
        AddButton(dialog, "End match", "flag").Wide().OnClick(&settings, &SettingsUi::HostEndGameEarly).box;
    AddButton(dialog, "Disconnect", "exit", ButtonKind::Danger).Wide().OnClick(&settings, &SettingsUi::Disconnect);
}

} // namespace

// `SettingsUi` sits on the screen and not inside either dialog, so it stays active while both are
// hidden. It is added first, because both builders write into it.
void AddSettingsAndPause(SceneObject& screen) {
    SettingsUi& settings = screen.Add<SettingsUi>();
    AddPauseDialog(screen, settings);
    AddSettingsDialog(screen, settings);
}

} // namespace Roviraz
