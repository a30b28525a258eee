#pragma once

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <span>
#include <thread>
#include <vector>

#include "replication/wire.hpp"
#include "voice/vc_encoder.hpp"

namespace Roviraz {

/// The local player's encoder on a thread of its own: a frame handed over is encoded while the game's frame goes on,
/// and its packet is taken back before that frame's traffic leaves, so the codec costs the game's thread no time and
/// the voice no delay. One frame at a time; nothing is allocated once it runs, and the lock is held only to hand a
/// frame over and its packet back, never while the codec works.
class EncoderWorker {
public:
    using Clock = std::chrono::steady_clock;

    EncoderWorker(const VcConfig& config, int32_t maxDataBytesPerPacket);
    EncoderWorker(const EncoderWorker&) = delete;
    /// Waits for the frame in hand, and forgets its packet.
    ~EncoderWorker();

    /// Whether a frame was handed over and its packet not yet taken.
    bool IsHanded() const { return isHanded; }
    /// Starts encoding a copy of `samples`, exactly a frame of them; the packet of the frame before must have been
    /// taken.
    void Hand(std::span<const float> samples);
    /// Waits for the frame handed over to be encoded. The packet is valid until the next `Hand`, and empty when the
    /// codec failed.
    ByteView Take();
    /// How long the codec worked on the frame last taken.
    Clock::duration Took() const { return took; }

private:
    void Run();

    /// Read and written by the worker alone while a frame is in hand, and by the game's thread alone otherwise.
    VcEncoder encoder;
    std::vector<float> frame;
    ByteView packet;
    Clock::duration took{};
    /// The game's thread's own: a frame is with the worker until it is taken.
    bool isHanded = false;
    bool isRefused = false;

    std::mutex lock;
    std::condition_variable handedOver;
    std::condition_variable encoded;
    /// Under the lock.
    bool isWaiting = false;
    bool isDone = false;
    bool isStopping = false;
    std::thread thread;
};

} // namespace Roviraz
