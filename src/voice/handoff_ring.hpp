#pragma once

#include <atomic>
#include <cstdint>
#include <utility>
#include <vector>

namespace Roviraz {

/// A first-in, first-out queue from one thread to one other, with room for a fixed number of values: a full ring
/// refuses what is pushed. Its room is made once, so neither side allocates for the ring itself, and neither locks or
/// waits.
template <typename T>
class HandoffRing {
public:
    explicit HandoffRing(size_t capacity) : slots(capacity > 0 ? capacity : 1) {}
    HandoffRing(const HandoffRing&) = delete;
    HandoffRing& operator=(const HandoffRing&) = delete;

    /// The pushing thread's. Moves from `value` only when there was room.
    bool TryPush(T& value) {
        const uint64_t end = back.load(std::memory_order_relaxed);
        if (end - front.load(std::memory_order_acquire) >= slots.size()) return false;
        slots[end % slots.size()] = std::move(value);
        back.store(end + 1, std::memory_order_release);
        return true;
    }

    /// The popping thread's.
    bool TryPop(T& out) {
        const uint64_t start = front.load(std::memory_order_relaxed);
        if (start == back.load(std::memory_order_acquire)) return false;
        out = std::move(slots[start % slots.size()]);
        front.store(start + 1, std::memory_order_release);
        return true;
    }

    size_t Capacity() const { return slots.size(); }

private:
    std::vector<T> slots;
    /// Counts of values ever popped and ever pushed.
    std::atomic<uint64_t> front = 0;
    std::atomic<uint64_t> back = 0;
};

} // namespace Roviraz
