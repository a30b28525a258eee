#include "platform/microphone_device.hpp"

#include <SDL.h>

#include <utility>

#include "engine/audio/capture_buffer.hpp"

namespace Roviraz {
namespace {

// Often enough that a microphone plugged in is recording within about a second.
constexpr std::chrono::milliseconds ListingInterval{400};
// 10 ms: the less the device holds back, the sooner a word reaches the listener.
constexpr Uint16 CaptureBlock = 480;
// How long asking for a microphone waits to hear whether it opened, when nothing else is under way: an ordinary one
// opens in a few milliseconds, and one that hangs is then taken as on its way.
constexpr std::chrono::milliseconds LongestWaitToOpen{250};
// How long leaving the game waits for a microphone that will not close.
constexpr std::chrono::seconds LongestWaitToClose{2};

void TakeSamples(void* buffer, Uint8* bytes, int size) {
    static_cast<CaptureBuffer*>(buffer)->Write({reinterpret_cast<const float*>(bytes), size / sizeof(float)});
}

} // namespace

MicrophoneDevice::MicrophoneDevice() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) == 0) recording.emplace(true, ListingInterval, LongestWaitToOpen);
}

MicrophoneDevice::~MicrophoneDevice() {
    // A microphone that never lets go keeps its thread; the driver stays up for it.
    if (recording && recording->Stop(LongestWaitToClose)) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

std::vector<std::string> MicrophoneDevice::Devices() {
    return recording ? recording->Devices() : std::vector<std::string>{};
}

bool MicrophoneDevice::Open(const std::string& name, std::shared_ptr<CaptureBuffer> buffer) {
    if (!recording) return false;
    CaptureBuffer* const into = buffer.get();
    return recording->Open({.name = name,
                            .channels = 1,
                            .block = CaptureBlock,
                            .callback = TakeSamples,
                            .userdata = std::shared_ptr<void>(std::move(buffer), into)},
                           LongestWaitToOpen);
}

bool MicrophoneDevice::IsOpen() const {
    return recording && recording->IsOpen();
}

void MicrophoneDevice::Close() {
    if (recording) recording->Close();
}

} // namespace Roviraz
