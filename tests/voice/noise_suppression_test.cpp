#include "voice/denoiser_worker.hpp"
#include "voice/rnnoise_denoiser.hpp"

#include <cmath>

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

TEST(NoiseSuppression, AWorkerTakesHumOutOnItsOwnThreadAndLetsGoOfAFrameThatNobodyCollects) {
    constexpr size_t FrameSize = 2 * RnnoiseDenoiser::FrameSize;
    std::vector<float> frame(FrameSize);
    float heardIn = 0, heardOut = 0;
    {
        DenoiserWorker worker(FrameSize);
        for (int n = 0, at = 0; n < 100; ++n) {
            for (float& sample : frame) {
                const float t = float(at++) / 48000;
                sample = 0.3f * std::sin(2 * 3.14159265f * 50 * t);
            }
            const float in = Rms(frame);
            worker.Submit(frame);
            EXPECT_TRUE(worker.IsBusy());
            worker.Collect(frame);
            if (n >= 75) {
                heardIn += in;
                heardOut += Rms(frame);
            }
        }
        EXPECT_TRUE(worker.IsReady());
        EXPECT_FALSE(worker.IsBusy());
        worker.Submit(frame);
    }
    EXPECT_LT(heardOut, heardIn / 30) << "at least 30 dB quieter";
}

} // namespace
} // namespace Roviraz
