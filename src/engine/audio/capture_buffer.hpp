#pragma once

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <span>
#include <vector>

namespace Roviraz {

/// What a microphone has recorded: a looping buffer of mono samples that the device's thread writes and the game's
/// thread reads. Nobody waits for anybody; a reader that falls a whole buffer behind has lost what was overwritten.
class CaptureBuffer {
public:
    explicit CaptureBuffer(size_t length) : samples(length) {}
    CaptureBuffer(const CaptureBuffer&) = delete;

    size_t Length() const { return samples.size(); }
    int Channels() const { return 1; }

    /// Device thread: appends, wrapping at the end, and wakes whoever waits for more. Waking takes no lock: at most a
    /// system call when somebody waits.
    void Write(std::span<const float> recorded) {
        const uint64_t at = written.load(std::memory_order_relaxed);
        // At most two runs: up to the end, and on from the start.
        for (size_t done = 0, offset = size_t(at % samples.size()); done < recorded.size(); offset = 0) {
            const size_t run = std::min(recorded.size() - done, samples.size() - offset);
            std::copy_n(recorded.data() + done, run, samples.data() + offset);
            done += run;
        }
        written.store(at + recorded.size(), std::memory_order_release);
        Wake();
    }
    /// All the samples ever written. It never wraps: 64 bits last for millions of years.
    uint64_t Written() const { return written.load(std::memory_order_acquire); }
    /// Where the next sample goes.
    size_t Position() const { return size_t(Written() % samples.size()); }
    /// Game thread: from `offset` on, wrapping at the end.
    void Read(size_t offset, std::span<float> out) const {
        offset %= samples.size();
        for (size_t done = 0; done < out.size(); offset = 0) {
            const size_t run = std::min(out.size() - done, samples.size() - offset);
            std::copy_n(samples.data() + offset, run, out.data() + done);
            done += run;
        }
    }

    /// Counts writes and wakes, for `WaitPast`.
    uint32_t Wakes() const { return wakes.load(std::memory_order_acquire); }
    /// Any thread: returns once something has been written, or `Wake` called, since `Wakes` gave `seen`.
    void WaitPast(uint32_t seen) const { wakes.wait(seen, std::memory_order_acquire); }
    /// Any thread: ends a `WaitPast` without writing.
    void Wake() const {
        wakes.fetch_add(1, std::memory_order_acq_rel);
        wakes.notify_all();
    }

private:
    std::vector<float> samples;
    std::atomic<uint64_t> written = 0;
    mutable std::atomic<uint32_t> wakes = 0;
};

} // namespace Roviraz
