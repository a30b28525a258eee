/*
 * Runs a host and two guests in one process, feeds made-up voices to their microphones and
 * measures what comes out at each listener's ears. A voice passes from the microphone through the
 * input filters and the push-to-talk gate to the sender, over an in-memory network to the host,
 * and on to the other guest. Tests look in at each stage of that path: frames read, frames sent,
 * replicated levels and flags, and the loudness that is heard. Time moves when a test steps the
 * party, so a voice or key has to be set before the step that is to carry it. Two smaller groups
 * check the gain curve and the mute buttons without a party.
 */
#include "content/levels/terminal_plan.hpp"
#include "engine/audio/audio_filters.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/core/time.hpp"
#include "engine/widgets/text.hpp"
#include "facilities/intercom_interactable.hpp"
#include "helpers/tov_cache.hpp"
#include "match/player_mode_manager.hpp"
#include "platform/preferences.hpp"
#include "replication/transports/memory_transport.hpp"
#include "support/interface.hpp"
#include "support/play.hpp"
#include "support/voices.hpp"
#include "ui/dropdown_setting.hpp"
#include "ui/settings_ui.hpp"
#include "ui/slider_setting.hpp"
#include "voice/input_device_setting.hpp"
#include "voice/input_sensitivity_ui.hpp"
#include "voice/mute_and_deafen.hpp"
#include "voice/player_push_to_talk.hpp"
#include "voice/push_to_talk_vc_input_filter.hpp"
#include "voice/rnnoise_denoiser.hpp"
#include "voice/tov_vc.hpp"
#include "voice/vc_audio_output.hpp"
#include "voice/vc_mic.hpp"
#include "voice/vc_mic_audio_input.hpp"
#include "voice/voice_net_provider.hpp"

#include <gtest/gtest.h>

#include <map>
#include <random>

namespace Roviraz {
namespace {

// Noise suppression is switched off for all peers before each test, because the steady hum used as
// a voice is just what it would take out. Tests of the suppressor switch it on again themselves.
struct VoiceChat : testing::Test {
    void SetUp() override {
        for (Peer& peer : party.Everyone()) peer.Find<SettingsUi>().voiceChatNoiseSuppressionSetting->SetValue("Off");
    }

    // Finds a peer by its address in the party's order, which has to be the order in which the
    // microphones and ears were installed. A peer that is not in the party gives -1, which must
    // not be used as an index.
    int IndexOf(Peer& peer) {
        int index = 0;
        for (Peer& one : party.Everyone()) {
            if (&one == &peer) return index;
            ++index;
        }
        return -1;
    }
    FedMicrophones& MicrophoneOf(Peer& peer) { return microphones[size_t(IndexOf(peer))]; }
    Ears& EarsOf(Peer& peer) { return ears[size_t(IndexOf(peer))]; }
    /// Talks for that long, and stops.
    void Say(Peer& peer, double seconds, float amplitude = 0.3f) {
        MicrophoneOf(peer).voice = Hum(amplitude);
        party.Step(seconds);
        MicrophoneOf(peer).voice = nullptr;
    }
    PushToTalkVcInputFilter& Gate(Peer& peer) { return peer.Local<PushToTalkVcInputFilter>(); }
    // The source belongs to the listener's copy of the speaker, so the same speaker can be placed
    // differently for each listener.
    AudioSource& VoiceSourceOf(Peer& listener, Peer& speaker) {
        return *listener.View<PlayerModeManager>(speaker).voiceChatAudioSource;
    }
    MuteAndDeafen& MutePanel(Peer& peer) { return peer.Find<MuteAndDeafen>(); }

    // The microphones and ears are declared before the party because its prepare callback installs
    // them while the party is being built. Members are destroyed in reverse, so they also outlive
    // the worlds that use them.
    std::array<FedMicrophones, 4> microphones;
    std::array<Ears, 4> ears;
    Party party{{.guests = 2, .prepare = [this](World& world, int index) {
                     microphones[size_t(index)].Install(world);
                     ears[size_t(index)].Install(world);
                 }}};
    // These references are bound from the party and so have to stay below it. There are three
    // peers in all, which leaves the fourth microphone and pair of ears unused.
    Peer& host = party.Host();
    Peer& guest = party.Guest(0);
    Peer& other = party.Guest(1);
};

TEST_F(VoiceChat, OnlyWhatIsSaidWhileTheKeyIsHeldIsHeardAndTheWholeTerminalSeesHowLoud) {
    party.Step(1.5);
    Say(guest, 1);
    // The guest has just talked for a second without the key, so the window measured here covers
    // the whole of that speech.
    EXPECT_LT(EarsOf(host).Rms(1), 0.0005f);
    EXPECT_FALSE(host.View<TovVc>(guest).isSpeaking);

    guest.Press(Actions::PushToTalk);
    MicrophoneOf(guest).voice = Hum();
    party.Step(1);
    for (Peer* listener : {&host, &other}) {
        EXPECT_GT(EarsOf(*listener).Rms(0.5), 0.02f);
        EXPECT_TRUE(listener->View<TovVc>(guest).isSpeaking);
        EXPECT_GT(listener->View<PlayerPushToTalk>(guest).currentDecibelLevel, -20);
        EXPECT_TRUE(listener->View<PlayerPushToTalk>(guest).isActive);
    }
    // The speaker's own peer never hears its frames back from the host.
    EXPECT_LT(EarsOf(guest).Rms(0.5), 0.0005f);

    // The key is up for a tenth of a second, which the gate bridges. Later it stays up for a full
    // second, after which both the active flag and the level must have fallen back on the host's
    // copy too.
    guest.Release(Actions::PushToTalk);
    party.Step(0.1);
    guest.Press(Actions::PushToTalk);
    party.Step(0.3);
    EXPECT_TRUE(host.View<PlayerPushToTalk>(guest).isActive) << "a short let-go changes nothing";
    guest.Release(Actions::PushToTalk);
    party.Step(1);
    EXPECT_FALSE(host.View<PlayerPushToTalk>(guest).isActive);
    EXPECT_EQ(host.View<PlayerPushToTalk>(guest).currentDecibelLevel, -80);
    EXPECT_LT(EarsOf(host).Rms(0.5), 0.0005f);
}

// The host looks along the forward axis while the guest is put 4 and then 30 units to the right.
// Both ears are compared near by, and the right ear is compared with itself across the two
// distances.
TEST_F(VoiceChat, AVoiceIsLouderNearAndPannedTowardsItsSide) {
    MakeOfficer(party, guest);
    StartMatch(party);
    PlaceAt(party, host, QuietSpot);
    LookAt(party, host, QuietSpot + Axis::Forward * 10.f);
    guest.Press(Actions::PushToTalk);
    MicrophoneOf(guest).voice = Hum();
    // Each position is held for a second, but just the last half of it is measured, so the move
    // and the sound still on its way from the old place stay out of the result.
    const auto heardFrom = [&](Vec3 offset) {
        PlaceAt(party, guest, QuietSpot + offset);
        party.Step(1);
        return std::pair(EarsOf(host).LeftRms(0.5), EarsOf(host).RightRms(0.5));
    };
    const auto [nearLeft, nearRight] = heardFrom({4, 0, 0});
    const auto [farLeft, farRight] = heardFrom({30, 0, 0});
    EXPECT_GT(nearRight, 1.3f * nearLeft) << "the speaker stands to the right";
    EXPECT_GT(nearRight, 2 * farRight);
    // The far voice is quieter, yet it must not have faded out altogether: 30 units is still
    // within earshot.
    EXPECT_GT(farRight, 0.0005f);
}

// Spatial blend runs from 0, the same in both ears wherever the speaker stands, to 1, placed fully
// in the world. The test follows one speaker's blend through the stages of a match, as seen by
// listeners of different roles.
TEST_F(VoiceChat, EachSpeakerIsPlacedByTheirRoleTheMatchAndTheKey) {
    // Before a match everybody hears everybody half across the terminal.
    party.Step(1);
    EXPECT_EQ(VoiceSourceOf(host, guest).spatialBlend, PlayerPushToTalk::TeamChatSpatialBlend);
    EXPECT_EQ(VoiceSourceOf(other, guest).spatialBlend, PlayerPushToTalk::TeamChatSpatialBlend);

    MakeOfficer(party, guest);
    MakeOfficer(party, host);
    StartMatch(party);
    AudioSource& asOfficer = VoiceSourceOf(host, guest);
    const PlayerModeManager& officer = host.View<PlayerModeManager>(guest);
    // Officer to officer the voice is half placed, and pressing the talk key later moves the same
    // source to fully placed, both for the listener and in the speaker's own world.
    EXPECT_EQ(asOfficer.spatialBlend, 0.5f);
    EXPECT_TRUE(officer.voiceChatHighPassFilter->IsEnabled() && officer.voiceChatDistortionFilter->IsEnabled())
        << "an officer sounds over the radio";
    EXPECT_EQ(VoiceSourceOf(other, guest).spatialBlend, 1) << "a smuggler hears an officer only nearby";
    EXPECT_FALSE(other.View<PlayerModeManager>(other).voiceChatHighPassFilter->IsEnabled());

    guest.Press(Actions::PushToTalk);
    party.Step(0.3);
    EXPECT_EQ(VoiceSourceOf(host, guest).spatialBlend, 1) << "holding the key is for those nearby";
    EXPECT_EQ(guest.Local<PlayerModeManager>().voiceChatAudioSource->spatialBlend, 1);
}

// The threshold is inclusive: an amplitude of 0.1 is 20 * log10(0.1) = -20 dB, exactly the
// sensitivity set here, and it opens the gate. Half of that, 0.05, is about -26 dB and counts as a
// pause.
TEST_F(VoiceChat, AGateOpensAtTheSensitivityAndBridgesShortPauses) {
    SettingsUi& settings = guest.Find<SettingsUi>();
    settings.voiceChatModeSetting->SetValue("Voice Activation");
    settings.voiceChatInputSensitivitySetting->SetValue(-20);
    // A steady 0.1 is -20 dB in every block.
    MicrophoneOf(guest).voice = [](double) { return 0.1f; };
    party.Step(0.5);
    EXPECT_TRUE(Gate(guest).IsTransmitting());
    EXPECT_FLOAT_EQ(*Gate(guest).CurrentDecibelLevel(), -20);

    MicrophoneOf(guest).voice = [](double) { return 0.05f; };
    party.Step(0.1);
    EXPECT_TRUE(Gate(guest).IsTransmitting()) << "a tenth of a second's pause";
    // The quiet has now lasted 0.4 s in all, longer than the gate's hold. Once shut, it has no
    // current level to report, which is a different state from reporting the lowest one.
    party.Step(0.3);
    EXPECT_FALSE(Gate(guest).IsTransmitting());
    EXPECT_FALSE(Gate(guest).CurrentDecibelLevel());
    MicrophoneOf(guest).voice = [](double) { return 0.1f; };
    party.Step(0.05);
    EXPECT_TRUE(Gate(guest).IsTransmitting());
}

// Long engine frames deliver many voice frames at once, so a gate that measured its hold in engine
// time would send more or less depending on the frame rate. The count of sent frames must come out
// alike for steps from 1/60 s to 0.4 s.
TEST_F(VoiceChat, VoiceActivationSendsTheSameStretchOfSpeechHoweverLongTheFrames) {
    guest.Find<SettingsUi>().voiceChatModeSetting->SetValue("Voice Activation");
    FedMicrophones& microphone = MicrophoneOf(guest);
    microphone.latency = 0.1;
    party.Step(0.5);
    int sent = 0;
    // A frame that the gate holds back still raises the event, but with no samples, so the count
    // takes in just those that carry sound.
    guest.Local<VcMicAudioInput>().OnFrameReady.Subscribe([&](int32_t, VcFrame samples) { sent += !samples.empty(); });
    const std::function<float(double)> hum = Hum();
    for (const float frame : {1 / 60.f, 0.1f, 0.25f, 0.4f})
        for (const double delay : {0.1, 0.17, 0.33}) {
            sent = 0;
            // 30 frames of speech, and then the 10 frames of the gate's hold.
            const double start = Time::UnscaledNow() + delay;
            // The start is captured by value because this voice stays installed after the loop's
            // own variable is gone. The function is asked by recording time, so the speech lasts
            // 0.6 s however the engine's steps fall.
            microphone.voice = [&, start](double at) { return at >= start && at < start + 0.6 ? hum(at) : 0.f; };
            while (Time::UnscaledNow() < start + 2.5) party.StepFrame(frame);
            // A voice frame is 20 ms, so 0.6 s of speech is 30 frames and the hold adds 10. Speech
            // that begins inside a frame touches 31 of them, which makes 41 the upper bound.
            EXPECT_GE(sent, 40) << "frames of " << frame << " s, speech after " << delay << " s";
            EXPECT_LE(sent, 41) << "frames of " << frame << " s, speech after " << delay << " s";
        }
}

// An amplitude of 0.3162278 is 10 to the power of -0.5, which is -10 dB. That peak must still
// stand 1.8 s into the silence, inside the two-second hold.
TEST_F(VoiceChat, AShoutIsHeldForTwoSecondsAndThenLetDownTenDecibelsASecond) {
    guest.Press(Actions::PushToTalk);
    party.Step(0.5);
    MicrophoneOf(guest).voice = [](double) { return 0.3162278f; };
    party.Step(0.1);
    EXPECT_NEAR(Gate(guest).AccurateDecibelLevel(), -10, 0.01f);
    MicrophoneOf(guest).voice = nullptr;
    party.Step(1.8);
    EXPECT_NEAR(Gate(guest).AccurateDecibelLevel(), -10, 0.01f);
    party.Step(1.1);
    // About 2.9 s have passed since the shout: two of hold and 0.9 of falling at 10 dB a second,
    // which gives about -19 dB and lies within the tolerance. Eight more seconds would lead below
    // -80, where the level stops.
    EXPECT_NEAR(Gate(guest).AccurateDecibelLevel(), -20, 1.5f);
    party.Step(8);
    EXPECT_EQ(Gate(guest).AccurateDecibelLevel(), -80);
}

// Up to a gain of 1 the sample is just multiplied. Above it a curve applies that keeps a
// full-scale sample below 1 and lifts even a zero slightly, so at gain 3 an input of 1 becomes
// 0.981 and 0 becomes 0.040. Gain 5 on zero gives the same as gain 3.
TEST(VoiceGain, SoftClipsAboveOneAndScalesBelow) {
    struct Case {
        float gain, in, out;
    };
    for (const Case& c : {Case{3, 1, 0.981f}, Case{3, 0, 0.040f}, Case{2, 0, 0.021f}, Case{1, 0.5f, 0.5f},
                          Case{0, 0.7f, 0}, Case{5, 0, 0.040f}}) {
        float sample = c.in;
        PushToTalkVcInputFilter::ApplyGain({&sample, 1}, c.gain);
        EXPECT_NEAR(sample, c.out, 0.001f) << c.gain << " on " << c.in;
    }
    std::vector<float> silence(960);
    // The logarithm of zero has no finite value and an empty block has no mean, so both have to
    // come back as the floor of -80.
    EXPECT_EQ(PushToTalkVcInputFilter::MeasureDecibels(silence), -80);
    EXPECT_EQ(PushToTalkVcInputFilter::MeasureDecibels({}), -80);
}

TEST_F(VoiceChat, MutingSendsSilenceAndDeafeningSilencesEverybodyHere) {
    guest.Press(Actions::PushToTalk);
    MicrophoneOf(guest).voice = Hum();
    MutePanel(guest).OnMuteButtonClicked();
    party.Step(1);
    EXPECT_FALSE(host.View<TovVc>(guest).isSpeaking);
    EXPECT_LT(EarsOf(host).Rms(0.5), 0.0005f);
    // Muting acts behind the gate: the gate goes on following the key and the microphone, while
    // others receive neither sound nor a level from it.
    EXPECT_TRUE(Gate(guest).IsTransmitting());
    EXPECT_EQ(host.View<PlayerPushToTalk>(guest).currentDecibelLevel, -80) << "even though the gate hears them";

    // The second click takes the mute off again. The guest is now heard by the other guest, and
    // the deafened host still sees who is speaking although nothing is played to it.
    MutePanel(guest).OnMuteButtonClicked();
    MutePanel(host).OnDeafenButtonClicked();
    party.Step(1);
    EXPECT_TRUE(host.View<TovVc>(guest).isSpeaking);
    EXPECT_LT(EarsOf(host).Rms(0.5), 0.0005f);
    EXPECT_GT(EarsOf(other).Rms(0.5), 0.02f);
    EXPECT_EQ(host.View<PlayerPushToTalk>(host).currentDecibelLevel, -80) << "deafened is muted too";

    MutePanel(host).OnMuteButtonClicked();
    EXPECT_EQ(MutePanel(host).State(), MuteAndDeafenState::None) << "muting clears deafening";
}

// A click on mute leads to None from each state but None itself. A click on deafen takes deafening
// off and keeps the mute that was under it, so MutedAndDeafened becomes Muted and Deafened becomes
// None.
TEST(MuteAndDeafenButtons, MuteClearsDeafenAndDeafenKeepsMute) {
    using enum MuteAndDeafenState;
    struct Case {
        MuteAndDeafenState from, afterMute, afterDeafen;
    };
    for (const Case& c : {Case{None, Muted, Deafened}, Case{Muted, None, MutedAndDeafened}, Case{Deafened, None, None},
                          Case{MutedAndDeafened, None, Muted}}) {
        // Two separate components begin in the same state, so that each button is tried on its own
        // and not on the result of the other.
        World world;
        auto& mute = world.Create("Mute").Add<MuteAndDeafen>();
        auto& deafen = world.Create("Deafen").Add<MuteAndDeafen>();
        mute.SetState(c.from);
        deafen.SetState(c.from);
        mute.OnMuteButtonClicked();
        deafen.OnDeafenButtonClicked();
        EXPECT_EQ(mute.State(), c.afterMute) << int(c.from);
        EXPECT_EQ(deafen.State(), c.afterDeafen) << int(c.from);
    }
}

TEST_F(VoiceChat, TheEchoTestIsHeardDryAndCentredEvenWhileMuted) {
    guest.Find<SettingsUi>().voiceChatEchoTestSetting->SetValue("On");
    MutePanel(guest).OnMuteButtonClicked();
    guest.Press(Actions::PushToTalk);
    MicrophoneOf(guest).voice = Hum();
    party.Step(1);
    EXPECT_GT(EarsOf(guest).Rms(0.5), 0.02f);
    EXPECT_LT(EarsOf(host).Rms(0.5), 0.0005f);
    const AudioSource& own = *guest.Local<PlayerModeManager>().voiceChatAudioSource;
    // A blend of 0 leaves position out of it, and the reverb has to stay off, so that speakers
    // hear their microphone as it is and not as the game would place it.
    EXPECT_EQ(own.spatialBlend, 0);
    EXPECT_FALSE(guest.Local<PlayerPushToTalk>().reverbFilter->IsEnabled());
}

// With the settings open the talk key is dead, so the echo has to get through without it, and what
// the microphone picks up meanwhile must not reach others, not even as a level.
TEST_F(VoiceChat, UnderPushToTalkTheEchoTestIsHeardWithTheSettingsOpenAndSentToNobody) {
    SettingsUi& settings = guest.Find<SettingsUi>();
    ASSERT_TRUE(settings.VoiceChatIsPushToTalkEnabled());
    // The two frames after each click let the page it opens appear before the next click looks for
    // a button by its text.
    const auto click = [&](std::string_view text) {
        Click(guest.GetWorld(), text);
        party.StepFrames(2);
    };
    HoldFor(party, guest, Actions::Pause);
    ASSERT_TRUE(settings.IsOpen());
    click("Settings");
    click("Voice Chat");
    settings.voiceChatEchoTestSetting->SetValue("On");
    MicrophoneOf(guest).voice = Hum();
    // The key does nothing while the settings are open.
    guest.Press(Actions::PushToTalk);
    party.Step(1);
    EXPECT_GT(EarsOf(guest).Rms(0.5), 0.02f);
    for (Peer* listener : {&host, &other}) {
        EXPECT_LT(EarsOf(*listener).Rms(0.5), 0.0005f);
        EXPECT_EQ(listener->View<PlayerPushToTalk>(guest).currentDecibelLevel, -80);
    }

    // The key is let go before the settings close. Otherwise it would still be down as the game
    // takes input again, and the silence checked below would not show that the test had ended.
    guest.Release(Actions::PushToTalk);
    HoldFor(party, guest, Actions::Pause);
    ASSERT_FALSE(settings.IsOpen());
    party.Step(1);
    EXPECT_FALSE(settings.VoiceChatEchoTest()) << "closing the settings ends the test";
    EXPECT_LT(EarsOf(guest).Rms(0.5), 0.0005f);
    guest.Press(Actions::PushToTalk);
    party.Step(1);
    EXPECT_GT(EarsOf(host).Rms(0.5), 0.02f) << "the key works again";
    EXPECT_LT(EarsOf(guest).Rms(0.5), 0.0005f);
}

// The intercom has one holder, kept by the host in ptt. A second officer's press is refused while
// it is taken, and it comes free both when the holder lets go and when the holder leaves the game.
TEST_F(VoiceChat, TheIntercomIsHeardEverywhereByOneHolderAtATime) {
    MakeOfficer(party, guest);
    MakeOfficer(party, other);
    StartMatch(party);
    const Vec3 intercom = PlanOf(host.GetWorld()).post.intercom.position;
    for (Peer* officer : {&guest, &other}) {
        // The officers stand 0.3 to either side of the intercom and both look at it, so either can
        // reach it. That way the later refusal can come from its being held and not from distance.
        PlaceAt(party, *officer, Flat(intercom) + Vec3(officer == &guest ? 0.3f : -0.3f, 0, 1.5f));
        LookAt(party, *officer, intercom + Axis::Up * 0.2f);
    }
    PlaceAt(party, host, QuietSpot);
    guest.Press(Actions::Interact);
    MicrophoneOf(guest).voice = Hum();
    party.Step(0.5);
    EXPECT_TRUE(host.View<PlayerPushToTalk>(guest).isGlobalActive);
    EXPECT_EQ(VoiceSourceOf(host, guest).spatialBlend, PlayerPushToTalk::IntercomSpatialBlend);
    EXPECT_TRUE(host.View<PlayerPushToTalk>(guest).reverbFilter->IsEnabled());
    EXPECT_GT(EarsOf(host).Rms(0.3), 0.02f) << "across the terminal";
    const AudioSource& own = *guest.Local<PlayerModeManager>().voiceChatAudioSource;
    EXPECT_EQ(own.volume, PlayerPushToTalk::GlobalChatSelfEchoVolume);
    EXPECT_GT(EarsOf(guest).Rms(0.3), 0.0005f) << "a faint echo of one's own voice";

    other.Press(Actions::Interact);
    party.Step(0.5);
    EXPECT_FALSE(host.View<PlayerPushToTalk>(other).isGlobalActive);
    EXPECT_EQ(host.Find<IntercomInteractable>().ptt.Get(), &host.View<PlayerPushToTalk>(guest));
    // The refused officer lets go while the intercom is still held, so the press further down is a
    // new one made when it is free.
    other.Release(Actions::Interact);

    guest.Release(Actions::Interact);
    party.Step(0.5);
    EXPECT_FALSE(host.View<PlayerPushToTalk>(guest).isGlobalActive);
    EXPECT_FALSE(host.Find<IntercomInteractable>().ptt.Get());
    other.Press(Actions::Interact);
    party.Step(0.3);
    EXPECT_TRUE(host.View<PlayerPushToTalk>(other).isGlobalActive);

    party.Leave(other);
    party.Step(0.5);
    EXPECT_FALSE(host.Find<IntercomInteractable>().ptt.Get()) << "a holder who leaves frees it";
}

// While the host is too far away the stream goes unread, and a stale backlog or a stopped stream
// could delay the voice once it is wanted. The voice has to be there within 0.3 s, since the last
// 0.3 s of a 0.6 s step are measured.
TEST_F(VoiceChat, AVoiceOutOfEarshotIsHeardAtOnceOverTheIntercomOrOnComingNear) {
    MakeOfficer(party, guest);
    StartMatch(party);
    const Vec3 intercom = PlanOf(host.GetWorld()).post.intercom.position;
    PlaceAt(party, guest, Flat(intercom) + Vec3(0.3f, 0, 1.5f));
    LookAt(party, guest, intercom + Axis::Up * 0.2f);
    MicrophoneOf(guest).voice = Hum();
    // Beyond the voice's range nobody draws on it; each spell is shorter than what starts a stream anew.
    const auto outOfEarshot = [&] {
        PlaceAt(party, host, Flat(intercom) + Vec3(0, 0, -70));
        party.Step(1.5);
    };
    outOfEarshot();
    guest.Press(Actions::Interact);
    party.Step(0.6);
    EXPECT_GT(EarsOf(host).Rms(0.3), 0.02f) << "across the terminal";
    guest.Release(Actions::Interact);

    // This time the guest talks throughout the spell out of earshot, so frames go on arriving at
    // the host with nobody drawing on them until it comes near.
    guest.Press(Actions::PushToTalk);
    outOfEarshot();
    PlaceAt(party, host, Flat(intercom) + Vec3(0, 0, -3));
    party.Step(0.6);
    EXPECT_GT(EarsOf(host).Rms(0.3), 0.02f) << "back within earshot";
}

// The guest calls the commands directly, without touching the intercom, as a peer of its own
// making could. The host decides for itself: the flag is refused because the guest does not hold
// the intercom, and a level of 12 is limited to 0.
TEST_F(VoiceChat, OnlyTheIntercomsHolderMayTalkToEveryone) {
    guest.Local<PlayerPushToTalk>().CmdSetIsGlobalActive(true);
    party.Settle();
    EXPECT_FALSE(host.View<PlayerPushToTalk>(guest).isGlobalActive);
    guest.Local<PlayerPushToTalk>().CmdSetCurrentDecibelLevel(12);
    party.Settle();
    EXPECT_EQ(host.View<PlayerPushToTalk>(guest).currentDecibelLevel, 0);
}

TEST_F(VoiceChat, TheHostRelaysNoFrameThatNobodyCouldSend) {
    const std::vector<uint8_t> packet(40, 0xAB);
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // One frame has a negative index and the other a time that is not a number. NaN fails ordinary
    // comparisons, so a simple range check written the wrong way round would let it pass.
    for (const VoiceFrame& frame : {VoiceFrame{-2, 1, 0, packet}, VoiceFrame{3, nan, 0, packet}}) {
        guest.Local<VoiceNetProvider>().CmdRelayFrame(frame);
        party.Settle();
        EXPECT_FALSE(host.View<TovVc>(guest).isSpeaking);
        EXPECT_FALSE(other.View<TovVc>(guest).isSpeaking);
    }
}

TEST_F(VoiceChat, TheHostPassesAGuestsVoiceOnAsItArrivesAndNotAtTheEndOfItsFrame) {
    party.Step(1.5);
    const MemoryTransport& wire = host.Find<MemoryTransport>();
    // What the host sends between reading the network and the frame's work, in which only a relay speaks.
    size_t sentBefore = 0, relayedFrames = 0;
    // The counter of sent bytes is noted in the Input phase and compared in the BeforeUpdate
    // phase. Growth between the two counts once for a host frame, however many voice frames were
    // relayed in it.
    host.GetWorld().Phase(FramePhase::Input).Subscribe([&] { sentBefore = wire.bytesSent; });
    host.GetWorld().Phase(FramePhase::BeforeUpdate).Subscribe([&] { relayedFrames += wire.bytesSent > sentBefore; });
    guest.Press(Actions::PushToTalk);
    Say(guest, 1);
    EXPECT_GT(relayedFrames, 30u) << "a guest's frames arrive in most of the host's 60 frames a second";
    EXPECT_GT(EarsOf(other).Rms(0.5), 0.02f);
}

/// Notes each frame that a speaker's voice is handed, where the loudspeaker's source would have taken it.
struct HeardFrames final : VcAudioOutput {
    std::vector<std::pair<int32_t, float>> frames;
    void ReceiveFrame(int32_t index, VcFrame, float targetLatency) override {
        frames.emplace_back(index, targetLatency);
    }
    bool FollowsLatency() const override { return false; }
};

TEST_F(VoiceChat, TheHostHearsEachRelayedFrameOnceInOrderAndAsLateAsItsGuestsAreTold) {
    party.Step(1.5);
    const auto listen = [&](Peer& listener) {
        // The component is added to the voice's own object, which keeps it alive, so the returned
        // pointer can be read for the rest of the test.
        TovVc& voice = listener.View<TovVc>(guest);
        auto& heard = voice.Object().Add<HeardFrames>();
        voice.audioOutput = Ref<VcAudioOutput>(heard);
        return &heard;
    };
    HeardFrames* byHost = listen(host);
    HeardFrames* byOther = listen(other);
    guest.Press(Actions::PushToTalk);
    Say(guest, 1);
    party.Step(0.2);

    ASSERT_GT(byHost->frames.size(), 40u);
    // The two listeners need not begin with the same frame, so the host's first index is looked up
    // in the other's list and the comparison runs from there over the stretch that both have.
    const auto first =
        std::ranges::find(byOther->frames, byHost->frames.front().first, &std::pair<int32_t, float>::first);
    ASSERT_NE(first, byOther->frames.end());
    const std::span<const std::pair<int32_t, float>> alsoByOther(first, byOther->frames.end());
    const size_t both = std::min(alsoByOther.size(), byHost->frames.size());
    ASSERT_GT(both, 40u);
    // Each of them reads the delay that the host added from the wire; the host takes its own frame's back out.
    const float hostFrame = 1 / 60.f;
    for (size_t i = 0; i < both; ++i) {
        EXPECT_EQ(byHost->frames[i].first, alsoByOther[i].first) << i;
        // The other guest is told a latency that includes the host's frame of 1/60 s, about 16.7
        // ms, on top of what the host itself uses. Comparing index by index also shows up a frame
        // that was lost, doubled or swapped at one of the two.
        EXPECT_NEAR(byHost->frames[i].second, alsoByOther[i].second - hostFrame, 1e-5f) << i;
    }
}

TEST_F(VoiceChat, AMicrophoneThatIsPulledOutAndPluggedBackResumesAndStaysChosen) {
    InputDeviceSetting& picker = *guest.Find<SettingsUi>().voiceChatInputDeviceSetting;
    FedMicrophones& microphone = MicrophoneOf(guest);
    microphone.plugged = {"Desk Microphone", "Headset"};
    party.Step(0.5);
    picker.SetSelectedDevice("Headset");
    party.Step(0.2);
    EXPECT_EQ(microphone.OpenDevice(), "Headset");
    // The choice is saved under the name of the picker's object, so renaming that object would
    // lose the players' saved device.
    EXPECT_EQ(guest.Service<Preferences>().GetString(picker.Object().name), "Headset");

    microphone.plugged = {};
    party.Step(0.5);
    EXPECT_TRUE(MutePanel(guest).IsMicMissing());
    EXPECT_FALSE(MutePanel(guest).IsInputEnabled());
    EXPECT_EQ(picker.text->text, InputDeviceSetting::NoMicrophoneDetected);
    EXPECT_EQ(picker.SelectedDevice(), "Headset") << "the choice is remembered while it is away";

    microphone.plugged = {"Desk Microphone"};
    party.Step(0.3);
    EXPECT_EQ(microphone.OpenDevice(), "Desk Microphone") << "another is used meanwhile, and at once";
    microphone.plugged = {"Desk Microphone", "Headset"};
    party.Step(0.3);
    EXPECT_EQ(microphone.OpenDevice(), "Headset");
    EXPECT_EQ(picker.text->text, "Headset");

    guest.Press(Actions::PushToTalk);
    Say(guest, 0.6);
    EXPECT_GT(EarsOf(host).Rms(0.3), 0.02f);
}

TEST_F(VoiceChat, AMicrophonePulledOutMidWordLeavesNoLevelBehind) {
    // The settings are opened on the voice page so that the sensitivity meter is at work; its
    // reading is checked along with the gate's.
    HoldFor(party, guest, Actions::Pause);
    for (std::string_view tab : {"Settings", "Voice Chat"}) {
        Click(guest.GetWorld(), tab);
        party.StepFrames(2);
    }
    guest.Find<SettingsUi>().voiceChatModeSetting->SetValue("Voice Activation");
    // A steady 0.1 is -20 dB in every block.
    MicrophoneOf(guest).voice = [](double) { return 0.1f; };
    party.Step(0.5);
    const InputSensitivityUi& meter = guest.Find<InputSensitivityUi>();
    ASSERT_FLOAT_EQ(meter.Activity(), -20);
    ASSERT_FLOAT_EQ(Gate(guest).AccurateDecibelLevel(), -20);

    MicrophoneOf(guest).plugged = {};
    party.Step(0.5);
    EXPECT_EQ(meter.Activity(), PushToTalkVcInputFilter::MinDecibelLevel);
    EXPECT_FALSE(Gate(guest).IsTransmitting());
    EXPECT_FALSE(Gate(guest).CurrentDecibelLevel());
    // A peak is normally held for two seconds, and only half a second has gone by, so the level
    // can be at its floor here just because losing the microphone cleared it.
    EXPECT_EQ(Gate(guest).AccurateDecibelLevel(), PushToTalkVcInputFilter::MinDecibelLevel)
        << "nothing is left for a shout to be heard in";
    EXPECT_EQ(host.View<PlayerPushToTalk>(guest).currentDecibelLevel, -80);
}

TEST_F(VoiceChat, AMicrophoneThatIsStillListedAsItIsPulledOutIsRecordingAtOnceWhenItComesBack) {
    FedMicrophones& microphone = MicrophoneOf(guest);
    party.Step(1.5);
    // It stops recording, but the list has yet to lose it, so it cannot be opened again.
    microphone.Close();
    microphone.isBroken = true;
    party.Step(0.3);
    ASSERT_TRUE(guest.Logged("Microphone failed to start recording"));
    microphone.plugged = {};
    microphone.isBroken = false;
    party.Step(0.3);
    microphone.plugged = {"Desk Microphone"};
    // The device gets 0.3 s to be recording again, so a wait left over from the failed attempt
    // must not hold it up.
    party.Step(0.3);
    EXPECT_EQ(microphone.OpenDevice(), "Desk Microphone");
}

// Failed attempts go on in the background, but the warning is written once for a given set of
// devices. Twenty seconds of failing give one line, a second device plugged in gives another, and
// the later success adds none.
TEST_F(VoiceChat, AMicrophoneThatWillNotStartIsTriedAgainQuietlyAndOnlyAChangeIsSaidAgain) {
    FedMicrophones& microphone = MicrophoneOf(guest);
    const auto warnings = [&] {
        return std::ranges::count_if(guest.log, [](const Peer::LogLine& line) {
            return line.text.find("Microphone failed to start recording") != std::string::npos;
        });
    };
    microphone.isBroken = true;
    microphone.plugged = {};
    party.Step(0.2);
    microphone.plugged = {"Desk Microphone"};
    party.Step(20);
    EXPECT_EQ(warnings(), 1);
    EXPECT_EQ(microphone.OpenDevice(), "");

    microphone.plugged = {"Desk Microphone", "Headset"};
    party.Step(5);
    EXPECT_EQ(warnings(), 2) << "a microphone plugged in is news";

    // The list of devices does not change here, so what opens the microphone is a repeated attempt
    // and not the news of a plugged-in device.
    microphone.isBroken = false;
    party.Step(5);
    EXPECT_EQ(microphone.OpenDevice(), "Desk Microphone");
    EXPECT_EQ(warnings(), 2);
}

TEST_F(VoiceChat, AfterTheGameStallsTheMicrophoneGoesOnFromNowAndNotFromWhereItWas) {
    party.Step(0.5);
    std::vector<int32_t> indices;
    // This listens to the microphone itself, ahead of the filters, so the indices show which
    // frames were read from the recording.
    guest.Local<VcMicAudioInput>().Mic()->OnFrameReady.Subscribe(
        [&](int32_t index, VcFrame) { indices.push_back(index); });
    // A stall of 1.5 s records 75 voice frames of 20 ms. At most two of them may be handed on; the
    // rest are skipped, or the voice would lag behind by that much from then on.
    MicrophoneOf(guest).RecordDuringStall(1.5);
    party.StepFrames(1);
    EXPECT_LE(indices.size(), 2u) << "not a second and a half of stale frames";
    party.Step(1);
    // A second of stepping brings 50 frames, and the tolerance takes in those read right after the
    // stall. Indices may jump over the skipped stretch, but they may neither go back nor repeat.
    EXPECT_NEAR(double(indices.size()), 50, 3);
    EXPECT_TRUE(std::ranges::is_sorted(indices) && std::ranges::adjacent_find(indices) == indices.end());
}

TEST_F(VoiceChat, EachFrameIsReadInTheEngineFrameInWhichItsLastSampleArrives) {
    party.Step(0.5);
    VcMic& mic = *guest.Local<VcMicAudioInput>().Mic();
    // Integer division drops the frame that is still being recorded. As indices count from zero,
    // the number of frames read is the last index plus one, and the two numbers can be compared
    // directly.
    const auto whole = [&] { return int32_t(MicrophoneOf(guest).Fed() / uint64_t(mic.SamplesPerFrame())); };
    int32_t read = whole();
    mic.OnFrameReady.Subscribe([&](int32_t index, VcFrame) { read = index + 1; });
    int exact = 0;
    for (int frame = 0; frame < 60; ++frame) {
        party.StepFrames(1);
        // At 48000 samples a second an engine frame of 1/60 s brings 800 samples and a voice frame
        // takes 960, so the two meet at 4800. Those are the steps in which reading with "more
        // than" in place of "at least" would come one engine frame late.
        exact += MicrophoneOf(guest).Fed() % uint64_t(mic.SamplesPerFrame()) == 0;
        ASSERT_EQ(read, whole()) << "after engine frame " << frame;
    }
    EXPECT_GT(exact, 0) << "some engine frames end on a frame's last sample";
}

TEST_F(VoiceChat, AllThatIsSaidWhileTheKeyIsHeldIsSentWholeHoweverLongTheFrames) {
    party.Step(0.5);
    FedMicrophones& microphone = MicrophoneOf(guest);
    // The recording arrives 0.3 s behind the speech, so the last words are still on their way when
    // the key goes up. The gate has to judge each sample by whether the key was down when it was
    // spoken.
    microphone.latency = 0.3;
    int loud = 0;
    double spokenUntil = 0;
    guest.Local<VcMicAudioInput>().OnFrameReady.Subscribe([&](int32_t, VcFrame samples) {
        float peak = 0;
        for (const float sample : samples) peak = std::max(peak, std::abs(sample));
        if (peak > 0.1f) ++loud;
    });
    for (const float frame : {1 / 60.f, 0.04f, 0.1f, 0.25f, 0.4f}) {
        loud = 0;
        // The key is held exactly while the speaker talks, for 40 of the voice's frames.
        const double start = Time::UnscaledNow();
        spokenUntil = start + 0.8;
        const std::function<float(double)> hum = Hum();
        // The voice outlives this pass of the loop, so start and hum are captured by value, while
        // spokenUntil lives outside the loop and may be captured by reference.
        microphone.voice = [&, start, hum](double at) { return at >= start && at < spokenUntil ? hum(at) : 0.f; };
        guest.Press(Actions::PushToTalk);
        while (Time::UnscaledNow() + frame <= spokenUntil + 1e-6) party.StepFrame(frame);
        // A last, shorter step ends exactly as the speech does, so the key is let go at that
        // moment whatever the frame length. With frames of 0.25 s, three of them reach 0.75 s and
        // this one covers the other 0.05 s.
        party.StepFrame(float(spokenUntil - Time::UnscaledNow()));
        guest.Release(Actions::PushToTalk);
        for (int step = 0; step * frame < 2; ++step) party.StepFrame(frame);
        // The hold is 0.8 s, or 40 frames of 20 ms. One is forgiven, because speech that begins
        // and ends inside a frame fills 39 whole ones and two in part.
        EXPECT_GE(loud, 39) << "frames of " << frame << " s";
        EXPECT_FALSE(Gate(guest).IsTransmitting()) << "frames of " << frame << " s";
    }
}

TEST_F(VoiceChat, NoiseSuppressionTakesMainsHumOutOfWhatIsSentUnlessItIsSwitchedOff) {
    DropdownSetting& suppression = *guest.Find<SettingsUi>().voiceChatNoiseSuppressionSetting;
    suppression.SetValue("Active");
    guest.Press(Actions::PushToTalk);
    MicrophoneOf(guest).voice = Hum(0.3f, 50);
    // The suppressor learns the hum over its first seconds.
    party.Step(4);
    // Just the last of the four seconds is measured, so the time in which the suppressor was still
    // learning does not count. A tenth of the raw loudness is 20 dB less.
    const float suppressed = EarsOf(host).Rms(1);
    suppression.SetValue("Off");
    party.Step(2);
    const float raw = EarsOf(host).Rms(1);
    EXPECT_GT(raw, 0.02f);
    EXPECT_LT(suppressed, raw / 10);
}

/// The end of the local player's chain, where the recognisers listen: keeps each frame as it leaves.
class ChainEnd final : public VcInputFilter {
public:
    std::vector<std::pair<int32_t, std::vector<float>>> frames;
    void Filter(int32_t index, VcFrame& samples) override {
        frames.emplace_back(index, std::vector(samples.begin(), samples.end()));
    }
};

TEST_F(VoiceChat, WhatTheListenersHearIsWhatWasRecordedCleanedOfNoiseAsOneStreamHoweverLongOrUnevenTheFrames) {
    party.Step(0.5);
    FedMicrophones& microphone = MicrophoneOf(guest);
    microphone.latency = 0.1;
    // Keeps the raw frames by index, as they were before the filters. A second frame with the same
    // index would not be inserted, which fails the check inside.
    std::map<int32_t, std::vector<float>> recorded;
    guest.Local<VcMicAudioInput>().Mic()->OnFrameReady.Subscribe([&](int32_t index, VcFrame samples) {
        EXPECT_TRUE(recorded.emplace(index, std::vector(samples.begin(), samples.end())).second) << "frame " << index;
    });
    // The filters form a linked chain, and the recorder is hung behind its last member, so it
    // receives what the filters before it have made of each frame.
    VcInputFilter* last = &Gate(guest);
    while (last->optionalNextInputFilter) last = last->optionalNextInputFilter.Get();
    ChainEnd& end = last->Object().Add<ChainEnd>();
    last->optionalNextInputFilter = end;
    // Words of a hum over a noisy room, which the suppressor's state follows.
    const std::function<float(double)> hum = Hum();
    // Both random sources have fixed seeds, so a run gives the same noise and the same uneven
    // steps each time.
    std::minstd_rand noise(7);
    microphone.voice = [&](double at) {
        const double phase = std::fmod(at, 2.0);
        const float room = 0.01f * std::uniform_real_distribution<float>(-1, 1)(noise);
        return room + (phase > 0.5 && phase < 1.2 ? hum(at) * float(std::sin(phase * 7)) : 0.f);
    };
    std::minstd_rand uneven(3);
    for (const char* suppression : {"Off", "Active"}) {
        guest.Find<SettingsUi>().voiceChatNoiseSuppressionSetting->SetValue(suppression);
        end.frames.clear();
        // The last entry, 0, is not a length but asks for uneven steps, each drawn anew between 5
        // and 250 ms.
        for (const float frame : {1 / 60.f, 1 / 30.f, 0.1f, 0.2f, 0.f}) {
            const auto stepFor = [&](double seconds) {
                for (const double until = Time::UnscaledNow() + seconds; Time::UnscaledNow() < until;)
                    party.StepFrame(frame > 0 ? frame : std::uniform_real_distribution<float>(0.005f, 0.25f)(uneven));
            };
            // The key goes down and up in the pauses, and the suppressor has read ahead as far as the recording had
            // come.
            for (int words = 0; words < 2; ++words) {
                stepFor(0.6);
                guest.Press(Actions::PushToTalk);
                stepFor(0.9);
                guest.Release(Actions::PushToTalk);
                stepFor(0.5);
            }
        }
        // One suppressor runs over all the frames sent under this setting, across the holds of the
        // key. Its state carries over from block to block, so a block that the game skipped,
        // repeated or swapped would change the results that follow it too.
        RnnoiseDenoiser suppressor;
        int sent = 0, same = 0;
        for (const auto& [index, samples] : end.frames) {
            if (samples.empty()) continue;
            ++sent;
            std::vector<float> expected = recorded.at(index);
            for (size_t at = 0; suppression == std::string("Active") && at < expected.size();
                 at += RnnoiseDenoiser::FrameSize) {
                const std::span<float> block(expected.data() + at, RnnoiseDenoiser::FrameSize);
                // The suppressor works in 16-bit units, while the game's samples run from -1 to 1.
                // Results are compared bit for bit, so the way back has to multiply by 1 / 32767.f
                // just as here; a division could round differently.
                for (float& sample : block) sample *= 32767;
                suppressor.ProcessFrame(block);
                for (float& sample : block) sample *= 1 / 32767.f;
            }
            same += samples == expected;
        }
        // Five kinds of frame length with two holds each make ten holds. Each lasts 0.9 s, which
        // is 45 voice frames, so more than 40 on average must have been sent.
        EXPECT_GT(sent, 10 * 40) << "suppression " << suppression;
        EXPECT_EQ(same, sent) << "suppression " << suppression;
    }
}

// The suppressor does its work on another thread, yet the game must not pass a frame on an engine
// frame later than without it. Comparing the two lists after each step catches delay, loss and
// wrong order alike.
TEST_F(VoiceChat, WhileNoiseIsTakenOutEachFrameIsSentInOrderInTheEngineFrameThatReadIt) {
    guest.Find<SettingsUi>().voiceChatNoiseSuppressionSetting->SetValue("Active");
    guest.Press(Actions::PushToTalk);
    MicrophoneOf(guest).voice = Hum();
    party.Step(0.5);
    std::vector<int32_t> read, sent;
    auto& input = guest.Local<VcMicAudioInput>();
    input.Mic()->OnFrameReady.Subscribe([&](int32_t index, VcFrame) { read.push_back(index); });
    input.OnFrameReady.Subscribe([&](int32_t index, VcFrame samples) {
        EXPECT_FALSE(samples.empty());
        sent.push_back(index);
    });
    for (int frame = 0; frame < 60; ++frame) {
        party.StepFrames(1);
        ASSERT_EQ(sent, read) << "after engine frame " << frame;
    }
    // A stall hands the chain two frames in one engine frame.
    MicrophoneOf(guest).RecordDuringStall(0.5);
    party.StepFrames(1);
    EXPECT_EQ(sent, read);
    EXPECT_GE(read.size(), 50u);
}

TEST_F(VoiceChat, ASpokenFrameLeavesInTheEngineFrameThatReadItAndItsEncodingCountsAgainstTheBudget) {
    party.Step(1.5);
    TovVc& voice = guest.Local<TovVc>();
    // With a budget of zero, encoding a single frame is already an overrun, so the warnings show
    // whether the encoding time is counted.
    voice.maxCodecMilliseconds = 0;
    bool spoke = false;
    guest.Local<VcMicAudioInput>().OnFrameReady.Subscribe([&](int32_t, VcFrame samples) { spoke |= !samples.empty(); });
    guest.Press(Actions::PushToTalk);
    MicrophoneOf(guest).voice = Hum();
    ASSERT_TRUE(party.StepUntil([&] { return spoke; }, 1));
    // The guest has sent its first spoken frame, but the host had its turn before the guest in
    // this step. One further step must be enough; had the encoding been put off by a frame, it
    // would take two.
    EXPECT_FALSE(host.View<TovVc>(guest).isSpeaking);
    // The host steps first: it reads in its next frame what the guest sent in this one.
    party.StepFrames(1);
    EXPECT_TRUE(host.View<TovVc>(guest).isSpeaking);

    // Nobody else talks, so the guest's codec time is its own encoding, and over a budget of nothing it warns.
    party.Step(0.5);
    const auto overruns = std::ranges::count_if(guest.log, [](const Peer::LogLine& line) {
        return line.text.find(TovVc::CodecTimeOverrunMessage) != std::string::npos;
    });
    // Half a second holds 25 voice frames of 20 ms, each of them encoded, and the bound leaves a
    // few to spare.
    EXPECT_GE(overruns, 20);
}

// The link drops packets at a rate of 0.1 and delivers the others at uneven times. Less than 5% of
// the last two seconds may be near silence, so the receiver has to fill lost frames in and buffer
// enough to ride out the jitter.
TEST_F(VoiceChat, SpeechStaysWholeOverALossyAndJitteryLink) {
    party.network->loss = 0.1;
    party.network->jitter = 0.06;
    party.network->delay = 0.02;
    party.Step(1);
    guest.Press(Actions::PushToTalk);
    MicrophoneOf(guest).voice = Hum();
    party.Step(4);
    EXPECT_GT(EarsOf(host).Rms(2), 0.02f);
    EXPECT_LT(EarsOf(host).SilentShare(2, 0.003f), 0.05f);
}

} // namespace
} // namespace Roviraz
