#include "platform/microphone_device.hpp"

#include <SDL.h>

#include "engine/audio/audio_clip.hpp"

namespace Roviraz {
namespace {

// Often enough that a microphone plugged in is recording within about a second.
constexpr std::chrono::milliseconds ListingInterval{400};
// 10 ms: the less the device holds back, the sooner a word reaches the listener.
constexpr Uint16 CaptureBlock = 480;

void TakeSamples(void* buffer, Uint8* bytes, int size) {
    static_cast<CaptureBuffer*>(buffer)->Write({reinterpret_cast<const float*>(bytes), size / sizeof(float)});
}

} // namespace

MicrophoneDevice::MicrophoneDevice() {
    hasDriver = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
    ListDevices();
}

MicrophoneDevice::~MicrophoneDevice() {
    Close();
    if (hasDriver) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void MicrophoneDevice::Poll() {
    if (std::chrono::steady_clock::now() >= nextListing) ListDevices();
}

void MicrophoneDevice::ListDevices() {
    nextListing = std::chrono::steady_clock::now() + ListingInterval;
    devices.clear();
    if (!hasDriver) return;
    const int count = SDL_GetNumAudioDevices(1);
    for (int i = 0; i < count; ++i)
        if (const char* name = SDL_GetAudioDeviceName(i, 1)) devices.emplace_back(name);
}

bool MicrophoneDevice::Open(const std::string& name, std::shared_ptr<CaptureBuffer> buffer) {
    Close();
    if (!hasDriver) return false;
    capture = std::move(buffer);
    const SDL_AudioSpec wanted{.freq = AudioSampleRate,
                               .format = AUDIO_F32SYS,
                               .channels = 1,
                               .samples = CaptureBlock,
                               .callback = TakeSamples,
                               .userdata = capture.get()};
    device = SDL_OpenAudioDevice(name.c_str(), 1, &wanted, nullptr, 0);
    if (device == 0) {
        capture.reset();
        return false;
    }
    SDL_PauseAudioDevice(device, 0);
    return true;
}

bool MicrophoneDevice::IsOpen() const {
    return device != 0 && SDL_GetAudioDeviceStatus(device) != SDL_AUDIO_STOPPED;
}

void MicrophoneDevice::Close() {
    // Closing waits for the callback, after which nothing writes into the buffer.
    if (device != 0) SDL_CloseAudioDevice(device);
    device = 0;
    capture.reset();
}

} // namespace Roviraz
