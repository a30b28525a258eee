/*
 * Plays synthesised tones in a stepped world and judges them by the samples that the output
 * renders. The fixture joins the world's mixer to an output and puts a listener at the origin, and
 * Listen renders one block for each world step so that game time and sound keep pace. One test
 * renders on a thread of its own instead, and the last inspects a clip's samples without a world.
 */
#include <gtest/gtest.h>

#include <thread>

#include "content/sounds/mixer_groups.hpp"
#include "content/sounds/synth.hpp"
#include "engine/audio/audio_filters.hpp"
#include "engine/audio/audio_listener.hpp"
#include "engine/audio/audio_output.hpp"
#include "engine/audio/audio_source.hpp"

namespace Roviraz {
namespace {

using namespace Synth;

// The crest of 0.5 is the number from which the expected levels below are worked out.
AudioClipPtr Tone(float hz) {
    return MakeSound("Tone", {Sine(hz).For(0.5f).Hold(0.002f)}, 0.5f);
}

class Audio : public testing::Test {
protected:
    Audio() {
        mixer.SetLayout(Mixer::Layout());
        mixer.SetOutput(&output);
        world.Create("Ears").Add<AudioListener>();
    }

    AudioSource& SourceAt(Vec3 position, float hz = 440) {
        return world.Create("Source", position).Add<AudioSource>(Tone(hz));
    }

    /// The loudest sample in each ear during the last frame of that time.
    Vec2 Listen(float seconds) {
        // Samples alternate left and right. The block is overwritten in each frame, so the peak is
        // taken once fades have had time to settle.
        std::vector<float> block(2 * AudioSampleRate / 50);
        for (int frame = 0; frame < RoundToInt(seconds * 50); ++frame) {
            world.Step(0.02f);
            output.Render(block);
        }
        Vec2 peak;
        for (size_t i = 0; i < block.size(); ++i) peak[int(i % 2)] = std::max(peak[int(i % 2)], std::abs(block[i]));
        return peak;
    }

    // Declared before the world and so destroyed after it, since the world's mixer points at this
    // output.
    AudioOutput output;
    World world;
    AudioMixer& mixer = world.Service<AudioMixer>();
};

TEST_F(Audio, ASourceKeepsTimeWithoutADeviceAndMakesNoSamples) {
    mixer.SetOutput(nullptr);
    Time::SetScale(0);
    AudioSource& source = SourceAt({});
    source.pitch = 0.5f;
    // Half pitch stretches the clip to 1 second. With the delay it ends at 2, between the looks at
    // 1.9 and 2.1, although game time stands still.
    source.PlayDelayed(1);
    Listen(1.9f);
    EXPECT_TRUE(source.IsPlaying());
    Listen(0.2f);
    EXPECT_FALSE(source.IsPlaying());

    source.loop = true;
    source.Play();
    source.Seek(0.4f);
    Listen(0.6f);
    // 0.6 seconds at half pitch advance the clip by 0.3, and 0.4 + 0.3 wraps around the length of
    // 0.5 to 0.2.
    EXPECT_NEAR(source.PlaybackTime(), 0.2f, 0.001f);
    source.Object().SetActive(false);
    EXPECT_FALSE(source.IsPlaying());
    EXPECT_FALSE(source.clip->IsReady());
}

TEST_F(Audio, APlacedSoundPansAndFadesUntilItsBlendIsTakenAway) {
    AudioSource& source = SourceAt({3, 0, 0});
    source.loop = true;
    source.Play();
    const Vec2 beside = Listen(0.1f);
    // A head shades the far ear by more than twelve decibels.
    EXPECT_GT(beside.y, 4 * beside.x);
    source.Object().SetPosition({-3, 0, 0});
    const Vec2 otherSide = Listen(0.1f);
    EXPECT_GT(otherSide.x, 4 * otherSide.y);
    source.Object().SetPosition({0, 0, 12});
    EXPECT_NEAR(Listen(0.1f).x, 0.125f, 0.005f);
    source.Object().SetPosition({0, 0, 100});
    EXPECT_LT(Listen(0.1f).x, 0.001f);
    source.spatialBlend = 0.5f;
    // The placed half is silent at this distance, and the other half ignores it: 0.5 × 0.5 = 0.25.
    EXPECT_NEAR(Listen(0.1f).x, 0.25f, 0.005f);
    source.Object().Destroy();
    EXPECT_LT(Listen(0.1f).x, 0.001f);
}

TEST_F(Audio, OneShotsOverlapAndNeverClip) {
    AudioSource& source = SourceAt({});
    source.PlayOneShot(source.clip, 0.5f);
    source.PlayOneShot(source.clip, 0.25f);
    // Both shots start together, so their crests add up: 0.5 × (0.5 + 0.25).
    EXPECT_NEAR(Listen(0.1f).x, 0.375f, 0.005f);
    for (int i = 0; i < 200; ++i) SourceAt({}).Play();
    // Plainly added, two hundred crests of 0.5 would come to 100.
    const float loudest = Listen(0.1f).x;
    EXPECT_TRUE(loudest > 0.8f && loudest < 1) << loudest;
}

TEST_F(Audio, ALoudMixIsTurnedDownSmoothlyAndNeverFlattenedAgainstTheCeiling) {
    for (int i = 0; i < 40; ++i) SourceAt({}, 110).Play();
    std::vector<float> block(2 * AudioSampleRate / 50);
    float loudest = 0;
    size_t longestRunAtTheTop = 0;
    // Looks at the onset too, which Listen would skip, because a limiter that reacts late
    // overshoots there.
    for (int frame = 0; frame < 20; ++frame) {
        world.Step(0.02f);
        output.Render(block);
        for (size_t side = 0; side < 2; ++side)
            for (size_t i = side, run = 0; i < block.size(); i += 2) {
                loudest = std::max(loudest, std::abs(block[i]));
                // Steps of 2 stay on one ear. A round crest of 0.95 spends about 0.13 milliseconds
                // above 0.949, while a wave cut off at the ceiling would stay there much longer.
                run = std::abs(block[i]) > 0.949f ? run + 1 : 0;
                longestRunAtTheTop = std::max(longestRunAtTheTop, run);
            }
    }
    EXPECT_GT(loudest, 0.85f);
    EXPECT_LE(loudest, 0.9501f);
    // A wave of 110 Hz stays within a thousandth of its crest for a handful of samples, no more.
    EXPECT_LT(longestRunAtTheTop, 8u);
}

TEST_F(Audio, GroupVolumesSnapshotsAndFiltersShapeWhatIsHeard) {
    AudioSource& source = SourceAt({}, 4000);
    source.group = Mixer::Music;
    source.loop = true;
    source.Play();
    // A drop of 6.02 decibels halves the level. Music passes its own group and the master, so 0.5
    // becomes 0.125, whatever the explosions group is set to.
    mixer.SetFloat(Mixer::MasterVolume, -6.02f);
    mixer.SetFloat(Mixer::MusicVolume, -6.02f);
    mixer.SetFloat(Mixer::ExplosionsVolume, -80);
    EXPECT_NEAR(Listen(0.1f).x, 0.125f, 0.005f);

    mixer.TransitionTo(Mixer::HearingLossSnapshot, 0.1f);
    EXPECT_LT(Listen(0.2f).x, 0.002f);
    mixer.TransitionTo(Mixer::NormalSnapshot, 2);
    EXPECT_LT(Listen(0.4f).x, 0.02f);
    // The volumes set by hand outlast both snapshots.
    EXPECT_NEAR(Listen(1.7f).x, 0.125f, 0.005f);

    auto& filter = source.Object().Add<AudioLowPassFilter>();
    filter.cutoffFrequency = 200;
    EXPECT_LT(Listen(0.1f).x, 0.002f);
    filter.SetEnabled(false);
    source.Object().Add<AudioReverbFilter>();
    // Feeds the reverb before the source stops, or no tail would be left to hear.
    Listen(0.5f);
    source.Stop();
    EXPECT_GT(Listen(0.2f).x, 0.001f) << "the hall still rings";
}

TEST_F(Audio, LongClipsMadeWhileTheDeviceRendersOnItsOwnThreadAreHeardWhole) {
    // The device's thread renders as a sound card's callback would, while the game keeps starting and dropping sounds
    // whose samples are made on the loader's thread the first time that they are heard.
    std::atomic<bool> stop = false;
    // Only the device thread writes this after the start, so comparing first and storing
    // afterwards loses no update.
    std::atomic<float> loudest = 0;
    std::thread device([&] {
        std::vector<float> block(2 * 256);
        while (!stop) {
            output.Render(block);
            for (const float sample : block)
                if (std::abs(sample) > loudest) loudest = std::abs(sample);
            std::this_thread::sleep_for(std::chrono::microseconds(200));
        }
    });
    std::vector<AudioSource*> playing;
    for (int frame = 0; frame < 150; ++frame) {
        const AudioClipPtr clip =
            MakeSound("Long " + std::to_string(frame), {Sine(220.f + float(frame)).For(1.5f).Hold(0.002f)}, 0.3f);
        AudioSource& source = world.Create("Source", Vec3{float(frame % 5) - 2, 0, 1}).Add<AudioSource>(clip);
        source.Play();
        playing.push_back(&source);
        if (playing.size() > 6) {
            // The pointer is dropped at once, before the next step frees the object.
            playing.front()->Object().Destroy();
            playing.erase(playing.begin());
        }
        world.Step(0.02f);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    // However slowly either thread runs, the last sound is heard before long.
    playing.back()->loop = true;
    // The loop set above keeps the last clip from running out while the loader works. At 2
    // milliseconds or more a turn, the wait gives up after ten seconds at the earliest.
    for (int frame = 0; frame < 5000 && loudest < 0.05f; ++frame) {
        world.Step(0.02f);
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    stop = true;
    // The thread uses the output and these locals, so it must end before they do.
    device.join();
    EXPECT_GT(loudest.load(), 0.05f);
    EXPECT_LE(loudest.load(), 0.9501f);
}

TEST(Synthesiser, ATuneHasItsLengthItsPitchesAndSoftEnds) {
    // Four slots of half a second: a note, a rest, another note, and a dash that holds it on.
    const AudioClipPtr tune = MakeSound("Tune", {Sine().Notes("A4 . C#6 -", 0.5f).For(0.5f).Hold()}, 0.6f);
    EXPECT_FLOAT_EQ(tune->Length(), 2);
    const std::span<const float> samples = tune->Samples();
    // Counts rises through zero in a quarter of a second, so results are multiples of 4. Silence
    // has none and gives exactly 0.
    const auto hertzAt = [&](float seconds) {
        int rises = 0;
        for (int i = int(seconds * AudioSampleRate), end = i + AudioSampleRate / 4; i < end; ++i)
            rises += samples[i] <= 0 && samples[i + 1] > 0;
        return 4 * rises;
    };
    EXPECT_NEAR(hertzAt(0.1f), 440, 5);
    EXPECT_EQ(hertzAt(0.6f), 0);
    EXPECT_NEAR(hertzAt(1.6f), 1109, 5);
    EXPECT_NEAR(*std::ranges::max_element(samples), 0.6f, 0.01f);
    EXPECT_LT(std::abs(samples.front()) + std::abs(samples.back()), 0.002f);
}

} // namespace
} // namespace Roviraz
