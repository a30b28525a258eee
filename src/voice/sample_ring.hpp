#pragma once

#include <span>
#include <vector>

namespace Roviraz {

/// A first-in, first-out queue of samples of a fixed capacity, for one thread. Its room is made once, so pushing and
/// popping never allocate; what does not fit is not taken.
class SampleRing {
public:
    explicit SampleRing(size_t capacity = 0) : samples(capacity) {}

    size_t Size() const { return count; }
    bool IsEmpty() const { return count == 0; }
    size_t Room() const { return samples.size() - count; }

    void Push(float sample) {
        if (count == samples.size()) return;
        samples[(first + count++) % samples.size()] = sample;
    }
    void Push(std::span<const float> more) {
        for (const float sample : more) Push(sample);
    }
    float Pop() {
        if (count == 0) return 0;
        const float sample = samples[first];
        first = (first + 1) % samples.size();
        --count;
        return sample;
    }
    /// As many as there are, up to the room in `out`; says how many.
    size_t Pop(std::span<float> out) {
        const size_t taken = std::min(out.size(), count);
        for (size_t i = 0; i < taken; ++i) out[i] = Pop();
        return taken;
    }
    void Clear() { first = count = 0; }

private:
    std::vector<float> samples;
    size_t first = 0;
    size_t count = 0;
};

} // namespace Roviraz
