/*
 * Checks the sound helpers in a bare World without players: picking clips, setting and fading
 * mixer volumes, the delay of distant sounds and the falloff curve written to a source. Volumes go
 * in as amplitudes and come out of the mixer in decibels, so the expected values are conversions
 * between the two.
 */
#include <gmock/gmock.h>

#include "content/sounds/mixer_groups.hpp"
#include "engine/audio/audio_listener.hpp"
#include "engine/render/camera.hpp"
#include "helpers/audio_clip_player.hpp"
#include "helpers/audio_volume_curve_tool.hpp"
#include "helpers/tov_audio.hpp"

namespace Roviraz {
namespace {

TEST(AudioClipPlayer, CyclesThroughItsClipsAndRefusesWhatIsNotThere) {
    World world;
    std::vector<std::string> warnings;
    // Collects every log line, so the comparison below also fails on a warning too many.
    world.logSink = [&](LogLevel, std::string_view line) { warnings.emplace_back(line); };
    SceneObject& feet = world.Create("Feet");
    auto& player = feet.Add<Tovrin::AudioClipPlayer>(feet.Add<AudioSource>(), std::vector<AudioClipPtr>{});
    EXPECT_EQ(player.RandomAudioClip(), nullptr);
    player.PlayAtIndex(3);
    // Three clips make 0 to 2 the valid indices, so 3 is just past the end.
    player.clips.assign(3, std::make_shared<AudioClip>("Step", 1, [](std::span<float>) {}));
    player.PlayAtIndex(3);
    EXPECT_FALSE(player.audioSource->IsPlaying());
    EXPECT_THAT(warnings,
                testing::ElementsAre("No audio clips on game object with name \"Feet\".",
                                     "Provided audio clip index \"3\" is invalid on game object with name \"Feet\"."));

    // The index is stored already advanced and may stand at 3, one past the last clip; the next
    // call wraps, plays the first clip and leaves 1.
    for (const int next : {1, 2, 3, 1}) {
        player.PlayCyclical();
        EXPECT_EQ(player.nextIndex, next);
    }
    EXPECT_TRUE(player.audioSource->IsPlaying());
}

TEST(TovAudio, VolumesAreClampedAndFadeInAmplitude) {
    World world;
    auto& mixer = world.Service<AudioMixer>();
    mixer.SetLayout(Mixer::Layout());
    // The 5 is clamped to 2, and 20 * log10(2) is 6.02 dB.
    TovAudio::SetMixerGroupVolumeParameter(mixer, Mixer::MusicVolume, 5, 2);
    EXPECT_NEAR(*mixer.GetFloat(Mixer::MusicVolume), 6.02f, 0.01f);
    EXPECT_FALSE(TovAudio::TryGetMixerGroupVolumeParameter(mixer, "Missing"));

    // Fades from 2 to 0 in one second. Halfway the amplitude is 1; a fade in decibels would be
    // near -37 dB by then.
    world.Create("Fader").Add<AudioSource>().Start(TovAudio::CoFadeMixerGroup(mixer, Mixer::MusicVolume, 1, 0));
    for (int frame = 0; frame < 5; ++frame) world.Step(0.1f);
    EXPECT_NEAR(*TovAudio::TryGetMixerGroupVolumeParameter(mixer, Mixer::MusicVolume), 1, 0.01f);
    for (int frame = 0; frame < 7; ++frame) world.Step(0.1f);
    // Amplitude 0 has no finite decibel value, so silence is stored as -80.
    EXPECT_NEAR(*mixer.GetFloat(Mixer::MusicVolume), -80, 0.01f);
}

TEST(TovAudio, SoundTakesTimeToReachTheMainCamerasListener) {
    World world;
    SceneObject& eyes = world.Create("Camera");
    eyes.Add<Camera>();
    // Without a listener there is nothing to measure to, and the delay is 0.
    EXPECT_EQ(TovAudio::GetDelaySeconds({686, 0, 0}, 343), 0);
    eyes.Add<AudioListener>();
    // The listener is at the origin, so 686 m at 343 m/s takes 2 s.
    EXPECT_FLOAT_EQ(TovAudio::GetDelaySeconds({686, 0, 0}, 343), 2);
}

TEST(AudioVolumeCurveTool, WritesACurveThatEndsInSilenceWhateverItsStep) {
    World world;
    SceneObject& siren = world.Create("Siren");
    auto& source = siren.Add<AudioSource>();
    auto& tool = siren.Add<Tovrin::AudioVolumeCurveTool>();
    source.maxDistance = 120;
    tool.Apply();
    EXPECT_FLOAT_EQ(source.Attenuation(0), 1);
    // The curve falls as one over the distance, 1/4 at 4 m, yet is already silent at 110 m, short
    // of the maximum of 120.
    EXPECT_FLOAT_EQ(source.Attenuation(4), 0.25f);
    EXPECT_FLOAT_EQ(source.Attenuation(110), 0);

    // A step of 0 would never advance along the distance, so Apply must still come to an end, here
    // with 11 keys.
    tool.largeDeltaDistance = 0;
    tool.Apply();
    EXPECT_EQ(source.customRolloff.keys.size(), 11u);
}

} // namespace
} // namespace Roviraz
