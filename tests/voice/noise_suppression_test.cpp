#include "voice/denoiser_worker.hpp"
#include "voice/rnnoise_denoiser.hpp"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <thread>

#include "engine/audio/capture_buffer.hpp"

#include <gtest/gtest.h>

namespace Roviraz {
namespace {

float Rms(std::span<const float> samples) {
    double sum = 0;
    for (const float sample : samples) sum += double(sample) * sample;
    return float(std::sqrt(sum / double(samples.size())));
}

TEST(NoiseSuppression, TakesMainsHumOutOfTheMicrophone) {
    RnnoiseDenoiser denoiser;
    ASSERT_TRUE(denoiser.IsReady());
    std::vector<float> block(RnnoiseDenoiser::FrameSize);
    float heardIn = 0, heardOut = 0;
    for (int n = 0, at = 0; n < 200; ++n) {
        for (float& sample : block) {
            const float t = float(at++) / 48000;
            // Mains hum with its second harmonic, in 16-bit units.
            sample = 9000 * std::sin(2 * 3.14159265f * 50 * t) + 3000 * std::sin(2 * 3.14159265f * 100 * t);
        }
        const float in = Rms(block);
        denoiser.ProcessFrame(block);
        if (n >= 150) {
            heardIn += in;
            heardOut += Rms(block);
        }
    }
    EXPECT_LT(heardOut, heardIn / 30) << "at least 30 dB quieter";
}

TEST(NoiseSuppression, StatesOfTheSameThreadWorkApart) {
    RnnoiseDenoiser first, second;
    std::vector<float> silent(RnnoiseDenoiser::FrameSize, 0), loud(RnnoiseDenoiser::FrameSize, 0);
    for (size_t i = 0; i < loud.size(); ++i) loud[i] = 8000 * std::sin(float(i) * 0.05f);
    for (int n = 0; n < 20; ++n) {
        first.ProcessFrame(loud);
        second.ProcessFrame(silent);
    }
    EXPECT_EQ(Rms(silent), 0);
}

TEST(NoiseSuppression, SuppressorsOnThreadsOfTheirOwnRunSideBySide) {
    // Every player's suppressor runs on a thread of its own where several share a process (the harness, a benchmark).
    auto run = [](float pitch) {
        RnnoiseDenoiser denoiser;
        std::vector<float> block(RnnoiseDenoiser::FrameSize), heard;
        for (int n = 0, at = 0; n < 300; ++n) {
            for (float& sample : block) sample = 9000 * std::sin(pitch * float(at++));
            denoiser.ProcessFrame(block);
            heard.insert(heard.end(), block.begin(), block.end());
        }
        return heard;
    };
    const std::vector<float> low = run(0.01f), high = run(0.2f);
    std::vector<float> lowBeside, highBeside;
    std::thread first([&] { lowBeside = run(0.01f); }), second([&] { highBeside = run(0.2f); });
    first.join();
    second.join();
    EXPECT_EQ(lowBeside, low);
    EXPECT_EQ(highBeside, high);
}

/// Mains hum at full scale from sample `at` on, as a microphone records it.
std::vector<float> Hum(uint64_t at, size_t count) {
    std::vector<float> samples(count);
    for (float& sample : samples) sample = 0.3f * std::sin(2 * 3.14159265f * 50 * float(at++) / 48000);
    return samples;
}

TEST(NoiseSuppression, AWorkerKeepsPaceWithTheMicrophoneAndHandsBackWholeFramesAsTheSuppressorMakesThem) {
    constexpr size_t Block = RnnoiseDenoiser::FrameSize, FrameSize = 2 * Block;
    // Fed as an engine frame at 60 Hz records, which ends mid-block; taken 20 ms at a time.
    constexpr size_t Recorded = 800;
    constexpr uint64_t First = 1000;
    std::vector<std::vector<float>> frames;
    {
        DenoiserWorker worker;
        worker.Restart(First);
        uint64_t fed = First, taken = First;
        for (int n = 0; n < 121; ++n) {
            ASSERT_EQ(worker.Feed(fed, Hum(fed, Recorded), 1), Recorded);
            fed += Recorded;
            for (; taken + FrameSize <= fed; taken += FrameSize) {
                worker.WaitFor(taken + FrameSize);
                ASSERT_TRUE(worker.TryTake(taken, frames.emplace_back(FrameSize)));
            }
        }
        EXPECT_TRUE(worker.IsReady());

        // The last block is not whole: it is neither done nor waited for.
        worker.WaitFor(fed);
        std::vector<float> frame(FrameSize);
        EXPECT_FALSE(worker.TryTake(taken, frame));
        EXPECT_EQ(worker.FedUntil(), fed);
        const uint64_t lastBlock = fed - (fed - First) % Block;
        EXPECT_TRUE(worker.Continues(lastBlock));
        EXPECT_FALSE(worker.Continues(lastBlock + 1));
        EXPECT_FALSE(worker.Continues(lastBlock + Block));
        // Nobody takes what is left when it goes.
        worker.Feed(fed, Hum(fed, FrameSize), 1);
    }

    // The same stream through a suppressor of this thread's own.
    RnnoiseDenoiser alone;
    float heardIn = 0, heardOut = 0;
    for (size_t n = 0; n < frames.size(); ++n) {
        std::vector<float> expected = Hum(First + n * FrameSize, FrameSize);
        heardIn += Rms(expected);
        for (size_t at = 0; at < FrameSize; at += Block) {
            const std::span<float> block = std::span(expected).subspan(at, Block);
            for (float& sample : block) sample *= 32767;
            alone.ProcessFrame(block);
            for (float& sample : block) sample *= 1 / 32767.f;
        }
        ASSERT_EQ(frames[n], expected) << "frame " << n;
        heardOut += Rms(frames[n]);
    }
    EXPECT_LT(heardOut, heardIn / 4) << "hum taken out";
}

TEST(NoiseSuppression, AWorkerStartedAfreshForgetsTheStreamBeforeAndAppliesTheVolumeFirst) {
    constexpr size_t FrameSize = 2 * RnnoiseDenoiser::FrameSize;
    DenoiserWorker worker;
    std::vector<float> frame(FrameSize);
    const std::vector<float> loud = Hum(0, FrameSize * 15);
    worker.Feed(0, loud, 1);
    worker.WaitFor(loud.size());
    ASSERT_TRUE(worker.TryTake(loud.size() - FrameSize, frame));
    EXPECT_GT(Rms(frame), 0);

    worker.Restart(100000);
    EXPECT_FALSE(worker.TryTake(loud.size() - FrameSize, frame));
    EXPECT_FALSE(worker.Continues(0));
    // At a volume of nothing, the loudest hum comes back as silence, once what the suppressor overlaps has gone by.
    worker.Feed(100000, loud, 0);
    worker.WaitFor(100000 + loud.size());
    ASSERT_TRUE(worker.TryTake(100000 + loud.size() - FrameSize, frame));
    EXPECT_LT(Rms(frame), 1e-6f);
}

/// Fed to the worker from `from` on, a frame at a time, as the game's frames come: what it made of them.
std::vector<float> CleanedBy(DenoiserWorker& worker, uint64_t from, std::span<const float> samples) {
    constexpr size_t FrameSize = 2 * RnnoiseDenoiser::FrameSize;
    std::vector<float> cleaned(samples.size() / FrameSize * FrameSize);
    for (size_t at = 0; at < cleaned.size(); at += FrameSize) {
        worker.Feed(from + at, samples.subspan(at, FrameSize), 1);
        worker.WaitFor(from + at + FrameSize);
        EXPECT_TRUE(worker.TryTake(from + at, std::span(cleaned).subspan(at, FrameSize)));
    }
    return cleaned;
}

std::vector<float> Joined(std::initializer_list<std::vector<float>> parts) {
    std::vector<float> joined;
    for (const std::vector<float>& part : parts) joined.insert(joined.end(), part.begin(), part.end());
    return joined;
}

// A word after a pause of digital silence, as a synthesiser or a microphone's own gate leaves between words, is
// cleaned as a new suppressor cleans it, whether the pause is in one stream or between two holds of the push-to-talk
// key; the suppressor had kept what the close of the word before left in it, and let the next word's first sounds
// through fainter. A stop inside a word, and a hold after one that ended in a room's noise, keep what it has learnt.
TEST(NoiseSuppression, AWordAfterAPauseOfDigitalSilenceIsCleanedAsThoughSaidAlone) {
    constexpr size_t FrameSize = 2 * RnnoiseDenoiser::FrameSize;
    const std::vector<float> before = Hum(0, FrameSize * 15), word = Hum(7, FrameSize * 4);
    const auto silence = [](double seconds) { return std::vector<float>(size_t(seconds * 48000), 0.f); };
    struct Case {
        const char* what;
        /// Digital silence at the end of the stream before and, after the key went down again if it did, before
        /// the word.
        double endedIn, pause;
        bool isHeldAgain, isAlone;
    };
    for (const Case& heard :
         {Case{"a pause between words", 0, 0.4, false, true}, Case{"a stop inside a word", 0, 0.1, false, false},
          Case{"a hold that starts before the word", 0, 0.1, true, true},
          Case{"a hold after one that ended in silence", 0.1, 0, true, true},
          Case{"a hold after one that ended in sound", 0, 0, true, false}}) {
        DenoiserWorker worker;
        const std::vector<float> first = Joined({before, silence(heard.endedIn)});
        CleanedBy(worker, 0, first);
        const uint64_t from = heard.isHeldAgain ? 100000 : first.size();
        if (heard.isHeldAgain) worker.Restart(from);
        const std::vector<float> then = Joined({silence(heard.pause), word});
        const std::vector<float> cleaned = CleanedBy(worker, from, then);
        DenoiserWorker alone;
        const std::vector<float> expected = CleanedBy(alone, 0, then);
        // What comes out during the pause still has the close of the sound before it.
        const auto said = long(then.size() - word.size());
        EXPECT_EQ(std::equal(cleaned.begin() + said, cleaned.end(), expected.begin() + said), heard.isAlone)
            << heard.what;
    }
}

TEST(NoiseSuppression, AWorkerFollowingARecordingTakesWhatComesInByItselfNoFurtherThanAllowedUntilItIsStopped) {
    constexpr size_t FrameSize = 2 * RnnoiseDenoiser::FrameSize;
    constexpr uint64_t Start = 2 * FrameSize, Until = 5 * FrameSize;
    const auto clip = std::make_shared<CaptureBuffer>(48000);
    clip->Write(Hum(0, Start));
    DenoiserWorker worker;
    worker.Restart(Start);
    worker.Follow(clip, Until, 0.5f);
    // Recorded after it was told to follow, and beyond what it may take.
    clip->Write(Hum(Start, 4 * FrameSize));
    std::vector<float> frame(FrameSize);
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (!worker.TryTake(Until - FrameSize, frame) && std::chrono::steady_clock::now() < giveUp)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    EXPECT_EQ(worker.FedUntil(), Until);

    // The same as a worker that is handed the same samples.
    DenoiserWorker fed;
    fed.Restart(Start);
    fed.Feed(Start, Hum(Start, Until - Start), 0.5f);
    fed.WaitFor(Until);
    std::vector<float> expected(FrameSize);
    ASSERT_TRUE(fed.TryTake(Until - FrameSize, expected));
    EXPECT_EQ(frame, expected);

    // Allowed further, it takes what was recorded beyond the old limit.
    worker.Follow(clip, Until + FrameSize, 0.5f);
    while (worker.FedUntil() < Until + FrameSize && std::chrono::steady_clock::now() < giveUp)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    EXPECT_EQ(worker.FedUntil(), Until + FrameSize);

    worker.Follow(nullptr, 0, 1);
    clip->Write(Hum(Start + 4 * FrameSize, FrameSize));
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    EXPECT_EQ(worker.FedUntil(), Until + FrameSize);
}

TEST(NoiseSuppression, AWorkerAheadOfItsLimitIsLeftToTheDeviceAsTheGameMovesTheLimitOn) {
    constexpr size_t FrameSize = 2 * RnnoiseDenoiser::FrameSize;
    const auto clip = std::make_shared<CaptureBuffer>(48000);
    DenoiserWorker worker;
    worker.Restart(0);
    worker.Follow(clip, 10 * FrameSize, 1);
    clip->Write(Hum(0, FrameSize));
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (worker.FedUntil() < FrameSize && std::chrono::steady_clock::now() < giveUp)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    ASSERT_EQ(worker.FedUntil(), FrameSize);
    // Waiting for the device's next block, it is not woken as the game says each frame how far it may go.
    const uint32_t wakes = clip->Wakes();
    for (uint64_t frame = 11; frame < 20; ++frame) worker.Follow(clip, frame * FrameSize, 1);
    EXPECT_EQ(clip->Wakes(), wakes);
    clip->Write(Hum(FrameSize, FrameSize));
    while (worker.FedUntil() < 2 * FrameSize && std::chrono::steady_clock::now() < giveUp)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    EXPECT_EQ(worker.FedUntil(), 2 * FrameSize);
}

TEST(NoiseSuppression, AWorkerWaitingOnAQuietRecordingIsWokenByWhatTheGameFeedsAndByItsEnd) {
    constexpr size_t FrameSize = 2 * RnnoiseDenoiser::FrameSize;
    const auto clip = std::make_shared<CaptureBuffer>(48000);
    std::vector<float> frame(FrameSize);
    {
        DenoiserWorker worker;
        worker.Restart(0);
        worker.Follow(clip, 48000, 1);
        // Long enough for the worker to have found nothing recorded and to wait for the device.
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        worker.Feed(0, Hum(0, FrameSize), 1);
        worker.WaitFor(FrameSize);
        EXPECT_TRUE(worker.TryTake(0, frame));
        // A worker that would wait for a block that never comes could not be stopped: this would hang.
    }
    {
        DenoiserWorker worker;
        worker.Restart(0);
        worker.Follow(clip, 48000, 1);
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        // Followed no more, it waits for the game; so followed again, it takes what was recorded meanwhile.
        worker.Follow(nullptr, 0, 1);
        clip->Write(Hum(0, FrameSize));
        worker.Follow(clip, FrameSize, 1);
        const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        while (!worker.TryTake(0, frame) && std::chrono::steady_clock::now() < giveUp)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        EXPECT_EQ(worker.FedUntil(), FrameSize);
    }
}

} // namespace
} // namespace Roviraz
