#include "platform/heap.hpp"

#include <cstdint>
#include <cstdlib>

#include <malloc.h>
#include <sys/mman.h>
#include <unistd.h>

namespace Roviraz {

void PrepareHeapForDrawing() {
#ifdef __GLIBC__
    constexpr int Megabyte = 1 << 20;
    if (!mallopt(M_TRIM_THRESHOLD, 256 * Megabyte) || !mallopt(M_MMAP_THRESHOLD, 30 * Megabyte)) return;

    // The heap grows once, by about all that the game will need, and asks for large pages. Untouched ones cost nothing.
    const auto before = reinterpret_cast<uintptr_t>(sbrk(0));
    mallopt(M_TOP_PAD, 160 * Megabyte);
    void* volatile block = std::malloc(8 * Megabyte);
    std::free(block);
    mallopt(M_TOP_PAD, Megabyte);
    const auto after = reinterpret_cast<uintptr_t>(sbrk(0));
    if (after > before) madvise(reinterpret_cast<void*>(before), after - before, MADV_HUGEPAGE);
#endif
}

} // namespace Roviraz
