#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>

#include "engine/audio/audio_listener.hpp"
#include "engine/audio/audio_mixer.hpp"
#include "engine/audio/audio_output.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/core/world.hpp"
#include "platform/audio_device.hpp"
#include "voice/on_audio_filter_read_vc_output.hpp"
#include "voice/vc_mic.hpp"

namespace Roviraz {
namespace {

/// What the loudspeakers take at a time, and so what a callback fills, as the game opens its device.
constexpr size_t DevicePeriod = AudioDevice::Period;

/// The audio thread's callback while sixteen players talk at once, each through their own output stage.
void VoiceMix(benchmark::State& state) {
    World world;
    world.Create("Ears").Add<AudioListener>();
    AudioOutput output;
    world.Service<AudioMixer>().SetOutput(&output);
    const auto settings = std::make_shared<const OnAudioFilterReadVcConfig>();
    VcConfig config;
    config.Init();
    std::vector<OnAudioFilterReadVcOutput*> speakers;
    world.Build([&] {
        for (int64_t i = 0; i < state.range(0); ++i) {
            SceneObject& mouth = world.Create("Speaker", {float(i % 4) * 2 - 3, 1.6f, float(i / 4) * 2 + 2});
            mouth.Add<AudioSource>();
            auto& speaker = mouth.Add<OnAudioFilterReadVcOutput>();
            speaker.onAudioFilterReadConfig = settings;
            speakers.push_back(&speaker);
        }
    });
    for (OnAudioFilterReadVcOutput* speaker : speakers) speaker->StartOutput(config);

    std::vector<float> frame(size_t(config.samplesPerFrame)), block(2 * DevicePeriod);
    const double period = double(DevicePeriod) / AudioSampleRate;
    int32_t index = 0;
    double due = 0, share = 0;
    for (auto _ : state) {
        // The frames of a period arrive, and the game's frame publishes them.
        for (; due < period; due += config.secondsPerFrame, ++index) {
            for (size_t i = 0; i < frame.size(); ++i)
                frame[i] = 0.3f * std::sin(float(index * config.samplesPerFrame + int32_t(i)) * 0.03f);
            for (OnAudioFilterReadVcOutput* speaker : speakers) speaker->ReceiveFrame(index, frame, 0.04f);
        }
        due -= period;
        world.Step(float(period));
        const auto start = std::chrono::steady_clock::now();
        output.Render(block);
        const double took = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        state.SetIterationTime(took);
        share += took / period;
    }
    state.counters["period_share"] = share / double(state.iterations());
}
BENCHMARK(VoiceMix)->Arg(16)->Iterations(2000)->UseManualTime()->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace Roviraz
