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

    /// Device thread: appends, wrapping at the end.
    void Write(std::span<const float> recorded) {
        const uint64_t at = written.load(std::memory_order_relaxed);
        // At most two runs: up to the end, and on from the start.
        for (size_t done = 0, offset = size_t(at % samples.size()); done < recorded.size(); offset = 0) {
            const size_t run = std::min(recorded.size() - done, samples.size() - offset);
            std::copy_n(recorded.data() + done, run, samples.data() + offset);
            done += run;
        }
        written.store(at + recorded.size(), std::memory_order_release);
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

private:
    std::vector<float> samples;
    std::atomic<uint64_t> written = 0;
};

} // namespace Roviraz
