/*
 * Drives the voice output stage from two sides: a game side that starts it, queues numbered
 * frames, refreshes its settings and stops it, and an audio side that has blocks filled by Process
 * or Render. The first test runs the two sides on separate threads, and the last one calls both
 * from one thread so that exact sample values can be checked.
 */
#include "voice/on_audio_filter_read_vc_config.hpp"
#include "voice/vc_config.hpp"
#include "voice/voice_output_stage.hpp"

#include <atomic>
#include <cmath>
#include <thread>

#include <gtest/gtest.h>

namespace Roviraz {
namespace {

TEST(VoiceOutputStage, TheAudioThreadPlaysWhatTheGameQueuesAndStoppingWaitsForIt) {
    VcConfig config;
    config.Init();
    auto stage = std::make_shared<VoiceOutputStage>();
    ASSERT_TRUE(stage->Start(config, OnAudioFilterReadVcConfig{}, {}));

    // Both flags are shared between the two threads, hence atomic. The audio thread loops until
    // stop is set, which happens after the stage itself has been stopped.
    std::atomic<bool> stop = false;
    std::atomic<int> loudBlocks = 0;
    std::thread audio([&] {
        std::vector<float> block(512);
        while (!stop) {
            std::ranges::fill(block, 1.f);
            stage->Process(block);
            if (std::abs(block[100]) > 0.05f) ++loudBlocks;
        }
    });
    std::vector<float> frame(size_t(config.samplesPerFrame));
    for (int32_t index = 0; index < 400; ++index) {
        for (size_t i = 0; i < frame.size(); ++i) frame[i] = 0.5f * std::sin(float(i) * 0.05f + float(index));
        // Indices 9, 19, 29 and so on are queued with no samples, so the audio thread also meets
        // gaps in the stream. The changing resampler quality likewise lands while blocks are being
        // processed.
        stage->Queue(index, index % 10 == 9 ? std::span<const float>{} : frame);
        stage->Refresh({.resamplerQuality = index % 2 ? 4 : 5});
        std::this_thread::yield();
    }
    // The newest frames are still queued or buffered: wait until the audio thread has played some.
    for (int wait = 0; wait < 5000 && loudBlocks == 0; ++wait)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    // The audio thread is still calling Process here, since its own flag is raised two lines
    // further down. Raising the flag first would leave the overlap of Stop and Process untried.
    stage->Stop();
    EXPECT_FALSE(stage->IsRunning());
    stop = true;
    audio.join();
    EXPECT_GT(loudBlocks.load(), 0);
}

TEST(VoiceOutputStage, ItsBufferSizeReadsAsWholeTensOfMilliseconds) {
    struct Case {
        int32_t asked, read;
    };
    // Halves round up, so 14 reads as 10 and 15 as 20; the result is then kept within 10 to 100,
    // which is why 0 reads as 10 and 200 as 100.
    for (const Case& c : {Case{14, 10}, Case{15, 20}, Case{0, 10}, Case{200, 100}, Case{10, 10}})
        EXPECT_EQ(OnAudioFilterReadVcConfig{.resamplerBufferMs = c.asked}.ResamplerBufferMs(), c.read) << c.asked;
}

TEST(VoiceOutputStage, StereoHearsTheVoiceInBothEarsAndSixChannelsHearNothing) {
    VcConfig config;
    config.Init();
    VoiceOutputStage stage;
    stage.Start(config, OnAudioFilterReadVcConfig{.minDelayMs = 0}, {});
    const std::vector<float> frame(size_t(config.samplesPerFrame), 0.5f);
    for (int32_t index = 0; index < 6; ++index) stage.Queue(index, frame);
    std::vector<float> stereo(2 * 480, 1.f);
    for (int i = 0; i < 4; ++i) {
        std::ranges::fill(stereo, 1.f);
        stage.Render(stereo, 2);
    }
    // Samples are interleaved, so 200 and 201 are the left and right ear of the same moment,
    // number 100 of the block.
    EXPECT_FLOAT_EQ(stereo[200], 0.5f);
    EXPECT_FLOAT_EQ(stereo[201], 0.5f);
    // Filled with ones beforehand, so that zeros afterwards prove that Render overwrote the block
    // and did not just leave it alone.
    std::vector<float> surround(6 * 480, 1.f);
    stage.Render(surround, 6);
    EXPECT_TRUE(std::ranges::all_of(surround, [](float sample) { return sample == 0; }));
}

} // namespace
} // namespace Roviraz
