#include "platform/audio_device.hpp"

#include <SDL.h>

#include "engine/core/log.hpp"

namespace Roviraz {
namespace {

constexpr std::chrono::seconds RetryInterval{3};

void FillBuffer(void* output, Uint8* bytes, int size) {
    static_cast<AudioOutput*>(output)->Render({reinterpret_cast<float*>(bytes), size / sizeof(float)});
}

} // namespace

AudioDevice::AudioDevice() {
    Open();
    if (device == 0) Log::Info("No audio device; running silently.");
}

AudioDevice::~AudioDevice() {
    Close();
    if (hasDriver) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void AudioDevice::Poll() {
    if (device != 0 && SDL_GetAudioDeviceStatus(device) == SDL_AUDIO_STOPPED) Close();
    if (device == 0 && std::chrono::steady_clock::now() >= nextAttempt) Open();
}

void AudioDevice::Open() {
    nextAttempt = std::chrono::steady_clock::now() + RetryInterval;
    hasDriver = hasDriver || SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
    // Opening a device that is not there makes some drivers complain on the terminal, each time.
    if (!hasDriver || SDL_GetNumAudioDevices(0) == 0) return;

    const SDL_AudioSpec wanted{.freq = AudioSampleRate,
                               .format = AUDIO_F32SYS,
                               .channels = 2,
                               .samples = Period,
                               .callback = FillBuffer,
                               .userdata = &output};
    device = SDL_OpenAudioDevice(nullptr, 0, &wanted, nullptr, 0);
    if (device != 0) SDL_PauseAudioDevice(device, 0);
}

void AudioDevice::Close() {
    if (device != 0) SDL_CloseAudioDevice(device);
    device = 0;
}

} // namespace Roviraz
