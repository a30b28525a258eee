/*
 * Works the settings and pause menus as a player would and checks the services behind them: mixer,
 * frame cap, language, cursor and match state. Settings are tested across restarts by opening the
 * same preferences folder in one party after another. The pause menu tests run a host and a guest,
 * because what the menu offers depends on who opens it and whether a match is running.
 */
#include "ui/settings_ui.hpp"

#include "content/sounds/mixer_groups.hpp"
#include "engine/input/input.hpp"
#include "engine/render/render_scene.hpp"
#include "engine/widgets/localisation.hpp"
#include "engine/widgets/slider.hpp"
#include "engine/widgets/text.hpp"
#include "match/game_manager.hpp"
#include "platform/desktop.hpp"
#include "platform/preferences.hpp"
#include "support/interface.hpp"
#include "support/play.hpp"
#include "support/temporary_folder.hpp"
#include "ui/dropdown_setting.hpp"
#include "ui/max_fps_setting.hpp"
#include "ui/slider_setting.hpp"

#include <gtest/gtest.h>

namespace Roviraz {
namespace {

// Wraps a function of the world alone into the form that a party asks for, which also passes the
// peer's index.
PartyOptions Alone(std::function<void(World&)> prepare) {
    return {.guests = 0, .prepare = [prepare](World& world, int) { prepare(world); }};
}

void Press(Party& party, Peer& peer, std::initializer_list<std::string_view> texts) {
    for (const std::string_view text : texts) {
        Click(peer.GetWorld(), text);
        // Each press may open what holds the next text, as the list with "Deutsch" opens from
        // "English", so the screen gets two frames in between.
        party.StepFrames(2);
    }
}

TEST(Settings, EachTakesEffectAtOnceAndSurvivesARestart) {
    // Declared before the parties, so that the folder outlives both of them.
    const TemporaryFolder folder;
    const PartyOptions options = Alone([&](World& world) { world.Service<Preferences>().Open(folder.path); });
    // Run once right after the changes and once after the restart, so both are held to the same
    // values.
    const auto expectChosen = [](Peer& peer) {
        EXPECT_EQ(peer.Service<AudioMixer>().GetFloat(Mixer::MasterVolume), -80);
        // The slider's 300 means three times as loud: 20 * log10(3) = 9.54 dB. The master slider
        // at 0 gives the mixer's -80 dB.
        EXPECT_NEAR(*peer.Service<AudioMixer>().GetFloat(Mixer::VoiceChatVolume), 9.54f, 0.01f);
        EXPECT_EQ(peer.Find<SettingsUi>().MouseSensitivity(), 0.5f);
        EXPECT_FALSE(peer.Find<SettingsUi>().VoiceChatIsPushToTalkEnabled());
        EXPECT_EQ(peer.Service<RenderScene>().frameCap, 60);
        EXPECT_EQ(peer.Service<Localisation>().Translate("Settings"), "Einstellungen");
    };
    {
        // In a block of its own, so that the first party is gone before the second opens the
        // folder.
        Party party(options);
        Peer& host = party.Host();
        HoldFor(party, host, Actions::Pause);
        Press(party, host, {"Settings", "English", "Deutsch"});
        SettingsUi& settings = host.Find<SettingsUi>();
        settings.masterVolume.setting->slider->SetValue(0);
        // The fraction is dropped: 50.4 becomes 50, which is a sensitivity of 0.5.
        settings.mouseSensitivitySetting->slider->SetValue(50.4f);
        host.Find<MaxFpsSetting>().slider->SetValue(4);
        Press(party, host, {"Voice Chat", "Push-To-Talk", "Voice Activation", "Off", "On"});
        settings.voiceChatOutputVolume.setting->slider->SetValue(300);
        expectChosen(host);
        EXPECT_TRUE(FindText(host.GetWorld(), "Eingangsempfindlichkeit: -30 dB"));
        EXPECT_TRUE(settings.VoiceChatEchoTest());
    }
    Party restarted(options);
    expectChosen(restarted.Host());
    // The echo test was on before the restart and is the one choice here that must not be kept.
    EXPECT_FALSE(restarted.Host().Find<SettingsUi>().VoiceChatEchoTest());
}

TEST(Settings, StoredNonsenseIsBroughtBackIntoRange) {
    // Stored before the interface reads it. 99999 is held at a sensitivity of 4, 17 falls back to
    // no limit, and an unknown language to English.
    Party party(Alone([](World& world) {
        Preferences& stored = world.Service<Preferences>();
        stored.SetInt("Mouse Sensitivity", 99999);
        stored.SetInt("Max FPS", 17);
        // Marks the first run as past, so that the stored language is looked up and not the
        // device's.
        stored.SetInt("IsLanguageManagerInit", 1);
        stored.SetString("Language", "Klingon");
    }));
    Peer& host = party.Host();
    EXPECT_EQ(host.Find<SettingsUi>().MouseSensitivity(), 4);
    EXPECT_EQ(host.Find<MaxFpsSetting>().text->text, "Max FPS: ∞");
    EXPECT_EQ(host.Service<Localisation>().Selected()->code, "en");
}

TEST(Settings, OnlyTheFirstRunFollowsTheDevicesLanguage) {
    const TemporaryFolder french, italian;
    // Each call is one launch on a device, whose folder carries the choice to the next launch.
    const auto languageOn = [](const TemporaryFolder& device, const char* locale) {
        Party party(Alone([&](World& world) {
            world.Service<Preferences>().Open(device.path);
            world.Service<Localisation>().deviceLocale = locale;
        }));
        Peer& host = party.Host();
        return fmt::format("{} {}", host.Find<SettingsUi>().Language(), host.Service<Localisation>().Selected()->code);
    };
    EXPECT_EQ(languageOn(french, "fr"), "Français fr");
    // The second launch in the same folder: the device now says Russian, but the French chosen at
    // first stays.
    EXPECT_EQ(languageOn(french, "ru"), "Français fr");
    // Italian is not offered, so a first run there gets English.
    EXPECT_EQ(languageOn(italian, "it"), "English en");
}

TEST(PauseMenu, FreesTheCursorAndStopsThePlayerUntilTheyResume) {
    Party party;
    Peer& guest = party.Guest();
    party.Step(1);
    const auto metresWalked = [&] {
        const Vec3 from = guest.Player().Position();
        guest.Hold(Actions::Move, {0, 1});
        party.Step(0.5);
        return Distance(from, guest.Player().Position());
    };
    HoldFor(party, guest, Actions::Pause);
    EXPECT_FALSE(guest.Service<Input>().IsCursorCaptured());
    // The same key is held as after resuming, so the difference comes from the menu alone.
    EXPECT_LT(metresWalked(), 0.01f);

    Press(party, guest, {"Resume"});
    EXPECT_TRUE(guest.Service<Input>().IsCursorCaptured());
    EXPECT_GT(metresWalked(), 1);
}

TEST(PauseMenu, OnlyTheHostEndsARunningMatchAndAnyoneCanLeave) {
    Party party;
    Peer &host = party.Host(), &guest = party.Guest();
    // The menus are opened before the match starts, so the host's "End match" has to appear in a
    // menu that is already open.
    for (Peer& peer : party.Everyone()) HoldFor(party, peer, Actions::Pause);
    EXPECT_FALSE(FindText(host.GetWorld(), "End match"));
    StartMatch(party);
    EXPECT_FALSE(FindText(guest.GetWorld(), "End match"));

    Press(party, host, {"End match"});
    // Read on the guest, to show that the end of the match reaches the others.
    EXPECT_TRUE(party.StepUntil([&] { return !guest.Find<GameManager>().gameStarted; }));
    Press(party, guest, {"Disconnect"});
    EXPECT_FALSE(guest.HasPlayer());
    EXPECT_TRUE(host.HasPlayer());
}

TEST(WebLinks, OnlyWebAddressesOpen) {
    EXPECT_TRUE(Desktop::IsWebAddress("https://example.org/a?b=c"));
    // A file address, an option and a path are all refused, and one leading space is enough to
    // refuse a web address too.
    for (const char* url : {"", "file:///etc/passwd", "--help", "/bin/sh", " https://example.org"})
        EXPECT_FALSE(Desktop::IsWebAddress(url)) << url;
}

} // namespace
} // namespace Roviraz
