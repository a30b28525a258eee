#include "platform/audio_device_thread.hpp"

#include <SDL.h>

#include <atomic>
#include <condition_variable>
#include <mutex>
#include <optional>
#include <utility>

#include "engine/audio/audio_clip.hpp"

namespace Roviraz {

/// What the device's thread is asked to do, and what it has done. Shared with the thread, which may outlive its owner
/// when a device never lets go.
struct AudioDeviceThread::Worker {
    Worker(bool isCapture, std::chrono::milliseconds listingInterval)
        : isCapture(isCapture), listingInterval(listingInterval) {}

    const bool isCapture;
    const std::chrono::milliseconds listingInterval;
    std::mutex mutex;
    std::condition_variable woken, answered;
    /// The latest wish: a device to open, or none. Only the newest counts.
    std::optional<Request> wanted;
    bool hasWish = false;
    bool isQuitting = false;
    bool hasQuit = false;
    /// Raised by the game's thread for each wish, and answered with the same number once it has been carried out.
    uint64_t wishes = 0;
    std::atomic<uint64_t> carriedOut = 0;
    std::atomic<uint64_t> failedWish = 0;
    std::atomic<SDL_AudioDeviceID> device = 0;
    /// What the open device calls back with.
    std::shared_ptr<void> inUse;
    std::vector<std::string> devices;
    uint64_t listings = 0;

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
        auto nextListing = std::chrono::steady_clock::now();
        while (true) {
            woken.wait_until(lock, nextListing, [this] { return hasWish || isQuitting; });
            if (isQuitting) break;
            if (hasWish) {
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
            if (std::chrono::steady_clock::now() >= nextListing) {
                lock.unlock();
                std::vector<std::string> listed = ListDevices();
                lock.lock();
                devices = std::move(listed);
                ++listings;
                nextListing = std::chrono::steady_clock::now() + listingInterval;
                answered.notify_all();
            }
        }
        lock.unlock();
        CloseDevice();
        // The driver keeps what it notes for each thread (its last error) until told that the thread is done.
        SDL_TLSCleanup();
        const std::scoped_lock done(mutex);
        hasQuit = true;
        answered.notify_all();
    }

    bool OpenDevice(Request request) {
        const SDL_AudioSpec spec{.freq = AudioSampleRate,
                                 .format = AUDIO_F32SYS,
                                 .channels = request.channels,
                                 .samples = request.block,
                                 .callback = request.callback,
                                 .userdata = request.userdata.get()};
        const SDL_AudioDeviceID opened = SDL_OpenAudioDevice(request.name.empty() ? nullptr : request.name.c_str(),
                                                             isCapture ? 1 : 0, &spec, nullptr, 0);
        if (opened == 0) return false;
        inUse = std::move(request.userdata);
        device = opened;
        SDL_PauseAudioDevice(opened, 0);
        return true;
    }

    std::vector<std::string> ListDevices() const {
        std::vector<std::string> names;
        const int count = SDL_GetNumAudioDevices(isCapture ? 1 : 0);
        for (int i = 0; i < count; ++i)
            if (const char* name = SDL_GetAudioDeviceName(i, isCapture ? 1 : 0)) names.emplace_back(name);
        return names;
    }

    void CloseDevice() {
        // Closing waits for the callback, after which nothing uses what it was called with.
        if (const SDL_AudioDeviceID open = device.exchange(0)) SDL_CloseAudioDevice(open);
        inUse.reset();
    }
};

AudioDeviceThread::AudioDeviceThread(bool isCapture, std::chrono::milliseconds listingInterval,
                                     std::chrono::milliseconds wait)
    : worker(std::make_shared<Worker>(isCapture, listingInterval)), thread([shared = worker] { shared->Run(); }) {
    std::unique_lock lock(worker->mutex);
    worker->answered.wait_for(lock, wait, [this] { return worker->listings > 0; });
}

AudioDeviceThread::~AudioDeviceThread() {
    Stop(std::chrono::seconds(2));
}

std::vector<std::string> AudioDeviceThread::Devices() const {
    const std::scoped_lock lock(worker->mutex);
    return worker->devices;
}

bool AudioDeviceThread::Open(Request request, std::chrono::milliseconds wait) {
    const bool wasIdle = !worker->IsBusy();
    const uint64_t wish = worker->Wish(std::move(request));
    isWanted = true;
    if (!wasIdle) return true;
    std::unique_lock lock(worker->mutex);
    worker->answered.wait_for(lock, wait, [&] { return worker->carriedOut >= wish; });
    return worker->failedWish != wish;
}

void AudioDeviceThread::Close() {
    if (!isWanted) return;
    isWanted = false;
    worker->Wish(std::nullopt);
}

bool AudioDeviceThread::IsBusy() const {
    return worker->IsBusy();
}

bool AudioDeviceThread::IsOpen() const {
    if (!isWanted || worker->failedWish == worker->wishes) return false;
    return worker->IsBusy() || IsRunning();
}

bool AudioDeviceThread::IsRunning() const {
    // Once the thread has carried out the latest wish it waits for the next, so the device stays as it reads here.
    if (!isWanted || worker->IsBusy()) return false;
    const SDL_AudioDeviceID device = worker->device;
    return device != 0 && SDL_GetAudioDeviceStatus(device) != SDL_AUDIO_STOPPED;
}

bool AudioDeviceThread::Stop(std::chrono::milliseconds wait) {
    if (!thread.joinable()) return true;
    std::unique_lock lock(worker->mutex);
    worker->isQuitting = true;
    worker->woken.notify_one();
    if (!worker->answered.wait_for(lock, wait, [this] { return worker->hasQuit; })) {
        lock.unlock();
        thread.detach();
        return false;
    }
    lock.unlock();
    thread.join();
    return true;
}

} // namespace Roviraz
