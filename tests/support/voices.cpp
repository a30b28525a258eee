/*
 * Feeds a world's microphones from a function of time and renders its audio output into memory for
 * measuring. Samples fall due by the game's clock, less a latency, and `fed` marks how many were
 * delivered since opening. They are written in the Input phase and, if asked, also by a recording
 * thread that may go no further than the time published at the frame's end; `lock` keeps the two
 * apart.
 */
#include "support/voices.hpp"

#include <chrono>
#include <cmath>
#include <limits>

#include "content/sounds/mixer_groups.hpp"
#include "engine/audio/audio_mixer.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/core/world.hpp"

namespace Roviraz {
namespace {

// The samples interleave left and right, so a step of 2 picks the channel that the offset names.
// No samples give 0.
float RmsOf(std::span<const float> samples, size_t offset, size_t step) {
    double sum = 0;
    size_t count = 0;
    for (size_t i = offset; i < samples.size(); i += step, ++count) sum += double(samples[i]) * samples[i];
    return count ? float(std::sqrt(sum / double(count))) : 0.f;
}

std::span<const float> Last(const std::vector<float>& heard, double seconds) {
    const auto count = std::min(heard.size(), size_t(seconds * AudioSampleRate) * 2);
    return std::span(heard).last(count);
}

} // namespace

void FedMicrophones::Install(World& world) {
    world.Service<Microphones>().SetDriver(this);
    world.Phase(FramePhase::Input).Subscribe([this] { Pump(Time::UnscaledNow() - latency); });
    world.Phase(FramePhase::NetworkSend).Subscribe([this] { EndFrame(); });
}

void FedMicrophones::EndFrame() {
    // The exchange makes a requested stop happen once, at the end of the frame; `hasStopped` then
    // holds back Pump.
    if (std::exchange(isStopping, false)) {
        StopRecording();
        hasStopped = true;
    }
    // The next frame's samples may come in.
    if (isOnItsOwnThread && !hasStopped)
        recordUntil.store(Time::UnscaledNow() + Time::UnscaledDelta() - latency, std::memory_order_release);
}

uint64_t FedMicrophones::Due() const {
    return uint64_t(std::max(Time::UnscaledNow() - latency + stalled - openedAt, 0.) * AudioSampleRate);
}

void FedMicrophones::Recorded(uint64_t from, std::span<float> into) const {
    // The voice is asked by absolute time, so the sound is the same however it is cut into pieces.
    for (float& sample : into) sample = voice ? voice(openedAt + double(from++) / AudioSampleRate) : 0.f;
}

void FedMicrophones::Unplug(const std::string& name) {
    std::erase(plugged, name);
    if (name == openDevice) StopRecording();
}

bool FedMicrophones::Open(const std::string& device, std::shared_ptr<CaptureBuffer> into) {
    // Closes the old device even if opening then fails, and ends its thread before the fields it
    // uses change.
    Close();
    if (isBroken || std::ranges::find(plugged, device) == plugged.end()) return false;
    openDevice = device;
    buffer = std::move(into);
    fed = 0;
    // Includes earlier stalls, which cancel out: with 2 s stalled, opening at 10 stores 12, and at
    // 10.5 there is 10.5 + 2 - 12 = 0.5 s due.
    openedAt = Time::UnscaledNow() + stalled;
    if (isOnItsOwnThread) {
        // Nothing falls due for the thread until EndFrame publishes a time.
        recordUntil = -std::numeric_limits<double>::infinity();
        isRecording = true;
        thread = std::thread([this] { Record(); });
    }
    return true;
}

bool FedMicrophones::IsOpen() const {
    return buffer && std::ranges::find(plugged, openDevice) != plugged.end();
}

void FedMicrophones::Close() {
    // The thread writes through the buffer, so it must have ended before the buffer goes.
    StopRecording();
    buffer.reset();
    openDevice.clear();
}

void FedMicrophones::StopRecording() {
    isRecording = false;
    if (thread.joinable()) thread.join();
}

// Makes more sound due while the game's clock stands still.
void FedMicrophones::RecordDuringStall(double seconds) {
    const std::scoped_lock held(lock);
    stalled += seconds;
}

void FedMicrophones::Pump(double now) {
    if (!IsOpen() || hasStopped) return;
    const std::scoped_lock held(lock);
    RecordUntil(now);
}

void FedMicrophones::Record() {
    const auto period = std::chrono::milliseconds(10);
    for (auto due = std::chrono::steady_clock::now(); isRecording; due += period) {
        std::this_thread::sleep_until(due);
        // After a long pause the thread is at most one period behind, instead of catching up on
        // each missed one.
        due = std::max(due, std::chrono::steady_clock::now() - period);
        const std::scoped_lock held(lock);
        RecordUntil(recordUntil.load(std::memory_order_acquire));
    }
}

void FedMicrophones::RecordUntil(double now) {
    const auto due = uint64_t(std::max(now + stalled - openedAt, 0.) * AudioSampleRate);
    // A time already covered adds nothing, so the frame and the thread can both ask without
    // repeating samples.
    if (due <= fed) return;
    samples.resize(size_t(due - fed));
    Recorded(fed, samples);
    fed = due;
    buffer->Write(samples);
}

void Ears::Install(World& world) {
    world.Service<AudioMixer>().SetOutput(&output);
    world.Phase(FramePhase::Animate).Subscribe([&world] {
        for (AudioSource* source : world.FindAll<AudioSource>())
            if (source->group != Mixer::VoiceChat) source->volume = 0;
    });
    world.Phase(FramePhase::NetworkSend).Subscribe([this] { Listen(Time::UnscaledNow()); });
}

void Ears::Listen(double now) {
    // The first call only starts the clock and renders no frames.
    if (renderedUntil < 0) renderedUntil = now;
    const auto frames = size_t((now - renderedUntil) * AudioSampleRate);
    // Advances by whole frames only: of 800.6 due, 800 are rendered and 0.6 carries over to the
    // next call.
    renderedUntil += double(frames) / AudioSampleRate;
    const size_t start = heard.size();
    chunks.emplace_back(start / 2, now);
    heard.resize(start + 2 * frames);
    output.Render(std::span(heard).subspan(start));
}

double Ears::LeftAt(size_t frame) const {
    // Finds the last chunk that starts at or before the frame. With chunks at 0 and 800, frame 900
    // lies 100 frames after the second one's time.
    const auto chunk = std::ranges::upper_bound(chunks, frame, {}, &std::pair<size_t, double>::first);
    if (chunk == chunks.begin()) return -1;
    return std::prev(chunk)->second + double(frame - std::prev(chunk)->first) / AudioSampleRate;
}

float Ears::Rms(double seconds) const {
    return RmsOf(Last(heard, seconds), 0, 1);
}

float Ears::LeftRms(double seconds) const {
    return RmsOf(Last(heard, seconds), 0, 2);
}

float Ears::RightRms(double seconds) const {
    return RmsOf(Last(heard, seconds), 1, 2);
}

float Ears::SilentShare(double seconds, float floor) const {
    const std::span<const float> span = Last(heard, seconds);
    // Ten milliseconds of both channels. An incomplete block at the end is left out.
    constexpr size_t Block = 2 * AudioSampleRate / 100;
    size_t blocks = 0, silent = 0;
    for (size_t at = 0; at + Block <= span.size(); at += Block, ++blocks)
        if (RmsOf(span.subspan(at, Block), 0, 1) < floor) ++silent;
    return blocks ? float(silent) / float(blocks) : 0.f;
}

std::function<float(double)> Hum(float amplitude, float hertz) {
    return [=](double seconds) {
        const double phase = 2 * 3.14159265358979 * hertz * seconds;
        // A few harmonics, so that it is not one pure line that a denoiser might mistake for hum. The second and third
        // come from the first's sine and cosine: a test's microphones take one sample at a time in the frame.
        const double sine = std::sin(phase), cosine = std::cos(phase);
        // The double and triple angle formulas give the harmonics, and the weights add up to 1, so
        // the sum stays within the amplitude.
        return amplitude * float(0.6 * sine + 0.3 * 2 * sine * cosine + 0.1 * sine * (3 - 4 * sine * sine));
    };
}

} // namespace Roviraz
