/*
 * Feeds numbered 20 ms frames of 960 equal samples to the voice outputs and checks what they make
 * of them. The clip is read as a ring of 50 slots, so frame 50 shares a slot with frame 0. The
 * fixture's tests hand frames in and step the world before they look at playback, slots or speed.
 * The multicast test needs no step, as it looks at the frame itself after the call.
 */
#include "engine/audio/audio_clip.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/core/world.hpp"
#include "voice/on_audio_filter_read_vc_output.hpp"
#include "voice/tov_vc.hpp"
#include "voice/vc_audio_source_output.hpp"

#include <gtest/gtest.h>

namespace Roviraz {
namespace {

/// A speaker played through a looping clip on the main thread.
struct SourceOutput : testing::Test {
    SourceOutput() {
        world.Build([&] {
            SceneObject& mouth = world.Create("Mouth");
            auto& vc = mouth.Add<TovVc>();
            source = &mouth.Add<AudioSource>();
            output = &mouth.Add<VcAudioSourceOutput>();
            output->audioSource = *source;
            output->tovVc = vc;
        });
        world.Step(0.01f);
    }

    std::vector<float> Frame(float value) const { return std::vector<float>(960, value); }
    // Reads the middle of the frame's slot: for frame 26, sample 26 * 960 + 480 = 25440.
    float SlotValue(int32_t index) const { return source->clip->SampleAt(size_t(index % 50) * 960 + 480); }

    World world;
    AudioSource* source = nullptr;
    VcAudioSourceOutput* output = nullptr;
};

TEST_F(SourceOutput, PlaysOnceEnoughIsBufferedForTheTargetLatency) {
    // Each frame adds 0.02 s, so two fall short of the 0.06 s asked for and the third reaches it.
    for (int32_t index = 0; index < 2; ++index) {
        auto frame = Frame(0.5f);
        output->ReceiveFrame(index, frame, 0.06f);
    }
    world.Step(0.0001f);
    EXPECT_FALSE(output->IsPlaying()) << "two frames are 0.04 s";
    auto third = Frame(0.5f);
    output->ReceiveFrame(2, third, 0.06f);
    world.Step(0.0001f);
    EXPECT_TRUE(output->IsPlaying());
    EXPECT_TRUE(source->IsPlaying());
    EXPECT_EQ(source->clip->Name(), "VcAudioClip");
}

TEST_F(SourceOutput, StaleSlotsAreSilencedAndTheSpeedStaysWithinBounds) {
    for (int32_t index = 0; index <= 26; ++index) {
        auto frame = Frame(0.25f);
        output->ReceiveFrame(index, frame, 0.04f);
    }
    world.Step(0.001f);
    world.Step(0.001f);
    EXPECT_EQ(SlotValue(0), 0) << "26 frames behind is 0.52 s";
    EXPECT_EQ(SlotValue(1), 0.25f) << "25 frames behind still plays";
    EXPECT_GE(source->pitch, 0.8f);
    EXPECT_LE(source->pitch, 1.2f);

    // Slot 20 is only 6 frames behind the newest, so it must be the 0.6 s without a frame that
    // clears it, not its age.
    world.Step(0.3f);
    world.Step(0.3f);
    EXPECT_EQ(SlotValue(20), 0) << "after half a second without a frame the clip is wiped";
}

TEST(MulticastOutput, GivesEachOutputTheSameFrameInTurn) {
    World world;
    OnAudioFilterReadVcOutput *first = nullptr, *second = nullptr;
    MulticastVcAudioOutput* both = nullptr;
    world.Build([&] {
        SceneObject& mouth = world.Create("Mouth");
        first = &mouth.Add<OnAudioFilterReadVcOutput>();
        second = &world.Create("Other").Add<OnAudioFilterReadVcOutput>();
        both = &mouth.Add<MulticastVcAudioOutput>();
        // The empty reference in the middle must not keep the frame from the output after it.
        both->multicastOutputs = {Ref<VcAudioOutput>(first), {}, Ref<VcAudioOutput>(second)};
    });
    first->Gain = 0.5f;
    second->Gain = 0.5f;
    std::vector<float> frame(960, 0.8f);
    both->ReceiveAndFilterFrame(0, frame, 0);
    EXPECT_FLOAT_EQ(frame[10], 0.2f) << "each applies its gain in place, so the second hears the first's";
}

} // namespace
} // namespace Roviraz
