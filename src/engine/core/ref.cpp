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
        if (spare.empty()) Grow();
        Lifeline* line = spare.back();
        spare.pop_back();
        return new (line) Lifeline;
    }

    void Give(Lifeline* line) {
        if constexpr (IsCheckingAddresses) return delete line;
        line->~Lifeline();
        const std::scoped_lock lock(mutex);
        spare.push_back(line);
    }

private:
    // The address sanitiser can only catch a Ref that outlives its lifeline when each is a block of its own.
#if defined(__SANITIZE_ADDRESS__)
    static constexpr bool IsCheckingAddresses = true;
#else
    static constexpr bool IsCheckingAddresses = false;
#endif
    static constexpr size_t SlabSize = 4096;

    void Grow() {
        slabs.push_back(std::make_unique<Slot[]>(SlabSize));
        // Handed out from the front of the slab, as the stack is popped from its back.
        for (size_t i = SlabSize; i-- > 0;) spare.push_back(reinterpret_cast<Lifeline*>(&slabs.back()[i]));
    }

    struct Slot {
        alignas(Lifeline) std::byte bytes[sizeof(Lifeline)];
    };

    std::mutex mutex;
    std::vector<std::unique_ptr<Slot[]>> slabs;
    std::vector<Lifeline*> spare;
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
