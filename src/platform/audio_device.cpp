#include "platform/audio_device.hpp"

#include <SDL.h>

#include "engine/core/log.hpp"

namespace Roviraz {
namespace {

constexpr std::chrono::seconds RetryInterval{3};
// Loudspeakers plugged in are found at the next try.
constexpr std::chrono::milliseconds ListingInterval{1000};
// How long starting the game waits to hear what loudspeakers there are and whether they opened: ordinary ones open
// in a few milliseconds, and ones that hang are then taken as on their way.
constexpr std::chrono::milliseconds LongestWaitToOpen{250};
// How long leaving the game waits for loudspeakers that will not close.
constexpr std::chrono::seconds LongestWaitToClose{2};

void FillBuffer(void* output, Uint8* bytes, int size) {
    static_cast<AudioOutput*>(output)->Render({reinterpret_cast<float*>(bytes), size / sizeof(float)});
}

} // namespace

AudioDevice::AudioDevice() {
    Open();
    if (!playing || !playing->IsOpen()) Log::Info("No audio device; running silently.");
}

AudioDevice::~AudioDevice() {
    // Loudspeakers that never let go keep their thread; the driver stays up for them.
    if (playing && playing->Stop(LongestWaitToClose)) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void AudioDevice::Poll() {
    // Still opening or closing: nothing is known until the thread answers.
    if (playing && playing->IsBusy()) return;
    if (playing && playing->IsWanted() && !playing->IsRunning()) playing->Close();
    if ((!playing || !playing->IsWanted()) && std::chrono::steady_clock::now() >= nextAttempt) Open();
}

void AudioDevice::Open() {
    nextAttempt = std::chrono::steady_clock::now() + RetryInterval;
    if (!playing && SDL_InitSubSystem(SDL_INIT_AUDIO) == 0) playing.emplace(false, ListingInterval, LongestWaitToOpen);
    // Opening a device that is not there makes some drivers complain on the terminal, each time.
    if (!playing || playing->Devices().empty()) return;
    playing->Open({.channels = 2, .block = Period, .callback = FillBuffer, .userdata = output}, LongestWaitToOpen);
}

} // namespace Roviraz
