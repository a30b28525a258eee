#include "engine/core/world.hpp"
#include "voice/tov_serializable_reactive_property.hpp"
#include "voice/vc_config.hpp"
#include "voice/vc_jitter.hpp"

#include <stdexcept>
#include <tuple>

#include <gtest/gtest.h>

namespace Roviraz {
namespace {

TEST(VoiceConfig, AFrameSizeGivesItsPeriodOrIsRefusedByName) {
    struct Case {
        int32_t code;
        int32_t samples;
        const char* refusal;
    };
    for (const Case& c :
         {Case{5003, 480, nullptr}, Case{5004, 960, nullptr}, Case{5005, 1920, nullptr},
          Case{5000, 0, "Argument Opus framesize not supported."}, Case{5001, 0, "2.5ms Opus framesize not supported."},
          Case{5002, 0, "5ms Opus framesize not supported."}, Case{5006, 0, "60ms Opus framesize not supported."},
          Case{5010, 0, "Variable Opus framesize not supported."},
          Case{42, 0, "Unknown Opus framesize encountered."}}) {
        VcConfig config{.framesize = c.code};
        if (!c.refusal) {
            config.Init();
            EXPECT_EQ(config.samplesPerFrame, c.samples);
            EXPECT_EQ(config.framesPerClip, config.framesPerSecond);
            EXPECT_FLOAT_EQ(config.secondsPerFrame * float(config.framesPerSecond), 1);
            continue;
        }
        try {
            config.Init();
            ADD_FAILURE() << c.code << " was accepted";
        } catch (const std::domain_error& refused) {
            EXPECT_STREQ(refused.what(), c.refusal);
        }
    }
}

TEST(VoiceJitter, TheFirstTwoFramesSpreadNothingAndALateOneDoes) {
    World world;
    VcConfig config;
    VcJitter jitter(config);
    EXPECT_EQ(jitter.Update(10), 0);
    world.Step(0.02f);
    EXPECT_EQ(jitter.Update(10.02), 0);
    world.Step(0.06f);
    EXPECT_GT(jitter.Update(10.04), 0.01f);
}

TEST(VoiceJitter, ASteadyStreamSpreadsNothingBeforeOrLongAfterABurst) {
    World world;
    VcConfig config;
    VcJitter jitter(config);
    double sent = 0;
    const auto steady = [&](int frames) {
        float spread = 0;
        for (int i = 0; i < frames; ++i) {
            world.Step(0.02f);
            spread = jitter.Update(sent += 0.02);
        }
        return spread;
    };
    std::ignore = jitter.Update(sent);
    // Far more than either of its windows holds, so that both wrap round several times.
    EXPECT_LT(steady(400), 1e-4f);
    // A second's frames held up and arriving at once: more than the arrivals that it has held so far.
    world.Step(1);
    float burst = 0;
    for (int i = 0; i < 50; ++i) burst = jitter.Update(sent += 0.02);
    EXPECT_GT(burst, 0.1f);
    EXPECT_GT(steady(5), 0.01f);
    EXPECT_LT(steady(300), 1e-4f);
}

TEST(ReactiveProperty, TellsOfAChangeBeforeItIsMadeAndOfNothingElse) {
    TovSerializableReactiveProperty<bool> property;
    std::vector<std::pair<bool, bool>> heard;
    property.OnValueChanged.Subscribe([&](bool now) { heard.emplace_back(now, property.Value()); });
    property.SetValue(false);
    property.SetValue(true);
    property.SetValue(true);
    EXPECT_EQ(heard, (std::vector<std::pair<bool, bool>>{{true, false}}));
}

} // namespace
} // namespace Roviraz
