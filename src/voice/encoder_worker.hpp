#pragma once

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <memory>
#include <mutex>
#include <span>
#include <thread>
#include <vector>

#include "replication/wire.hpp"
#include "voice/vc_encoder.hpp"

namespace Roviraz {

/// Where the local player's suppressor, on its own thread, offers the encoder each frame as the frame's last block is
/// done, for it to be encoded ahead of its hand-over. A frame handed over that turns out the same takes the packet
/// made ahead, and the encoder's thread, which went to work when the frame was offered, is not woken again for it.
/// Either side may outlive the other.
class EncoderInbox {
public:
    explicit EncoderInbox(size_t samplesPerFrame) : aheadSamples(samplesPerFrame) {}

    /// Copies `samples`, a frame likely to be handed over next, over any offered before, and wakes the encoder for it.
    /// Nothing is allocated; a frame of another length, or one offered while the encoder works ahead, is left.
    void Offer(std::span<const float> samples);

private:
    friend class EncoderWorker;

    enum class Ahead : uint8_t {
        None,
        Offered,
        /// With the encoder, which alone reads the samples until it is done.
        Encoding,
        Encoded,
    };

    mutable std::mutex lock;
    std::condition_variable handedOver;
    std::condition_variable encoded;
    /// Under the lock.
    bool isWaiting = false;
    bool isDone = false;
    bool isStopping = false;
    Ahead ahead = Ahead::None;
    std::vector<float> aheadSamples;
    ByteView aheadPacket;
    std::chrono::steady_clock::duration aheadTook{};
    int64_t takenAhead = 0;
};

/// The local player's encoder on a thread of its own: a frame handed over is encoded while the game's frame goes on,
/// and its packet is taken back before that frame's traffic leaves, so the codec costs the game's thread no time and
/// the voice no delay. One frame at a time; nothing is allocated once it runs, and the lock is held only to hand a
/// frame over and its packet back, never while the codec works. Frames offered to its inbox are encoded ahead on a copy
/// of the codec's state, which becomes the codec's own only where the frame handed over next is the same, bit for bit:
/// the packets are those that encoding each frame as it is handed over makes.
class EncoderWorker {
public:
    using Clock = std::chrono::steady_clock;

    EncoderWorker(const VcConfig& config, int32_t maxDataBytesPerPacket);
    EncoderWorker(const EncoderWorker&) = delete;
    /// Waits for the frame in hand, and forgets its packet.
    ~EncoderWorker();

    /// Whether a frame was handed over and its packet not yet taken.
    bool IsHanded() const { return isHanded; }
    /// Starts encoding a copy of `samples`, exactly a frame of them, unless it was encoded ahead; the packet of the
    /// frame before must have been taken.
    void Hand(std::span<const float> samples);
    /// Waits for the frame handed over to be encoded. The packet is valid until the next `Hand`, and empty when the
    /// codec failed.
    ByteView Take();
    /// How long the codec worked on the frame last taken.
    Clock::duration Took() const { return took; }
    /// Where frames are offered to be encoded ahead.
    const std::shared_ptr<EncoderInbox>& Inbox() const { return inbox; }
    /// Whether a frame offered has been encoded ahead and waits for its hand-over.
    bool HasEncodedAhead() const;
    /// How many frames handed over were found encoded ahead.
    int64_t FramesTakenAhead() const;

private:
    void Run();
    /// Under the inbox's lock: the frame offered, on a copy of the codec's state.
    void EncodeAhead(std::unique_lock<std::mutex>& held);
    /// Under the inbox's lock: the frame handed over.
    void EncodeHanded(std::unique_lock<std::mutex>& held);
    /// Under the inbox's lock: whether the frame handed over is the one encoded ahead; if so, its packet is taken.
    bool TakeAhead();

    /// Read and written by the worker alone while a frame is in hand or being encoded ahead, and otherwise by whoever
    /// holds the inbox's lock.
    VcEncoder encoder;
    ByteView packet;
    Clock::duration took{};
    /// The game's thread's own while no frame is in hand.
    std::vector<float> frame;
    /// The game's thread's own: a frame is with the worker until it is taken.
    bool isHanded = false;
    bool isRefused = false;

    std::shared_ptr<EncoderInbox> inbox;
    std::thread thread;
};

} // namespace Roviraz
