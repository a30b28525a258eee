#pragma once

#include <atomic>
#include <cstdint>
#include <memory>
#include <optional>
#include <type_traits>

namespace Roviraz {

/// A first-in, first-out queue of small values from one thread that pushes to whichever threads pop, with room for a
/// fixed number. A full ring makes room by dropping its oldest value, so that what waits for a reader that does not
/// come is always the newest. Neither side allocates, locks or waits: the audio thread may pop.
///
/// Only the pushing thread moves the back; every pop, and the push's drop, moves the front by compare-and-swap, so a
/// value is taken once. Values are kept in atomics, so that a reader that looks at a slot just as a full ring reuses
/// it reads a whole value, and then loses the race for the front and forgets it.
template <typename T>
requires std::is_trivially_copyable_v<T>
class LatestRing {
public:
    explicit LatestRing(size_t capacity = 0) { Reset(capacity); }
    LatestRing(const LatestRing&) = delete;
    LatestRing& operator=(const LatestRing&) = delete;

    /// Empties it with room for `capacity` values, at least one. Only while no other thread uses it.
    void Reset(size_t capacity) {
        room = capacity > 0 ? capacity : 1;
        values = std::make_unique<std::atomic<T>[]>(room);
        front.store(0, std::memory_order_relaxed);
        back.store(0, std::memory_order_relaxed);
    }

    /// The pushing thread's. The value that was dropped to make room, if the ring was full.
    std::optional<T> Push(const T& value) {
        std::optional<T> dropped;
        const uint64_t end = back.load(std::memory_order_relaxed);
        uint64_t start = front.load(std::memory_order_acquire);
        while (end - start >= room) {
            const T oldest = values[start % room].load(std::memory_order_relaxed);
            if (front.compare_exchange_weak(start, start + 1, std::memory_order_acq_rel, std::memory_order_acquire)) {
                dropped = oldest;
                break;
            }
        }
        values[end % room].store(value, std::memory_order_relaxed);
        back.store(end + 1, std::memory_order_release);
        return dropped;
    }

    /// Any thread's. The oldest value, if there is one.
    bool Pop(T& out) {
        uint64_t start = front.load(std::memory_order_acquire);
        while (start != back.load(std::memory_order_acquire)) {
            const T value = values[start % room].load(std::memory_order_relaxed);
            if (front.compare_exchange_weak(start, start + 1, std::memory_order_acq_rel, std::memory_order_acquire)) {
                out = value;
                return true;
            }
        }
        return false;
    }

    /// How many wait; exact only on a thread that is alone with it.
    size_t Size() const {
        const uint64_t start = front.load(std::memory_order_acquire);
        const uint64_t end = back.load(std::memory_order_acquire);
        return end > start ? size_t(end - start) : 0;
    }
    size_t Capacity() const { return room; }

private:
    static_assert(std::atomic<T>::is_always_lock_free, "a value that needs a lock to be read would make pops wait");

    std::unique_ptr<std::atomic<T>[]> values;
    size_t room = 1;
    /// Counts of values ever taken and ever pushed; 64 bits do not wrap in the life of a match.
    std::atomic<uint64_t> front = 0;
    std::atomic<uint64_t> back = 0;
};

} // namespace Roviraz
