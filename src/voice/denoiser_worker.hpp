#pragma once

#include <atomic>
#include <cstdint>
#include <span>
#include <thread>
#include <vector>

namespace Roviraz {

/// Takes noise out of one frame at a time on a thread of its own, so that the game's frame goes on meanwhile: the game
/// hands a frame over and takes it back later in the same engine frame. The suppressor's state lives on the worker's
/// thread and follows the stream of frames handed over. Nothing is allocated or locked once it runs; each side sleeps
/// on the handoff's state while the other has the frame.
class DenoiserWorker {
public:
    /// `frameSize` samples of -1 to 1 a frame, a whole number of the suppressor's 480-sample blocks.
    explicit DenoiserWorker(size_t frameSize);
    DenoiserWorker(const DenoiserWorker&) = delete;
    /// Waits for a frame that is over there, and forgets it.
    ~DenoiserWorker();

    /// False once the worker has found that it has no suppressor: frames then come back unchanged.
    bool IsReady() const { return state.load(std::memory_order_acquire) != Broken; }
    /// True from `Submit` until `Collect`.
    bool IsBusy() const { return isBusy; }
    /// Copies a frame of `frameSize` samples over. One frame at a time: collect it before the next.
    void Submit(std::span<const float> samples);
    /// Waits for the frame handed over, and copies it back without its noise.
    void Collect(std::span<float> samples);

private:
    enum State : uint32_t { Idle, Submitted, Done, Stopping, Broken };

    void Run();

    std::vector<float> frame;
    std::atomic<uint32_t> state{Idle};
    bool isBusy = false;
    std::thread thread;
};

} // namespace Roviraz
