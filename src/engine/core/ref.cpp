#include "engine/core/ref.hpp"

#include <atomic>
#include <memory>
#include <mutex>
#include <new>
#include <vector>

namespace Roviraz {
namespace {

// Only the order of serials matters, so worlds can draw from one counter without affecting each other.
std::atomic<uint64_t> lastSerial;

/// Every dereference of a `Ref` reads its lifeline, so they are packed into slabs of their own: the lifelines of
/// objects made together (a person's bones, say) then share cache lines instead of lying between the objects.
class LifelinePool {
public:
    Lifeline* Take() {
        if constexpr (IsCheckingAddresses) return new Lifeline;
        const std::scoped_lock lock(mutex);
        if (!spare) Grow();
        Slot* slot = std::exchange(spare, spare->next);
        return new (slot->bytes) Lifeline;
    }

    void Give(Lifeline* line) {
        if constexpr (IsCheckingAddresses) return delete line;
        line->~Lifeline();
        const std::scoped_lock lock(mutex);
        auto* slot = reinterpret_cast<Slot*>(line);
        slot->next = std::exchange(spare, slot);
    }

private:
    // The address sanitiser can only catch a Ref that outlives its lifeline when each is a block of its own.
#if defined(__SANITIZE_ADDRESS__)
    static constexpr bool IsCheckingAddresses = true;
#else
    static constexpr bool IsCheckingAddresses = false;
#endif
    static constexpr size_t SlabSize = 4096;

    /// A spare slot holds the next spare one, so the pool takes no memory beyond its slabs: a list kept beside them
    /// would double at some crowd bigger than any before, and never shrink again.
    union Slot {
        Slot* next;
        alignas(Lifeline) std::byte bytes[sizeof(Lifeline)];
    };

    void Grow() {
        Slot* slab = slabs.emplace_back(std::make_unique<Slot[]>(SlabSize)).get();
        // Handed out from the front of the slab.
        for (size_t i = SlabSize; i-- > 0;) slab[i].next = std::exchange(spare, &slab[i]);
    }

    std::mutex mutex;
    std::vector<std::unique_ptr<Slot[]>> slabs;
    Slot* spare = nullptr;
};

// Never destroyed: a Ref in some other static may let go of its lifeline after this one's destructor would have run.
LifelinePool& Pool() {
    static auto* pool = new LifelinePool;
    return *pool;
}

} // namespace

void Lifeline::Release(Lifeline* line) noexcept {
    if (--line->users == 0) Pool().Give(line);
}

Referable::Referable() : lifeline(Pool().Take()) {
    lifeline->serial = ++lastSerial;
}

Referable::~Referable() {
    Expire();
    Lifeline::Release(lifeline);
}

} // namespace Roviraz
