#pragma once

#include <map>
#include <mutex>
#include <vector>

namespace Roviraz {

/// Arrays of exact lengths to borrow and give back, so that a stream of frames allocates once and not per frame.
/// Any thread may use it. A borrowed array keeps whatever its last user wrote; the pool never shrinks.
template <class T>
class FixedLengthArrayPool {
public:
    static std::vector<T> Rent(size_t length) {
        if (length == 0) return {};
        {
            const std::lock_guard lock(poolLock);
            std::vector<std::vector<T>>& stack = pool[length];
            if (!stack.empty()) {
                std::vector<T> array = std::move(stack.back());
                stack.pop_back();
                return array;
            }
        }
        return std::vector<T>(length);
    }

    static void Return(std::vector<T>&& array) {
        if (array.empty()) return;
        const std::lock_guard lock(poolLock);
        pool[array.size()].push_back(std::move(array));
    }

private:
    static inline std::mutex poolLock;
    static inline std::map<size_t, std::vector<std::vector<T>>> pool;
};

} // namespace Roviraz
