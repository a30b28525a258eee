#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cmath>
#include <filesystem>
#include <mutex>
#include <thread>

#include <fmt/format.h>

#include "content/sounds/mixer_groups.hpp"
#include "engine/audio/audio_mixer.hpp"
#include "engine/audio/audio_output.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/audio/capture_buffer.hpp"
#include "engine/audio/microphones.hpp"
#include "engine/core/world.hpp"
#include "engine/wire/datagram.hpp"
#include "platform/audio_device.hpp"
#include "replication/network.hpp"
#include "support/machines.hpp"
#include "ui/dropdown_setting.hpp"
#include "ui/settings_ui.hpp"
#include "voice/tov_vc.hpp"
#include "voice/vc_mic_audio_input.hpp"

namespace Roviraz {
namespace {

using Clock = std::chrono::steady_clock;

/// Seconds on the steady clock, which both processes share.
double Now() {
    return std::chrono::duration<double>(Clock::now().time_since_epoch()).count();
}

/// What a microphone takes at a time, as the game opens it.
constexpr size_t CaptureBlock = 480;
/// Not a whole number of voice frames nor of engine frames, so that the clicks fall at every point of both.
constexpr double ClickEvery = 0.81;
constexpr int Clicks = 40;
/// A click: 50 ms of 1 kHz.
constexpr size_t ClickBlocks = 5;

/// A sound card's microphone: a thread that hands over a 10 ms block at a time at real time, as a device's callback
/// does. Once `isClicking`, a click starts every `ClickEvery` seconds, and when each one entered the callback is kept.
class ClockedMicrophone final : public MicrophoneDriver {
public:
    std::atomic<bool> isClicking = false;

    ~ClockedMicrophone() override { Close(); }

    std::vector<std::string> Devices() override { return {"Desk Microphone"}; }
    bool Open(const std::string&, std::shared_ptr<CaptureBuffer> buffer) override {
        Close();
        isOpen = true;
        thread = std::thread([this, buffer] { Record(*buffer); });
        return true;
    }
    bool IsOpen() const override { return isOpen; }
    void Close() override {
        isOpen = false;
        if (thread.joinable()) thread.join();
    }

    /// When the clicks since the last call entered the callback.
    std::vector<double> TakeClicks() {
        const std::scoped_lock lock(mutex);
        return std::exchange(clicks, {});
    }

private:
    void Record(CaptureBuffer& buffer) {
        std::vector<float> block(CaptureBlock);
        const Clock::duration period = std::chrono::milliseconds(10);
        const auto blocksPerClick = size_t(std::lround(ClickEvery * 100));
        size_t sinceClick = blocksPerClick;
        for (Clock::time_point due = Clock::now(); isOpen; due += period) {
            std::this_thread::sleep_until(due);
            if (isClicking && sinceClick >= blocksPerClick) sinceClick = 0;
            for (size_t i = 0; i < block.size(); ++i)
                block[i] = sinceClick < ClickBlocks
                               ? 0.3f * std::sin(6.2831853f * 1000 * float(sinceClick * CaptureBlock + i) / 48000)
                               : 0.f;
            if (sinceClick == 0) {
                const std::scoped_lock lock(mutex);
                clicks.push_back(Now());
            }
            buffer.Write(block);
            ++sinceClick;
        }
    }

    std::atomic<bool> isOpen = false;
    std::thread thread;
    std::mutex mutex;
    std::vector<double> clicks;
};

/// A sound card's loudspeakers: a thread that has the mixer fill a period at a time at real time, as a device's
/// callback does, and keeps when a sound began in a block that left it.
class ClockedLoudspeakers {
public:
    AudioOutput output;

    ClockedLoudspeakers() : thread([this] { Play(); }) {}
    ~ClockedLoudspeakers() {
        isOver = true;
        thread.join();
    }

    std::vector<double> TakeOnsets() {
        const std::scoped_lock lock(mutex);
        return std::exchange(onsets, {});
    }

private:
    void Play() {
        std::vector<float> block(2 * size_t(AudioDevice::Period));
        const auto period = std::chrono::duration_cast<Clock::duration>(
            std::chrono::duration<double>(double(AudioDevice::Period) / AudioSampleRate));
        bool wasQuiet = true;
        for (Clock::time_point due = Clock::now(); !isOver; due += period) {
            std::this_thread::sleep_until(due);
            output.Render(block);
            const double left = Now();
            float loudest = 0;
            for (const float sample : block) loudest = std::max(loudest, std::abs(sample));
            if (loudest > 0.02f && wasQuiet) {
                const std::scoped_lock lock(mutex);
                onsets.push_back(left);
            }
            if (loudest > 0.02f || loudest < 0.005f) wasQuiet = loudest < 0.005f;
        }
    }

    std::atomic<bool> isOver = false;
    std::mutex mutex;
    std::vector<double> onsets;
    std::thread thread;
};

/// The host's frames and the guest's: two screens never quite agree, so a frame of one falls at every point of the
/// other's in turn.
constexpr auto HostFrame = std::chrono::microseconds(16'667), GuestFrame = std::chrono::microseconds(16'807);

/// Steps the machine's world as the game does, a frame every `frame` at most, until `done` or `seconds` have passed.
bool Run(Machine& machine, Clock::duration frame, double seconds, const std::function<bool()>& done) {
    World& world = machine.GetWorld();
    const Clock::time_point end =
        Clock::now() + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(seconds));
    Clock::time_point last = Clock::now(), next = last;
    while (!done()) {
        if (Clock::now() >= end) return false;
        next += frame;
        std::this_thread::sleep_until(next);
        const Clock::time_point now = Clock::now();
        world.MakeCurrent();
        world.Step(std::chrono::duration<float>(now - std::exchange(last, now)).count());
    }
    return true;
}

Settings Seat(const char* name) {
    Settings settings;
    settings.personaName = name;
    if (const char* port = std::getenv("ROVIRAZ_PORT")) settings.port = uint16_t(std::atoi(port));
    if (const char* port = std::getenv("ROVIRAZ_LOBBY_PORT")) settings.lobbyPort = uint16_t(std::atoi(port));
    return settings;
}

/// Only voices are heard, so that a click stands out.
void HearOnlyVoices(World& world) {
    world.Phase(FramePhase::Animate).Subscribe([&world] {
        for (AudioSource* source : world.FindAll<AudioSource>())
            if (source->group != Mixer::VoiceChat) source->volume = 0;
    });
}

/// The guest's process: joins with `code`, clicks, and tells the host when each click entered its microphone's
/// callback and when the frame that carries it was ready, until the host closes `fromHost`.
void Guest(int fromHost, int toHost) {
    std::string code;
    for (char c; read(fromHost, &c, 1) == 1 && c != '\n';) code += c;
    fcntl(fromHost, F_SETFL, O_NONBLOCK);
    const auto hostHasGone = [&] {
        char c;
        return read(fromHost, &c, 1) == 0;
    };

    // The devices outlive the world that uses them.
    ClockedMicrophone microphone;
    Machines machines;
    machines.sockets = Wire::UdpNetwork();
    Settings settings = Seat("Bob");
    settings.arguments = {"+connect_lobby", code};
    Machine& guest = machines.Launch(settings);
    guest.GetWorld().Service<Microphones>().SetDriver(&microphone);
    if (!Run(guest, GuestFrame, 30, [&] { return Network::LocalPlayer() || hostHasGone(); }) || !Network::LocalPlayer())
        return;

    // Voice activation closes the gate between clicks, so that each click starts a new burst of speech.
    SettingsUi& ui = *guest.GetWorld().Find<SettingsUi>();
    ui.voiceChatModeSetting->SetValue("Voice Activation");
    ui.voiceChatNoiseSuppressionSetting->SetValue("Off");
    std::vector<double> framed;
    bool wasLoud = false;
    // The player is made anew as the session starts; the microphone of whichever is the local one now counts.
    VcMicAudioInput* listened = nullptr;
    const auto listen = [&] {
        SceneObject* player = Network::LocalPlayer();
        VcMicAudioInput* input = player ? player->GetInChildren<VcMicAudioInput>(Inactive::Include) : nullptr;
        if (!input || input == listened) return;
        listened = input;
        input->OnFrameReady.Subscribe([&](int32_t, VcFrame samples) {
            const bool loud = std::ranges::any_of(samples, [](float sample) { return std::abs(sample) > 0.1f; });
            if (loud && !wasLoud) framed.push_back(Now());
            wasLoud = loud;
        });
    };
    Run(guest, GuestFrame, 2, [&] {
        listen();
        return false;
    });
    microphone.isClicking = true;
    std::vector<double> clicks;
    Run(guest, GuestFrame, 2 * Clicks * ClickEvery, [&] {
        listen();
        std::ranges::copy(microphone.TakeClicks(), std::back_inserter(clicks));
        // Each click with the first frame made after it; a click that made none is passed over.
        while (!clicks.empty() && !framed.empty()) {
            if (framed.front() < clicks.front()) {
                framed.erase(framed.begin());
            } else if (framed.front() - clicks.front() > 0.3) {
                clicks.erase(clicks.begin());
            } else {
                const std::string line = fmt::format("{:.6f} {:.6f}\n", clicks.front(), framed.front());
                std::ignore = write(toHost, line.data(), line.size());
                clicks.erase(clicks.begin());
                framed.erase(framed.begin());
            }
        }
        return hostHasGone();
    });
}

double Median(std::vector<double> values) {
    if (values.empty()) return 0;
    std::ranges::sort(values);
    return values[values.size() / 2];
}

/// How long a sound takes from one player's microphone to another's loudspeakers, between two processes of the game
/// on a clean loopback link, each with a device that calls back at real time: from a click entering the speaker's
/// capture callback to its first sample leaving the listener's output callback, in the parts that the game adds.
void VoiceMouthToEar(benchmark::State& state) {
    int toGuest[2], toHost[2];
    if (pipe(toGuest) != 0 || pipe(toHost) != 0) return state.SkipWithError("No pipes.");
    // Only a process with one thread may run on in its copy.
    if (std::distance(std::filesystem::directory_iterator("/proc/self/task"), {}) != 1)
        return state.SkipWithError("Other threads are running.");
    const pid_t child = fork();
    if (child == 0) {
        close(toGuest[1]);
        close(toHost[0]);
        signal(SIGPIPE, SIG_IGN);
        Guest(toGuest[0], toHost[1]);
        _exit(0);
    }
    close(toGuest[0]);
    close(toHost[1]);
    fcntl(toHost[0], F_SETFL, O_NONBLOCK);
    const auto endGuest = [&] {
        close(toGuest[1]);
        waitpid(child, nullptr, 0);
        close(toHost[0]);
    };

    std::vector<double> delays, framing, relaying, mixing;
    {
        ClockedMicrophone microphone;
        ClockedLoudspeakers loudspeakers;
        Machines machines;
        machines.sockets = Wire::UdpNetwork();
        Machine& host = machines.Launch(Seat("Ann"));
        World& world = host.GetWorld();
        world.Service<Microphones>().SetDriver(&microphone);
        world.Service<AudioMixer>().SetOutput(&loudspeakers.output);
        HearOnlyVoices(world);
        machines.Host(host);
        const std::string code = fmt::format("{}\n", host.JoinCode());
        std::ignore = write(toGuest[1], code.data(), code.size());

        const auto guestsVoice = [&]() -> TovVc* {
            for (TovVc* voice : world.FindAll<TovVc>())
                if (!voice->IsLocalPlayer()) return voice;
            return nullptr;
        };
        if (!Run(host, HostFrame, 30, [&] { return guestsVoice() != nullptr; })) {
            endGuest();
            return state.SkipWithError("The guest never joined.");
        }
        std::vector<double> received;
        guestsVoice()->isSpeaking.OnValueChanged.Subscribe([&](bool speaking) {
            if (speaking) received.push_back(Now());
        });

        // Each click's times, as the guest tells them: it entered the callback, and its frame was ready.
        std::vector<std::pair<double, double>> sent;
        std::string line;
        std::vector<double> heard;
        Run(host, HostFrame, 2 * Clicks * ClickEvery + 10, [&] {
            for (char c; read(toHost[0], &c, 1) == 1;) {
                if (c != '\n') {
                    line += c;
                    continue;
                }
                double in = 0, framed = 0;
                if (std::sscanf(line.c_str(), "%lf %lf", &in, &framed) == 2) sent.emplace_back(in, framed);
                line.clear();
            }
            std::ranges::copy(loudspeakers.TakeOnsets(), std::back_inserter(heard));
            return sent.size() >= size_t(Clicks);
        });
        for (auto _ : state) {
            for (const auto& [in, framed] : sent) {
                const auto after = [](const std::vector<double>& times, double from) {
                    const auto found = std::ranges::upper_bound(times, from);
                    return found != times.end() && *found - from < 0.6 ? *found : -1.;
                };
                const double arrived = after(received, framed), left = arrived >= 0 ? after(heard, arrived) : -1;
                if (left < 0) continue;
                framing.push_back(1000 * (framed - in));
                relaying.push_back(1000 * (arrived - framed));
                mixing.push_back(1000 * (left - arrived));
                delays.push_back(1000 * (left - in));
            }
            state.SetIterationTime(Median(delays) / 1000);
        }
    }
    endGuest();
    if (delays.empty()) return state.SkipWithError("No click was heard.");
    state.counters["clicks_heard"] = double(delays.size());
    state.counters["frame_and_polling_ms"] = Median(framing);
    state.counters["relay_ms"] = Median(relaying);
    state.counters["jitter_and_mix_ms"] = Median(mixing);
    state.counters["output_period_ms"] = 1000.0 * AudioDevice::Period / AudioSampleRate;
    state.counters["ms"] = Median(delays);
    state.counters["ms_p90"] = [&] {
        std::ranges::sort(delays);
        return delays[delays.size() * 9 / 10];
    }();
}
BENCHMARK(VoiceMouthToEar)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace
} // namespace Roviraz
