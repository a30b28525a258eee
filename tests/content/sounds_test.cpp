#include <gtest/gtest.h>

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

} // namespace
} // namespace Roviraz
