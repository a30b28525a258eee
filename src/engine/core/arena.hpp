#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <new>
#include <vector>

namespace Roviraz {

/// Where a world's scene objects and components live: in large blocks of its own, handed out in the order in which
/// they are made. A template's objects and components then lie together, and the world's ticks, which call components
/// in the order in which they started, read memory forward, not all over a heap shared with every other world and
/// every string and list. A freed place is taken again by the next thing of the same size. Main thread only, like the
/// world.
class Arena {
public:
    /// Every place starts on a cache line of its own.
    static constexpr size_t Line = 64;

    Arena() = default;
    Arena(const Arena&) = delete;
    Arena& operator=(const Arena&) = delete;
    /// Gives its blocks back, unless something made in it is still alive.
    ~Arena();

    /// Each is handed out in order of its own. A world's tick walks the components that it calls, each of which reads
    /// its object, so those are best read without the rest between: objects, the components that the updates call
    /// (among them those that the late updates and the physics steps call as well), those that only the late updates
    /// call, those that only the physics steps call, and the rest.
    enum class Stream { Objects, Updating, LateUpdating, Stepping, Quiet, Count };

    /// Makes `arena` and `stream` what `operator new` of objects and components takes from on this thread, while it
    /// lasts.
    class Scope {
    public:
        Scope(Arena& arena, Stream stream) : previous(current), previousStream(currentStream) {
            current = &arena;
            currentStream = stream;
        }
        ~Scope() {
            current = previous;
            currentStream = previousStream;
        }
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;

    private:
        Arena* previous;
        Stream previousStream;
    };

    /// From the current arena, or from the one kept for this thread when none is. At most a line's alignment.
    static void* Allocate(size_t size, std::align_val_t alignment);
    /// Back to the arena that it came from, which its block names.
    static void Free(void* place, size_t size) noexcept;

    /// Places handed out and not yet freed.
    size_t Live() const { return live; }

private:
    /// Blocks start at a multiple of their size, so that a place finds its block's header by its address alone.
    static constexpr size_t BlockSize = size_t(1) << 18;
    /// Larger things get a block of their own.
    static constexpr size_t MostLines = 256;

    struct Header {
        Arena* owner;
    };

    /// A freed place, linked through its own first bytes.
    struct Spare {
        Spare* next;
        size_t lines;
    };

    static size_t LinesFor(size_t size) { return (size + Line - 1) / Line; }
    static size_t OwnBlockBytes(size_t lines) { return (Line + lines * Line + BlockSize - 1) / BlockSize * BlockSize; }
    /// Where one stream hands out next, and the end of its block.
    struct Cursor {
        std::byte* next = nullptr;
        std::byte* end = nullptr;
    };

    static Arena& ForThread();
    void* Take(size_t size, Stream stream);
    void Give(void* place, size_t size) noexcept;
    void* NewBlock();

    static inline thread_local constinit Arena* current = nullptr;
    static inline thread_local constinit Stream currentStream = Stream::Quiet;

    std::vector<void*> blocks;
    std::array<Cursor, size_t(Stream::Count)> cursors{};
    /// By size in cache lines.
    std::array<Spare*, MostLines + 1> spares{};
    /// With the address sanitiser, a freed place waits here before it is taken again, so that what still points at
    /// it is caught reading it rather than finding a new object there.
    Spare* quarantineFirst = nullptr;
    Spare* quarantineLast = nullptr;
    size_t quarantined = 0;
    size_t live = 0;
};

} // namespace Roviraz
