
/*
 * Runs small sound, sense and curio components for a few simulated seconds and checks what they
 * leave behind: recorded volumes, playing sources, mixer settings, light levels and glyph colours.
 * Tests whose result has to reach another peer start a `Party` on the scene from `WithNoisyThing`,
 * act on one peer and read the other after stepping. The rest need no network: they build a bare
 * `World` or a party without guests. Nothing moves between a call and its check unless the world
 * or party is stepped, so the step lengths are part of what is tested.
 */
#include "content/sounds/synth.hpp"
#include "engine/audio/audio_mixer.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/render/light.hpp"
#include "engine/widgets/text.hpp"
#include "helpers/audio_clip_player.hpp"
#include "support/play.hpp"
#include "ui/fx/flash_volume_manager.hpp"
#include "ui/fx/hearing_loss_manager.hpp"
#include "ui/fx/red_blue_light_flasher.hpp"
#include "ui/fx/roach_controller.hpp"
#include "ui/fx/spin_with_ramp.hpp"
#include "ui/fx/text_rainbow.hpp"
#include "ui/impact_sfx.hpp"
#include "ui/networked_audio_source.hpp"
#include "ui/spark_up_audio.hpp"

#include <gmock/gmock.h>

namespace Roviraz {
namespace {

/// Writes down the volumes that it is asked to play at.
struct Ear final : Tovrin::AudioClipPlayer {
    // Kept in the order played, so that one match covers loudness, order and the absence of extra
    // sounds.
    std::vector<float> volumes;
    void PlayRandom(float volume) override { volumes.push_back(volume); }
};

/// A scene with nothing in it but one thing that makes noises.
PartyOptions WithNoisyThing() {
    // The peer's index is ignored: host and guest must register the same scene under the same
    // name.
    return {.scene = "Noise", .prepare = [](World& world, int) {
                world.catalog.AddScene("Noise", [](World& scene) {
                    SceneObject& thing = scene.Create("Noisy thing");
                    thing.Add<ImpactSfx>().clipPlayer = thing.Add<Ear>();
                    NetworkedAudioSource& speaker = thing.Add<NetworkedAudioSource>();
                    speaker.audioSource = thing.Add<AudioSource>();
                    // The empty slot stands first, so a search by name has to get past it before
                    // it can find "Ding" or give up on "Dong".
                    speaker.clips = {nullptr, Synth::MakeSound("Ding", {Synth::Bell().For(2)})};
                });
            }};
}

void Step(World& world, float seconds) {
    // Rounded and not truncated, since a product that falls just short of a whole number would
    // lose a frame: 0.51 s must give 51 frames of 10 ms.
    for (int frame = 0; frame < RoundToInt(seconds * 100); ++frame) world.Step(0.01f);
}

TEST(SharedSounds, ImpactsAreAsLoudAsTheyAreHardAndPushesAreRationed) {
    Party party(WithNoisyThing());
    ImpactSfx& impacts = party.Host().Find<ImpactSfx>();
    // The expected volumes fit a straight line from speed 2 to 20: 2 plays at 0, 11 at (11 - 2) /
    // 18 = 0.5, and 30 is held at 1. 1.9 lies below the line and plays nothing at all, not even at
    // volume 0.
    for (const float speed : {1.9f, 2.f, 11.f, 30.f}) impacts.ServerImpact(speed);
    // Three pushes start within 0.4 s and only two are heard, each at (6.5 - 2) / 18 = 0.25.
    for (int push = 0; push < 3; ++push) {
        party.Host().Find<ImpactSfx>().ServerPlayerImpact(6.5f);
        party.Step(0.2);
    }
    // Set on the host, where the impacts are reported; the hard impact after it must add no sixth
    // volume to the guest's list.
    impacts.isDisabled = true;
    party.Host().Find<ImpactSfx>().ServerImpact(30);
    party.Settle();
    EXPECT_THAT(party.Guest().Find<Ear>().volumes, testing::ElementsAre(0, 0.5f, 1, 0.25f, 0.25f));
}

TEST(SharedSounds, AGuestCanHaveEveryonePlayAListedClipAndNothingElse) {
    Party party(WithNoisyThing());
    // The guest asks and the host's own source is looked at, so a clip counts only once the
    // request has crossed the network.
    const auto isHeardAfter = [&](const std::string& clip) {
        party.Guest().Find<NetworkedAudioSource>().CmdPlayClip(clip, 5);
        party.Settle();
        return party.Host().Find<NetworkedAudioSource>().audioSource->IsPlaying();
    };
    // The unknown clip goes first: after "Ding" the source could still be playing and the check
    // would prove nothing.
    EXPECT_FALSE(isHeardAfter("Dong"));
    EXPECT_FALSE(party.Host().Logged("Dong"));
    EXPECT_TRUE(isHeardAfter("Ding"));
}

TEST(SharedSounds, SparksTakeAFreeSourceAndNeedNone) {
    World world;
    SparkUpAudio& sparks = world.Create("Fuse").Add<SparkUpAudio>();
    // With the list still empty, this call must simply do nothing.
    sparks.PlaySparkUpSfx();
    for (int i = 0; i < 6; ++i)
        sparks.sparkUpSfxes.emplace_back(sparks.Object().Add<AudioSource>(Synth::MakeSound("Spark", {Synth::Noise()})));
    // Six calls for six sources: picking a busy one again would leave another silent and fail the
    // loop below.
    for (int i = 0; i < 6; ++i) sparks.PlaySparkUpSfx();
    for (const AudioSource* source : sparks.sparkUpSfxes) EXPECT_TRUE(source->IsPlaying());
}

TEST(Senses, AWeakerFlashHoldsTheStrongerOneWhichThenFades) {
    World world;
    FlashVolumeManager& flash = world.Create("Flash").Add<FlashVolumeManager>();
    flash.SetFlashLevel(0.8f, 0);
    // The weaker flash does not pull the level down at once. After 1 s it is still 0.8, and after
    // 3 s it has sunk to the 0.3 of the second flash, not to 0.
    flash.SetFlashLevel(0.3f, 1);
    Step(world, 1);
    EXPECT_NEAR(flash.FlashLevel(), 0.8f, 0.01f);
    Step(world, 2);
    EXPECT_NEAR(flash.FlashLevel(), 0.3f, 0.01f);
}

TEST(Senses, ABlastIsHeardClearlyThenMuffledAndLeavingTheLevelCuresIt) {
    Party party({.guests = 0});
    Peer& host = party.Host();
    // Asks the mixer and not the component, because the component is gone by the last check.
    const auto isMuffled = [&] {
        return host.Service<AudioMixer>().CurrentEffect("Surroundings").lowPassCutoff < 5000;
    };
    // Far longer than the 2.25 s that the test steps in all, so the muffling cannot run out by
    // itself and only the destruction below can end it.
    host.Find<HearingLossManager>().MuffleAudioForSeconds(60);
    party.Step(0.15);
    EXPECT_FALSE(isMuffled());
    party.Step(1);
    EXPECT_TRUE(isMuffled());
    host.Find<HearingLossManager>().Object().Destroy();
    party.Step(1.1);
    EXPECT_FALSE(isMuffled());
}

TEST(Curios, RoachesKeepToTheFloorUntilSteppedOnAndAreThenReplaced) {
    Party party({.guests = 0});
    Peer& host = party.Host();
    party.Step(30);
    const std::vector<RoachController*> roaches = host.FindAll<RoachController>();
    for (const RoachController* roach : roaches) EXPECT_NEAR(roach->Object().Position().y, 0.1f, 0.1f);

    // A `Ref` and not a plain pointer, since it turns false once the roach is destroyed.
    const Ref<RoachController> victim = roaches.front();
    // Stopped first, so that it is still at the quiet spot when the player is put there.
    victim->moveSpeed = 0;
    victim->Object().SetPosition(QuietSpot + Vec3(0, 0.1f, 0));
    PlaceAt(party, host, QuietSpot);
    party.Step(0.2);
    EXPECT_FALSE(victim);
    party.Step(10);
    EXPECT_EQ(host.FindAll<RoachController>().size(), roaches.size());
}

TEST(Curios, AMotorRunsDownAndPoliceLightsTakeTurns) {
    World world;
    SceneObject& object = world.Create("Curio");
    SpinWithRamp& motor = object.Add<SpinWithRamp>();
    motor.debugLogs = false;
    motor.StartSpin();
    Light &red = object.Add<Light>(), &blue = object.Add<Light>();
    RedBlueLightFlasher& flasher = object.Add<RedBlueLightFlasher>();
    flasher.redLights = {red};
    // The empty slot has to be skipped for the blue light behind it to flash.
    flasher.blueLights = {nullptr, blue};

    Step(world, 0.75f);
    EXPECT_EQ(motor.CurrentSpeed(), 180);
    // Halfway through a change at 0.75 s, with red ahead by 5; at 1.26 s blue leads by the full
    // 10.
    EXPECT_NEAR(red.intensity - blue.intensity, 5, 0.1f);
    motor.StopSpin();
    Step(world, 0.51f);
    EXPECT_EQ(motor.CurrentSpeed(), 0);
    EXPECT_EQ(blue.intensity - red.intensity, 10);
}

TEST(TextEffects, ARainbowSpreadsOverEveryCharacterAndLeavesWithItsComponent) {
    World world;
    Text& text = world.Create("Text").Add<Text>();
    text.text = "a c";
    TextRainbow& rainbow = text.Object().Add<TextRainbow>();
    // The space draws no quad, so three characters leave two, and these carry the two ends of the
    // rainbow: red, then blue.
    ASSERT_EQ(text.Quads().size(), 2u);
    EXPECT_EQ(text.Quads()[0].color.ToHex() + text.Quads()[1].color.ToHex(), "FF00000000FF");
    rainbow.SetEnabled(false);
    EXPECT_EQ(text.Quads()[0].color, Colors::White);
}

} // namespace
} // namespace Roviraz
