/*
 * Tests a bounded ring whose Push always accepts the new value and, when full, hands back the
 * oldest to make room. The first test follows order, size and capacity on one thread. The second
 * has one thread push while two others pop, then accounts for every value as either popped or
 * handed back.
 */
#include "voice/latest_ring.hpp"

#include <algorithm>
#include <atomic>
#include <optional>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

namespace Roviraz {
namespace {

TEST(LatestRing, KeepsOrderAcrossTheWrapAndDropsTheOldestWhenFull) {
    LatestRing<uint32_t> ring(3);
    uint32_t value = 0;
    EXPECT_FALSE(ring.Pop(value));

    // Round and round its three slots, a little behind the writer.
    uint32_t next = 0, expected = 0;
    for (int round = 0; round < 10; ++round) {
        EXPECT_FALSE(ring.Push(next++));
        EXPECT_FALSE(ring.Push(next++));
        ASSERT_TRUE(ring.Pop(value));
        EXPECT_EQ(value, expected++);
        ASSERT_TRUE(ring.Pop(value));
        EXPECT_EQ(value, expected++);
        EXPECT_EQ(ring.Size(), 0u);
    }

    for (uint32_t i = 0; i < 3; ++i) EXPECT_FALSE(ring.Push(100 + i));
    EXPECT_EQ(ring.Size(), 3u);
    // Full: each push gives back the oldest, and the newest three stay.
    EXPECT_EQ(ring.Push(103), std::optional<uint32_t>(100));
    EXPECT_EQ(ring.Push(104), std::optional<uint32_t>(101));
    EXPECT_EQ(ring.Size(), 3u);
    for (uint32_t want : {102u, 103u, 104u}) {
        ASSERT_TRUE(ring.Pop(value));
        EXPECT_EQ(value, want);
    }
    EXPECT_FALSE(ring.Pop(value));

    // A capacity of 0 is raised to 1, so pushing 8 after 7 already hands back 7.
    ring.Reset(0);
    EXPECT_EQ(ring.Capacity(), 1u);
    EXPECT_FALSE(ring.Push(7));
    EXPECT_EQ(ring.Push(8), std::optional<uint32_t>(7));
}

// `check` is the bitwise complement of `number`, so a value mixed from two pushes shows up as a
// mismatch.
struct Numbered {
    uint32_t number;
    uint32_t check;
};

TEST(LatestRing, EveryValuePushedIsTakenOnceWhileThreadsPushPopAndDropTogether) {
    constexpr uint32_t Count = 200000;
    LatestRing<Numbered> ring(7);
    std::vector<uint8_t> seen(Count, 0);
    std::atomic<bool> done = false;
    std::atomic<uint32_t> torn = 0, outOfOrder = 0;

    // The audio thread's pops, and a second reader, as `Stop` drains while a callback still runs.
    auto reader = [&](std::vector<uint32_t>& taken) {
        Numbered value{};
        for (;;) {
            // Read before Pop, not after. If `done` was already set and Pop then fails, no later
            // push can follow; read afterwards, it could miss values pushed in between.
            const bool finished = done.load();
            if (ring.Pop(value)) {
                if (value.check != ~value.number) ++torn;
                // The readers share the values between them, so each sees gaps, but its own
                // numbers must still rise: 4 then 9 is fine, 9 then 4 is not.
                if (!taken.empty() && value.number <= taken.back()) ++outOfOrder;
                taken.push_back(value.number);
            } else if (finished) {
                return;
            }
        }
    };
    std::vector<uint32_t> first, second, dropped;
    // Either reader might take every value, so each has room for all and never reallocates during
    // the race.
    first.reserve(Count);
    second.reserve(Count);
    std::thread a(reader, std::ref(first)), b(reader, std::ref(second));
    for (uint32_t i = 0; i < Count; ++i)
        if (const std::optional<Numbered> old = ring.Push({i, ~i})) dropped.push_back(old->number);
    done = true;
    a.join();
    b.join();

    EXPECT_EQ(torn.load(), 0u);
    EXPECT_EQ(outOfOrder.load(), 0u);
    for (const std::vector<uint32_t>* list : {&first, &second, &dropped})
        for (const uint32_t number : *list) ++seen[number];
    EXPECT_TRUE(std::ranges::all_of(seen, [](uint8_t times) { return times == 1; }));
    // Catches what the 8-bit tallies cannot: a number seen 257 times would wrap round to 1.
    EXPECT_EQ(first.size() + second.size() + dropped.size(), size_t(Count));
}

} // namespace
} // namespace Roviraz
