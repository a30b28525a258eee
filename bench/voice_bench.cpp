#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>

#include "engine/audio/audio_listener.hpp"
#include "engine/audio/audio_mixer.hpp"
#include "engine/audio/audio_output.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/core/world.hpp"
#include "platform/audio_device.hpp"
#include "support/play.hpp"
#include "support/voices.hpp"
#include "ui/dropdown_setting.hpp"
#include "ui/settings_ui.hpp"
#include "voice/on_audio_filter_read_vc_output.hpp"
#include "voice/tov_vc.hpp"
#include "voice/vc_mic.hpp"
#include "voice/vc_mic_audio_input.hpp"

namespace Roviraz {
namespace {

using Milliseconds = std::chrono::duration<double, std::milli>;

/// What the loudspeakers take at a time, and so what a callback fills, as the game opens its device.
constexpr size_t DevicePeriod = AudioDevice::Period;
/// What the microphone gives at a time, as the game opens it.
constexpr double CaptureBlockMs = 10;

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

/// How long a sound takes from one player's microphone to another's loudspeakers over a clean link, in the parts that
/// the game adds: waiting for a whole frame, waiting for the frame that reads it, the host's relay, the jitter
/// buffer, and what the loudspeakers hold. A click goes in; its first sample is looked for in what comes out.
void VoiceMouthToEar(benchmark::State& state) {
    std::array<FedMicrophones, 2> microphones;
    std::array<Ears, 2> ears;
    double clickAt = -1;
    Party party({.prepare = [&](World& world, int index) {
        microphones[size_t(index)].Install(world);
        ears[size_t(index)].Install(world);
    }});
    for (Peer& peer : party.Everyone()) peer.Find<SettingsUi>().voiceChatNoiseSuppressionSetting->SetValue("Off");
    Peer& host = party.Host();
    Peer& guest = party.Guest();
    PlaceAt(party, guest, QuietSpot);
    PlaceAt(party, host, QuietSpot + Vec3(1, 0, 0));
    // Voice activation closes the gate between clicks, so that each click starts a new burst of speech.
    guest.Find<SettingsUi>().voiceChatModeSetting->SetValue("Voice Activation");
    microphones[1].voice = [&](double seconds) {
        return clickAt >= 0 && seconds >= clickAt && seconds < clickAt + 0.05 ? 0.5f : 0.f;
    };
    party.Step(2);
    // The host's world has stepped once more than the guest's, so its clock is a frame ahead at the same moment: the
    // guest's times are read on the host's clock.
    const double guestToHost = host.GetWorld().clocks.unscaled - guest.GetWorld().clocks.unscaled;

    // When the click left the input chain on the speaker's peer, and when the listener's peer decoded it.
    double framedAt = -1, receivedAt = -1;
    guest.Local<VcMicAudioInput>().OnFrameReady.Subscribe([&](int32_t, VcFrame samples) {
        if (framedAt < 0 && std::ranges::any_of(samples, [](float sample) { return sample > 0.1f; }))
            framedAt = Time::UnscaledNow();
    });
    host.View<TovVc>(guest).isSpeaking.OnValueChanged.Subscribe([&](bool speaking) {
        if (speaking && receivedAt < 0) receivedAt = Time::UnscaledNow();
    });

    std::vector<double> delays, framing, relaying;
    for (auto _ : state) {
        ears[0].Clear();
        framedAt = receivedAt = -1;
        guest.GetWorld();
        clickAt = Time::UnscaledNow() + 0.0037;
        const double startedAt = clickAt + guestToHost;
        party.Step(0.4);
        framing.push_back(1000 * (framedAt + guestToHost - startedAt));
        relaying.push_back(1000 * (receivedAt - framedAt - guestToHost));
        const std::vector<float>& heard = ears[0].heard;
        const auto first = std::ranges::find_if(heard, [](float sample) { return std::abs(sample) > 0.02f; });
        const double delay = ears[0].LeftAt(size_t(first - heard.begin()) / 2) - startedAt;
        delays.push_back(1000 * delay);
        state.SetIterationTime(delay);
        clickAt = -1;
        party.Step(0.3);
    }
    const auto median = [](std::vector<double>& values) {
        std::ranges::sort(values);
        return values[values.size() / 2];
    };
    const double inGame = median(delays);
    state.counters["frame_and_polling_ms"] = median(framing);
    state.counters["relay_ms"] = median(relaying);
    state.counters["jitter_and_mix_ms"] = inGame - median(framing) - median(relaying);
    const double outputBuffer = 1000.0 * DevicePeriod / AudioSampleRate;
    state.counters["in_game_ms"] = inGame;
    state.counters["capture_block_ms"] = CaptureBlockMs;
    state.counters["output_buffer_ms"] = outputBuffer;
    state.counters["ms"] = inGame + CaptureBlockMs + outputBuffer;
}
BENCHMARK(VoiceMouthToEar)->Iterations(40)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace
} // namespace Roviraz
