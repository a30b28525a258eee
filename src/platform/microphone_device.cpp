#include "platform/microphone_device.hpp"

#include <SDL.h>

#include <atomic>
#include <condition_variable>
#include <mutex>
#include <optional>
#include <utility>

#include "engine/audio/audio_clip.hpp"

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

/// What the device's thread is asked to do, and what it has done. Shared with the thread, which may outlive the
/// device when a microphone never lets go.
struct MicrophoneDevice::Worker {
    struct Request {
        std::string name;
        std::shared_ptr<CaptureBuffer> buffer;
    };

    std::mutex mutex;
    std::condition_variable woken, answered;
    /// The latest wish: a microphone to record, or none. Only the newest counts.
    std::optional<Request> wanted;
    bool hasWish = false;
    bool isQuitting = false;
    bool hasQuit = false;
    /// Raised by the main thread for each wish, and answered with the same number once it has been carried out.
    uint64_t wishes = 0;
    std::atomic<uint64_t> carriedOut = 0;
    std::atomic<uint64_t> failedWish = 0;
    std::atomic<SDL_AudioDeviceID> device = 0;
    /// Kept alive for as long as the device may write into it.
    std::shared_ptr<CaptureBuffer> recording;

    /// Its number.
    uint64_t Wish(std::optional<Request> request) {
        const std::scoped_lock lock(mutex);
        wanted = std::move(request);
        hasWish = true;
        woken.notify_one();
        return ++wishes;
    }

    bool IsBusy() const { return carriedOut < wishes; }

    void Run() {
        std::unique_lock lock(mutex);
        while (true) {
            woken.wait(lock, [this] { return hasWish || isQuitting; });
            if (isQuitting) break;
            std::optional<Request> request = std::exchange(wanted, std::nullopt);
            const uint64_t wish = wishes;
            hasWish = false;
            lock.unlock();
            CloseDevice();
            if (request && !OpenDevice(std::move(*request))) failedWish = wish;
            lock.lock();
            carriedOut = wish;
            answered.notify_all();
        }
        lock.unlock();
        CloseDevice();
        const std::scoped_lock done(mutex);
        hasQuit = true;
        answered.notify_all();
    }

    bool OpenDevice(Request request) {
        const SDL_AudioSpec spec{.freq = AudioSampleRate,
                                 .format = AUDIO_F32SYS,
                                 .channels = 1,
                                 .samples = CaptureBlock,
                                 .callback = TakeSamples,
                                 .userdata = request.buffer.get()};
        const SDL_AudioDeviceID opened = SDL_OpenAudioDevice(request.name.c_str(), 1, &spec, nullptr, 0);
        if (opened == 0) return false;
        recording = std::move(request.buffer);
        device = opened;
        SDL_PauseAudioDevice(opened, 0);
        return true;
    }

    void CloseDevice() {
        // Closing waits for the callback, after which nothing writes into the buffer.
        if (const SDL_AudioDeviceID open = device.exchange(0)) SDL_CloseAudioDevice(open);
        recording.reset();
    }
};

MicrophoneDevice::MicrophoneDevice() : worker(std::make_shared<Worker>()) {
    hasDriver = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
    ListDevices();
    if (hasDriver) thread = std::thread([shared = worker] { shared->Run(); });
}

MicrophoneDevice::~MicrophoneDevice() {
    if (!thread.joinable()) return;
    std::unique_lock lock(worker->mutex);
    worker->isQuitting = true;
    worker->woken.notify_one();
    // A microphone that never lets go keeps its thread; the driver stays up for it.
    if (!worker->answered.wait_for(lock, LongestWaitToClose, [this] { return worker->hasQuit; })) {
        lock.unlock();
        thread.detach();
        return;
    }
    lock.unlock();
    thread.join();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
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
    if (!hasDriver) return false;
    const bool wasIdle = !worker->IsBusy();
    const uint64_t wish = worker->Wish(Worker::Request{name, std::move(buffer)});
    isWanted = true;
    if (!wasIdle) return true;
    std::unique_lock lock(worker->mutex);
    worker->answered.wait_for(lock, LongestWaitToOpen, [&] { return worker->carriedOut >= wish; });
    return worker->failedWish != wish;
}

bool MicrophoneDevice::IsOpen() const {
    if (!isWanted || worker->failedWish == worker->wishes) return false;
    // Until the thread has carried the wish out, the microphone is on its way.
    if (worker->IsBusy()) return true;
    const SDL_AudioDeviceID device = worker->device;
    return device != 0 && SDL_GetAudioDeviceStatus(device) != SDL_AUDIO_STOPPED;
}

void MicrophoneDevice::Close() {
    if (!hasDriver || !isWanted) return;
    isWanted = false;
    worker->Wish(std::nullopt);
}

} // namespace Roviraz
