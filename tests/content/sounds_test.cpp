#include <gtest/gtest.h>

#include "content/sounds/body_sounds.hpp"
#include "content/sounds/dog_sounds.hpp"
#include "engine/audio/audio_mixer.hpp"
#include "engine/audio/audio_output.hpp"
#include "helpers/audio_clip_player.hpp"
#include "support/party.hpp"
#include "ui/networked_audio_source.hpp"

namespace Roviraz {
namespace {

void CollectClips(const SceneObject& root, std::map<std::string, AudioClipPtr>& clips) {
    const auto collect = [&](std::span<const AudioClipPtr> some) {
        for (const AudioClipPtr& clip : some)
            if (clip) clips.emplace(clip->Name(), clip);
    };
    for (const auto* source : root.GetAllInChildren<AudioSource>(Inactive::Include)) collect({&source->clip, 1});
    for (const auto* player : root.GetAllInChildren<Tovrin::AudioClipPlayer>(Inactive::Include)) collect(player->clips);
    for (const auto* shared : root.GetAllInChildren<NetworkedAudioSource>(Inactive::Include)) collect(shared->clips);
}

TEST(Sounds, AreAudibleWithoutClippingAndNeitherStartNorLoopWithAClick) {
    Party party({.guests = 0});
    World& world = party.Host().GetWorld();
    std::map<std::string, AudioClipPtr> clips;
    for (const AudioSource* source : world.FindAll<AudioSource>(Inactive::Include))
        CollectClips(source->Object().Root(), clips);
    for (const Template* listed : world.catalog.Templates()) CollectClips(world.Prototype(*listed), clips);
    EXPECT_GT(clips.size(), 50u);

    for (const auto& [name, clip] : clips) {
        // The steady signal that a voice is multiplied into is no sound of its own.
        if (name == "DummySpatializationClip") continue;
        SCOPED_TRACE(name);
        const std::span<const float> samples = clip->Samples();
        float peak = 0, steepest = 0.01f;
        double sum = 0;
        for (size_t i = 1; i < samples.size(); ++i) {
            peak = std::max(peak, std::abs(samples[i]));
            steepest = std::max(steepest, std::abs(samples[i] - samples[i - 1]));
            sum += samples[i];
        }
        EXPECT_TRUE(peak > 0.05f && peak <= 1) << peak;
        EXPECT_LT(std::abs(sum) / double(samples.size()), 0.05) << "is not centred, or not a number";
        EXPECT_LE(std::abs(samples.front() - samples.back()), steepest);
    }
}

/// How alike the two ears are: 1 for one sound in both, 0 for two that have nothing in common.
double EarCorrelation(std::span<const float> stereo) {
    double both = 0, left = 0, right = 0;
    for (size_t i = 0; i + 1 < stereo.size(); i += 2) {
        both += double(stereo[i]) * stereo[i + 1];
        left += double(stereo[i]) * stereo[i];
        right += double(stereo[i + 1]) * stereo[i + 1];
    }
    return both / std::sqrt(left * right + 1e-30);
}

TEST(Sounds, TheHallSoundsWideRatherThanFromBetweenTheEars) {
    Party party({.guests = 0});
    World& world = party.Host().GetWorld();
    // The device's thread would not play a clip before its samples are made.
    for (const AudioSource* source : world.FindAll<AudioSource>())
        if (source->clip) source->clip->Samples();
    AudioOutput output;
    world.Service<AudioMixer>().SetOutput(&output);
    // A frame's worth of sound after each frame, for three seconds once the first is over.
    std::vector<float> heard, block(2 * AudioSampleRate / 60);
    for (int frame = 0; frame < 240; ++frame) {
        party.StepFrames();
        output.Render(block);
        if (frame >= 60) heard.insert(heard.end(), block.begin(), block.end());
    }
    const float loudest = std::ranges::max(heard, {}, [](float sample) { return std::abs(sample); });
    EXPECT_GT(std::abs(loudest), 0.01f) << "the hall is silent";
    EXPECT_LT(EarCorrelation(heard), 0.8);
}

/// A burst of a sound: where it starts and peaks, in seconds.
struct Burst {
    float start, peak;
};

/// The stretches, in steps of 5 ms, that come within 18 dB of the sound's loudest.
std::vector<Burst> BurstsOf(const AudioClip& clip) {
    constexpr size_t Step = AudioSampleRate / 200;
    const std::span<const float> samples = clip.Samples();
    std::vector<float> levels;
    for (size_t at = 0; at + Step <= samples.size(); at += Step) {
        double sum = 0;
        for (const float sample : samples.subspan(at, Step)) sum += double(sample) * sample;
        levels.push_back(float(sum / Step));
    }
    const float threshold = std::ranges::max(levels) * 0.016f;
    std::vector<Burst> bursts;
    for (size_t i = 0; i < levels.size(); ++i) {
        if (levels[i] <= threshold) continue;
        size_t end = i, loudest = i;
        for (; end < levels.size() && levels[end] > threshold; ++end)
            if (levels[end] > levels[loudest]) loudest = end;
        bursts.push_back({float(i) / 200, float(loudest) / 200});
        i = end;
    }
    return bursts;
}

TEST(Sounds, TheDogsSniffIsAQuickRunOfSwellingBreathsUnlikeAnyFootfall) {
    for (const AudioClipPtr& sniff : DogSounds::Sniffs()) {
        SCOPED_TRACE(sniff->Name());
        const std::vector<Burst> breaths = BurstsOf(*sniff);
        ASSERT_GE(breaths.size(), 6u);
        // Twice as quick as the feet of a runner, who lands one every 0.3 s.
        EXPECT_LT((breaths[5].start - breaths[0].start) / 5, 0.15f);
        for (const Burst& breath : std::span(breaths).first(5)) EXPECT_GE(breath.peak - breath.start, 0.02f);
    }
    for (const AudioClipPtr& step : BodySounds::WalkingSteps()) {
        SCOPED_TRACE(step->Name());
        const std::vector<Burst> taps = BurstsOf(*step);
        ASSERT_EQ(taps.size(), 1u);
        EXPECT_LT(taps[0].peak - taps[0].start, 0.01f) << "a foot lands at once";
    }
}

} // namespace
} // namespace Roviraz
