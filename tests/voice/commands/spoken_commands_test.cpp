#include <gtest/gtest.h>

#include <random>
#include <thread>

#include "content/levels/terminal_plan.hpp"
#include "content/text/voice_commands.hpp"
#include "engine/core/time.hpp"
#include "engine/widgets/text.hpp"
#include "match/game_manager.hpp"
#include "match/player_mode_manager.hpp"
#include "npc/dog/dog_cage_manager.hpp"
#include "npc/dog/fass_police_dog_state.hpp"
#include "npc/dog/police_dog.hpp"
#include "npc/dog/police_dog_ai.hpp"
#include "npc/dog/police_dog_interactable.hpp"
#include "npc/dog/police_dog_states.hpp"
#include "npc/npc_ai_controller.hpp"
#include "npc/npc_manager.hpp"
#include "platform/settings.hpp"
#include "player/interaction/player_interactor.hpp"
#include "support/play.hpp"
#include "support/speech.hpp"
#include "support/temporary_folder.hpp"
#include "support/voices.hpp"
#include "ui/dropdown_setting.hpp"
#include "ui/settings_ui.hpp"
#include "voice/commands/player_voice_control_manager.hpp"
#include "voice/commands/smuggler_voice_command_text.hpp"
#include "voice/commands/voice_controlled_indicator.hpp"
#include "voice/commands/vosk_vc_input_filter.hpp"
#include "voice/push_to_talk_vc_input_filter.hpp"

namespace Roviraz {
namespace {

using enum VoskCommandType;

/// A voice for `FedMicrophones` that says the words once, from `start` seconds on the world's clock.
std::function<float(double)> Saying(const std::string& words, double start, float loudness = 1,
                                    const std::string& voice = "slt") {
    auto speech = std::make_shared<std::vector<int16_t>>(WithSilence(Spoken(words, voice), 0.2));
    return [speech, start, loudness](double seconds) {
        const double at = (seconds - start) * 16000;
        if (at < 0 || at >= double(speech->size())) return 0.f;
        return loudness * float((*speech)[size_t(at)]) / 32768.f;
    };
}

/// The host is a smuggler and the guest an officer beside a traveller; a second traveller stands out of earshot.
class SpokenCommands : public testing::Test {
protected:
    /// With `keyHeldFirst`, the officer holds the push-to-talk key from before the match begins.
    explicit SpokenCommands(bool keyHeldFirst = false) {
        for (Peer& peer : party.Everyone()) peer.Find<SettingsUi>().voiceChatNoiseSuppressionSetting->SetValue("Off");
        if (keyHeldFirst) guest.Press(Actions::PushToTalk);
        StartMatch(party);
        host.View<PlayerModeManager>(host).ServerSetIsAgent(false);
        MakeOfficer(party, guest);
        PlaceAt(party, guest, QuietSpot);
        PlaceAt(party, host, QuietSpot + Vec3(3, 0, 0));
        near = Spawn(QuietSpot + Vec3(0, 0, 3));
        far = Spawn(QuietSpot + Vec3(0, 0, 30));
        party.Step(0.5);
    }

    uint32_t Spawn(Vec3 where) {
        host.GetWorld();
        NpcManager& manager = host.Find<NpcManager>();
        manager.maxConcurrentNpcs = 100;
        NpcAiController* npc = manager.ServerSpawnNpc({where}, false);
        npc->voiceCommandObeyChanceRange = {1, 1};
        npc->randomlySprintChance = 0;
        return npc->NetId();
    }

    VoiceControlledIndicator& MarkerOf(Peer& peer, uint32_t npc) {
        for (NpcAiController* copy : peer.GetWorld().FindAll<NpcAiController>(Inactive::Include))
            if (copy->NetId() == npc) return *copy->GetVoiceControlledIndicator();
        throw std::runtime_error("no such traveller");
    }

    /// One frame, and then the wait for the speaker's recognisers to have heard all that it gave them, as they would
    /// on a machine fast enough to keep up: what is said is heard in the frames that follow it however slow the
    /// recogniser's thread is.
    void StepHeard(Peer& speaker) {
        party.StepFrames(1);
        const PlayerVoiceControlManager& voice = speaker.View<PlayerVoiceControlManager>(speaker);
        const auto caughtUp = [](const VoskVcInputFilter* listener) { return !listener || listener->IsCaughtUp(); };
        const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(60);
        while (!caughtUp(voice.vosk.Get()) || !caughtUp(voice.dogVosk.Get())) {
            if (std::chrono::steady_clock::now() > giveUp) throw std::runtime_error("a recogniser stopped hearing");
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    }

    /// Has the officer (or another) say it with the key held, and steps until it has been heard and shown, or some
    /// time after.
    bool Say(const std::string& words, float loudness, const std::function<bool()>& shown, Peer* speaker = nullptr,
             const std::string& voice = "slt") {
        Peer& peer = speaker ? *speaker : guest;
        peer.GetWorld();
        microphones[&peer == &host ? 0 : 1].voice = Saying(words, Time::UnscaledNow() + 0.1, loudness, voice);
        peer.Press(Actions::PushToTalk);
        bool happened = shown();
        for (int frame = 0; frame < 8 * 30 && !happened; ++frame) {
            StepHeard(peer);
            happened = shown();
        }
        peer.Release(Actions::PushToTalk);
        return happened || party.StepUntil(shown, 1);
    }

    std::array<FedMicrophones, 2> microphones;
    Party party{{.frameSeconds = 1 / 30.f,
                 .prepare = [this](World& world, int index) { microphones[size_t(index)].Install(world); }}};
    Peer& host = party.Host();
    Peer& guest = party.Guest();
    uint32_t near = 0, far = 0;
};

TEST_F(SpokenCommands, AnOfficerWhoSaysWaitLoudlyMarksTheTravellerAndTheSmugglerNearby) {
    SmugglerVoiceCommandText& screen = host.Find<SmugglerVoiceCommandText>();
    std::string seen;
    ASSERT_TRUE(Say("wait", 1, [&] {
        if (!screen.text->text.empty()) seen = screen.text->text;
        return MarkerOf(guest, near).IsIndicatorVisible() && !seen.empty();
    }));
    EXPECT_EQ(seen, "WAIT!");
    EXPECT_TRUE(MarkerOf(host, near).IsIndicatorVisible());
    EXPECT_TRUE(guest.View<VoiceControlledIndicator>(host).IsIndicatorVisible());
    EXPECT_FALSE(MarkerOf(guest, far).IsIndicatorVisible());
    EXPECT_FALSE(host.View<VoiceControlledIndicator>(guest).IsIndicatorVisible()) << "officers are never told";
}

class SpokenCommandsWithTheKeyHeld : public SpokenCommands {
protected:
    SpokenCommandsWithTheKeyHeld() : SpokenCommands(true) {}
};

TEST_F(SpokenCommandsWithTheKeyHeld, AnOfficerWhoHeldTheKeySinceBeforeTheMatchIsHeardAtOnce) {
    // Twenty seconds of silence with the key held, as a player waits for the first traveller to come by; the
    // travellers walk meanwhile, so the command is looked for where it is issued.
    for (int frame = 0; frame < 20 * 30; ++frame) StepHeard(guest);
    EXPECT_TRUE(Say("wait", 1, [&] { return guest.Logged("Issuing voice command: Wait"); }));
}

TEST_F(SpokenCommands, QuietSpeechAndOrdinaryTalkCommandNothing) {
    EXPECT_FALSE(Say("wait", 0.05f, [&] { return MarkerOf(guest, near).IsIndicatorVisible(); }));
    EXPECT_TRUE(guest.Logged("Voice command too quiet"));
    EXPECT_FALSE(Say("where is the gate for my plane", 1, [&] { return MarkerOf(guest, near).IsIndicatorVisible(); }));
}

// A loaded machine gives the command seconds after it was said, when the voice has long fallen quiet: it carries as
// far as it was said loud all the same. The listener rests meanwhile, so that what it heard waits for it.
TEST_F(SpokenCommands, ALoudCommandHeardLateCarriesAsFarAsItWasSaid) {
    PlaceAt(party, host, QuietSpot + Vec3(0, 0, 12));
    party.Step(0.5);
    PlayerVoiceControlManager& voice = guest.View<PlayerVoiceControlManager>(guest);
    microphones[1].voice = Saying("wait", Time::UnscaledNow() + 0.1);
    guest.Press(Actions::PushToTalk);
    voice.vosk->SetResting(true);
    for (int frame = 0; frame < 2 * 30; ++frame) StepHeard(guest);
    guest.Release(Actions::PushToTalk);
    for (int frame = 0; frame < 5 * 30; ++frame) StepHeard(guest);
    ASSERT_LT(voice.Ptt()->AccurateDecibelLevel(), PlayerVoiceControlManager::MinDecibelLevelToIssueCommand);
    ASSERT_FALSE(guest.Logged("Issuing voice command"));

    voice.vosk->SetResting(false);
    EXPECT_TRUE(party.StepUntil([&] { return guest.View<VoiceControlledIndicator>(host).IsIndicatorVisible(); }, 1))
        << "a smuggler 12 m away, beyond a quiet voice's reach";
    EXPECT_FALSE(guest.Logged("Voice command too quiet"));
}

// The voice's level holds its peak for 2 s: read when the result came, a quiet word said after a loud one borrowed
// its loudness.
TEST_F(SpokenCommands, AQuietCommandSaidASecondAfterALoudOneIsTooQuiet) {
    const double start = Time::UnscaledNow() + 0.1;
    const auto loud = Saying("dance", start);
    const auto quiet = Saying("wait", start + double(WithSilence(Spoken("dance"), 0.2).size()) / 16000 + 0.6, 0.05f);
    microphones[1].voice = [loud, quiet](double seconds) { return loud(seconds) + quiet(seconds); };
    guest.Press(Actions::PushToTalk);
    const auto heardBoth = [&] { return guest.Logged("Issuing voice command: Dance") && guest.Logged("too quiet"); };
    for (int frame = 0; frame < 6 * 30 && !heardBoth(); ++frame) StepHeard(guest);
    guest.Release(Actions::PushToTalk);
    EXPECT_TRUE(guest.Logged("Issuing voice command: Dance"));
    EXPECT_TRUE(guest.Logged("Voice command too quiet"));
    EXPECT_FALSE(guest.Logged("Issuing voice command: Wait"));
}

TEST_F(SpokenCommands, TheHostChecksWhoSpokeWhereTheyStandHowFarAndWhatTheySaid) {
    host.GetWorld();
    PlayerVoiceControlManager& officer = host.View<PlayerVoiceControlManager>(guest);
    PlayerVoiceControlManager& smuggler = host.View<PlayerVoiceControlManager>(host);
    Connection& sender = *officer.Owner();
    const std::vector<std::string> wait = TranslationsOf(GeneralVoiceCommands().front(), 6);
    const auto shown = [&](uint32_t npc) {
        party.StepFrames(3);
        host.GetWorld();
        const bool visible = MarkerOf(host, npc).IsIndicatorVisible();
        MarkerOf(host, npc).SetAllModelsActive(false);
        return visible;
    };

    smuggler.ServerVoiceCommand(*smuggler.Owner(), QuietSpot, Wait, wait, 25);
    EXPECT_FALSE(shown(near)) << "a smuggler gives no orders";
    officer.ServerVoiceCommand(sender, QuietSpot, Wait, {"<b>obey</b>", "", "", "", "", ""}, 25);
    EXPECT_FALSE(shown(near)) << "phrases that no row says";
    officer.ServerVoiceCommand(sender, QuietSpot, Wait, wait, 1000);
    EXPECT_FALSE(shown(far)) << "a reach beyond any voice's";
    officer.ServerVoiceCommand(sender, QuietSpot + Vec3(0, 0, 30), Wait, wait, 5);
    EXPECT_TRUE(shown(near)) << "the host's own copy of where the officer stands";
    EXPECT_FALSE(shown(far));
    officer.ServerDogVoiceCommand(sender, QuietSpot, VoskCommandType(99), {}, 5000);
    party.StepFrames(2);
}

TEST_F(SpokenCommands, ASmugglerWhoShoutsCupcakeSetsTheUntamedDogOnThemselves) {
    host.GetWorld();
    PoliceDog& dog = *host.Find<DogCageManager>().ServerSpawnedDog();
    PlaceAt(party, host, dog.Object().Position() + Vec3(0, 0, 6));
    const auto attack = [&] { return dog.ai->CurrentStateAs<FassPoliceDogState>(); };
    ASSERT_TRUE(Say(
        "cupcake", 1, [&] { return attack() != nullptr; }, &host));
    host.GetWorld();
    EXPECT_EQ(attack()->TargetPlayer(), host.View<PlayerVoiceControlManager>(host).ragdollManager.Get());
    EXPECT_TRUE(attack()->ShouldAttackWiener);
    EXPECT_EQ(host.Find<GameManager>().ServerTotalCupcakeCommands, 1);
}

TEST_F(SpokenCommands, TheCommandLanguageFollowsTheSettingAtOnce) {
    guest.GetWorld();
    VoskVcInputFilter& listener = *guest.View<PlayerVoiceControlManager>(guest).vosk;
    DropdownSetting& setting = *guest.Find<SettingsUi>().voiceControlLanguageSetting;
    const std::pair<const char*, int> cases[]{{"Disabled", -1}, {"Deutsch", 3}, {"Русский", 5}, {"Auto", 0}};
    for (const auto& [choice, index] : cases) {
        setting.SetValue(choice);
        party.StepFrames(2);
        EXPECT_EQ(listener.LanguageIndex(), index) << choice;
    }
    setting.SetValue("Disabled");
    party.StepFrames(2);
    EXPECT_FALSE(Say("wait", 1, [&] { return MarkerOf(guest, near).IsIndicatorVisible(); }));
}

TEST_F(SpokenCommands, AModelThatWillNotLoadIsReportedOnceAndCommandsAreStillHeard) {
    const TemporaryFolder data;
    std::filesystem::create_directories(std::filesystem::path(data.path) / "speech-models" /
                                        "vosk-model-small-en-us-0.15");
    guest.GetWorld().Service<Settings>().dataFolder = data.path;
    DropdownSetting& setting = *guest.Find<SettingsUi>().voiceControlLanguageSetting;
    const auto issued = [&] {
        return std::ranges::count_if(
            guest.log, [](const Peer::LogLine& line) { return line.text.starts_with("Issuing voice command: Wait"); });
    };
    // Each choice of the language makes both listeners anew, as each spawn does.
    for (int round = 0; round < 2; ++round) {
        setting.SetValue("Disabled");
        party.StepFrames(2);
        setting.SetValue("English");
        const auto before = issued();
        ASSERT_TRUE(Say("wait", 1, [&] { return issued() > before; })) << "round " << round;
        // The host marks the traveller, and the mark travels back; told again once the mark is gone, the traveller
        // may be too tired to obey.
        if (round == 0) {
            EXPECT_TRUE(party.StepUntil([&] { return MarkerOf(guest, near).IsIndicatorVisible(); }, 1));
        }
    }
    const auto reports = std::ranges::count_if(guest.log, [](const Peer::LogLine& line) {
        return line.level == LogLevel::Warning &&
               line.text.find("listening with PocketSphinx instead") != std::string::npos;
    });
    EXPECT_EQ(reports, 1) << "once, and not again on every frame, for the other listener or for new ones";
}

TEST(SpokenDogCommands, ReachOnlyTheSpeakersOwnDogWhileAnyoneMaySummonIt) {
    Party party({.guests = 3});
    Peer& host = party.Host();
    Peer &handler = party.Guest(0), &stranger = party.Guest(1), &smuggler = party.Guest(2);
    MakeOfficer(party, handler);
    MakeOfficer(party, stranger);
    StartMatch(party);
    host.GetWorld();
    PoliceDog& dog = *host.Find<DogCageManager>().ServerSpawnedDog();
    dog.interactable->handler = &host.View<PlayerInteractor>(handler);
    party.Settle();
    const Vec3 kennel = PlanOf(host.GetWorld()).post.dogCage.position;
    const int& heard = host.Find<GameManager>().ServerTotalCupcakeCommands;
    const auto counted = [&](Peer& speaker, const std::function<void(PlayerVoiceControlManager&)>& say) {
        host.GetWorld();
        const int before = heard;
        PlayerVoiceControlManager& voice = host.View<PlayerVoiceControlManager>(speaker);
        say(voice);
        return heard - before;
    };
    const auto dogCommand = [](VoskCommandType type) {
        return [type](PlayerVoiceControlManager& voice) {
            voice.ServerDogVoiceCommand(*voice.Owner(), {}, type, {}, PlayerVoiceControlManager::maxDogRadius);
        };
    };
    const auto summons = [](PlayerVoiceControlManager& voice) {
        voice.ServerSummonCupcake(*voice.Owner(), {}, PlayerVoiceControlManager::maxCupcakeRadius);
    };

    EXPECT_EQ(counted(handler, dogCommand(Sitz)), 1);
    EXPECT_EQ(counted(stranger, dogCommand(Sitz)), 0) << "another officer's dog";
    EXPECT_EQ(counted(smuggler, dogCommand(Sitz)), 0) << "a smuggler gives no orders";
    EXPECT_EQ(counted(handler, dogCommand(VoskCommandType(22))), 0) << "no such command";
    PlaceAt(party, smuggler, kennel + Vec3(0, 0, 8));
    EXPECT_EQ(counted(smuggler, summons), 1);
    PlaceAt(party, smuggler, kennel + Vec3(20, 0, -55));
    EXPECT_EQ(counted(smuggler, summons), 0) << "beyond a shout's reach";
}

TEST_F(SpokenCommands, ATamedDogHeelsAndStaysWhenItsHandlerSaysFussAndSteh) {
    host.GetWorld();
    PoliceDog& dog = *host.Find<DogCageManager>().ServerSpawnedDog();
    dog.interactable->handler = &host.View<PlayerInteractor>(guest);
    PlaceAt(party, guest, PlanOf(host.GetWorld()).post.dogCage.position + Vec3(0, 0, 4));
    party.Step(0.5);
    const auto in = [&]<typename State>(std::type_identity<State>) {
        return [&] {
            host.GetWorld();
            return dog.ai->CurrentStateAs<State>() != nullptr;
        };
    };
    EXPECT_TRUE(Say("fuss", 1, in(std::type_identity<FussPoliceDogState>()), nullptr, "rms"));
    // Standing still is sitting down for the dog, as it is for "bleib".
    EXPECT_TRUE(Say("steh", 1, in(std::type_identity<SitzPoliceDogState>()), nullptr, "rms"));
}

// A real microphone hears a room, never digital silence. The listeners hear the word as it was said, before the
// suppressor takes the room out of what is sent, and its F with it: through the suppressor, "fuss" said into a faint
// room was heard as "platz", and the dog lay down.
TEST_F(SpokenCommands, ATamedDogHeelsWhenItsHandlerSaysFussIntoARoomWithTheNoiseSuppressed) {
    guest.Find<SettingsUi>().voiceChatNoiseSuppressionSetting->SetValue("Active");
    host.GetWorld();
    PoliceDog& dog = *host.Find<DogCageManager>().ServerSpawnedDog();
    dog.interactable->handler = &host.View<PlayerInteractor>(guest);
    PlaceAt(party, guest, PlanOf(host.GetWorld()).post.dogCage.position + Vec3(0, 0, 4));
    party.Step(0.5);
    const auto heels = [&] {
        host.GetWorld();
        return dog.ai->CurrentStateAs<FussPoliceDogState>() != nullptr;
    };
    // White noise 65 dB below full scale, under the word and around it.
    auto room = std::make_shared<std::minstd_rand>(7);
    const auto inTheRoom = [&](std::function<float(double)> voice) {
        return [voice, room](double seconds) {
            const float noise = (float((*room)()) / float(std::minstd_rand::max()) - 0.5f) * 2 * 0.00097f;
            return (voice ? voice(seconds) : 0.f) + noise;
        };
    };
    microphones[1].voice = inTheRoom(nullptr);
    party.Step(1);
    const double start = Time::UnscaledNow() + 0.6;
    microphones[1].voice = inTheRoom(Saying("fuss", start, 1, "espeak:en-us"));
    guest.Press(Actions::PushToTalk);
    bool heeled = false;
    for (int frame = 0; frame < 8 * 30 && !heeled; ++frame) {
        StepHeard(guest);
        heeled = heels();
    }
    guest.Release(Actions::PushToTalk);
    EXPECT_TRUE(heeled || party.StepUntil(heels, 1));
    EXPECT_FALSE(guest.Logged("Platz"));
}

} // namespace
} // namespace Roviraz
