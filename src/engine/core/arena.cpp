#include "engine/core/arena.hpp"

#include <cstdlib>
#include <new>
#include <utility>

#include <sys/mman.h>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/asan_interface.h>
#endif

namespace Roviraz {
namespace {

#if defined(__SANITIZE_ADDRESS__)
constexpr bool IsCheckingAddresses = true;
/// How much freed memory waits before it may be taken again.
constexpr size_t QuarantineBytes = size_t(8) << 20;
void Poison(void* place, size_t size) {
    ASAN_POISON_MEMORY_REGION(place, size);
}
void Unpoison(void* place, size_t size) {
    ASAN_UNPOISON_MEMORY_REGION(place, size);
}
#else
constexpr bool IsCheckingAddresses = false;
constexpr size_t QuarantineBytes = 0;
void Poison(void*, size_t) {}
void Unpoison(void*, size_t) {}
#endif

/// Blocks are cut in turn from runs of this size, each asked to be backed by one huge page, so that a world's objects
/// and components, read all over in every frame, are found through a few entries of the processor's address cache
/// rather than one for every 4 KB page. A run's first block is the one whose place in the list is a multiple of the
/// blocks in a run.
constexpr size_t RunSize = size_t(2) << 20;

/// Whether a leak check reads the heap for pointers into the rest: it does not read a mapping of our own.
#if defined(__SANITIZE_ADDRESS__)
constexpr bool IsCheckingLeaks = true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(leak_sanitizer)
constexpr bool IsCheckingLeaks = true;
#else
constexpr bool IsCheckingLeaks = false;
#endif
#else
constexpr bool IsCheckingLeaks = false;
#endif

/// The heap where a leak check reads it, or else a mapping of its own, with room to spare so that the run can start
/// on a multiple of its size, as a huge page must.
std::byte* NewRun() {
    if constexpr (IsCheckingLeaks) {
        void* place = std::aligned_alloc(RunSize, RunSize);
        if (!place) throw std::bad_alloc();
        return static_cast<std::byte*>(place);
    }
    void* mapped = mmap(nullptr, 2 * RunSize, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (mapped == MAP_FAILED) throw std::bad_alloc();
    auto* start = static_cast<std::byte*>(mapped);
    auto* run = reinterpret_cast<std::byte*>((reinterpret_cast<uintptr_t>(start) + RunSize - 1) & ~(RunSize - 1));
    if (run > start) munmap(start, size_t(run - start));
    if (std::byte* end = start + 2 * RunSize; run + RunSize < end) munmap(run + RunSize, size_t(end - run - RunSize));
    // Only a hint: where the system has no huge page to give, the run is made of small pages.
    madvise(run, RunSize, MADV_HUGEPAGE);
    return run;
}

void FreeRun(void* run) {
    if constexpr (IsCheckingLeaks)
        std::free(run);
    else
        munmap(run, RunSize);
}

} // namespace

Arena::~Arena() {
    if (live > 0) {
        // Something made here outlives the world: its blocks stay, and frees go to this thread's arena from now on.
        Arena& heir = ForThread();
        heir.live += live;
        for (void* block : blocks) {
            Unpoison(block, sizeof(Header));
            static_cast<Header*>(block)->owner = &heir;
            Poison(block, sizeof(Header));
        }
        return;
    }
    for (size_t i = 0; i < blocks.size(); ++i) {
        Unpoison(blocks[i], BlockSize);
        if (i % (RunSize / BlockSize) == 0) FreeRun(blocks[i]);
    }
}

void* Arena::Allocate(size_t size, std::align_val_t alignment) {
    if (size_t(alignment) > Line) throw std::bad_alloc();
    return current ? current->Take(size, currentStream) : ForThread().Take(size, Stream::Quiet);
}

void Arena::Free(void* place, size_t size) noexcept {
    if (!place) return;
    auto* header = reinterpret_cast<Header*>(reinterpret_cast<uintptr_t>(place) & ~(BlockSize - 1));
    Unpoison(header, sizeof(Header));
    Arena& owner = *header->owner;
    Poison(header, sizeof(Header));
    owner.Give(place, size);
}

Arena& Arena::ForThread() {
    // Never destroyed: what it hands out may be freed at any time before the thread ends, or after.
    static thread_local Arena* arena = new Arena;
    return *arena;
}

void* Arena::Take(size_t size, Stream stream) {
    const size_t lines = LinesFor(size);
    ++live;
    if (lines > MostLines) {
        // A block of its own, whose first line is its header.
        auto* block = static_cast<std::byte*>(std::aligned_alloc(BlockSize, OwnBlockBytes(lines)));
        if (!block) throw std::bad_alloc();
        new (block) Header{this};
        Poison(block, OwnBlockBytes(lines));
        Unpoison(block + Line, size);
        return block + Line;
    }
    if (Spare* spare = spares[lines]) {
        Unpoison(spare, sizeof(Spare));
        spares[lines] = spare->next;
        Poison(spare, lines * Line);
        Unpoison(spare, size);
        return spare;
    }
    Cursor& cursor = cursors[size_t(stream)];
    if (size_t(cursor.end - cursor.next) < lines * Line) {
        // What is left of the old block is too small for this; a smaller thing may still take it later.
        if (const size_t left = size_t(cursor.end - cursor.next) / Line; left > 0) {
            Unpoison(cursor.next, sizeof(Spare));
            auto* rest = new (cursor.next) Spare{spares[left], left};
            spares[left] = rest;
            Poison(rest, left * Line);
        }
        std::byte* block = static_cast<std::byte*>(NewBlock());
        cursor = {block + Line, block + BlockSize};
    }
    std::byte* place = std::exchange(cursor.next, cursor.next + lines * Line);
    Unpoison(place, size);
    return place;
}

void Arena::Give(void* place, size_t size) noexcept {
    const size_t lines = LinesFor(size);
    --live;
    if (lines > MostLines) {
        std::byte* block = static_cast<std::byte*>(place) - Line;
        Unpoison(block, OwnBlockBytes(lines));
        std::free(block);
        return;
    }
    Unpoison(place, sizeof(Spare));
    auto* spare = new (place) Spare{nullptr, lines};
    Poison(place, lines * Line);
    if constexpr (!IsCheckingAddresses) {
        spare->next = spares[lines];
        spares[lines] = spare;
        return;
    }
    // First in, first out: a place leaves the quarantine once enough has been freed after it.
    if (quarantineLast) {
        Unpoison(quarantineLast, sizeof(Spare));
        quarantineLast->next = spare;
        Poison(quarantineLast, sizeof(Spare));
    } else {
        quarantineFirst = spare;
    }
    quarantineLast = spare;
    quarantined += lines * Line;
    while (quarantined > QuarantineBytes) {
        Spare* oldest = quarantineFirst;
        Unpoison(oldest, sizeof(Spare));
        quarantineFirst = oldest->next;
        if (!quarantineFirst) quarantineLast = nullptr;
        quarantined -= oldest->lines * Line;
        oldest->next = spares[oldest->lines];
        spares[oldest->lines] = oldest;
        Poison(oldest, oldest->lines * Line);
    }
}

void* Arena::NewBlock() {
    static_assert(RunSize % BlockSize == 0);
    void* block =
        blocks.size() % (RunSize / BlockSize) == 0 ? NewRun() : static_cast<std::byte*>(blocks.back()) + BlockSize;
    new (block) Header{this};
    Poison(block, BlockSize);
    blocks.push_back(block);
    return block;
}

} // namespace Roviraz
