#pragma once

#include <chrono>
#include <cstdint>
#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace Roviraz {

/// One device of the sound card, opened and closed on a thread of its own: a device that delivers nothing, or takes
/// nothing, can keep either waiting for ever, and the game must not wait with it. While one does, the driver also
/// keeps anyone from listing its devices, so the thread looks at the list too, now and then. Only the game's thread
/// calls it.
class AudioDeviceThread {
public:
    /// A device to open, with the driver's callback and what it is called with.
    struct Request {
        /// Empty for the system's default.
        std::string name;
        uint8_t channels = 1;
        /// Frames a callback takes or gives.
        uint16_t block = 0;
        void (*callback)(void* userdata, uint8_t* bytes, int size) = nullptr;
        /// Kept alive for as long as the device may call back with it.
        std::shared_ptr<void> userdata;
    };

    /// Starts the thread, which lists the devices every `listingInterval`, and waits up to `wait` for the first list.
    /// The audio driver must be up.
    AudioDeviceThread(bool isCapture, std::chrono::milliseconds listingInterval, std::chrono::milliseconds wait);
    AudioDeviceThread(const AudioDeviceThread&) = delete;
    ~AudioDeviceThread();

    /// The devices' names, as last listed.
    std::vector<std::string> Devices() const;

    /// Closes what is open and opens `request`'s device. When nothing else is under way, waits up to `wait` to hear
    /// how that went: false only if it is known to have failed. A device still on its way then counts as open.
    bool Open(Request request, std::chrono::milliseconds wait);
    void Close();

    /// A device has been asked for and not closed since.
    bool IsWanted() const { return isWanted; }
    /// The thread has not yet carried out the latest wish.
    bool IsBusy() const;
    /// Asked for, and either on its way or running.
    bool IsOpen() const;
    /// Asked for, opened, and running.
    bool IsRunning() const;

    /// Ends the thread, waiting at most `wait` for a device that will not close. True if it ended; otherwise it is
    /// left to itself and keeps what its device uses, and the driver must stay up for it.
    bool Stop(std::chrono::milliseconds wait);

private:
    struct Worker;

    std::shared_ptr<Worker> worker;
    std::thread thread;
    bool isWanted = false;
};

} // namespace Roviraz
