/*
 * Tests a bounded ring that passes values on by moving them, first on one thread and then between
 * two. TryPush and TryPop report a full or empty ring by returning false, so the caller tries
 * again.
 */
#include "voice/handoff_ring.hpp"

#include <memory>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

namespace Roviraz {
namespace {

TEST(HandoffRing, RefusesWhenFullAndKeepsWhatItRefused) {
    HandoffRing<std::unique_ptr<int>> ring(2);
    std::unique_ptr<int> out;
    EXPECT_FALSE(ring.TryPop(out));
    // Five rounds put ten values through two slots, so the slots are reused; round 3 passes 6 and
    // 7.
    for (int round = 0; round < 5; ++round) {
        auto a = std::make_unique<int>(2 * round), b = std::make_unique<int>(2 * round + 1);
        auto c = std::make_unique<int>(-1);
        ASSERT_TRUE(ring.TryPush(a));
        ASSERT_TRUE(ring.TryPush(b));
        EXPECT_FALSE(ring.TryPush(c));
        ASSERT_NE(c, nullptr) << "a refused value stays with its owner";
        EXPECT_EQ(a, nullptr);
        ASSERT_TRUE(ring.TryPop(out));
        EXPECT_EQ(*out, 2 * round);
        ASSERT_TRUE(ring.TryPop(out));
        EXPECT_EQ(*out, 2 * round + 1);
        EXPECT_FALSE(ring.TryPop(out));
    }
}

TEST(HandoffRing, EverythingPushedFromOneThreadIsPoppedInOrderOnAnother) {
    constexpr int Count = 100000;
    HandoffRing<std::vector<int>> ring(5);
    std::thread producer([&] {
        for (int i = 0; i < Count;) {
            std::vector<int> value{i, -i};
            // `i` advances only on success, so a refused value is built again and retried.
            if (ring.TryPush(value)) ++i;
        }
    });
    int wrong = 0;
    for (int expected = 0; expected < Count;) {
        std::vector<int> value;
        if (!ring.TryPop(value)) continue;
        // Mismatches are counted, not asserted: a fatal assertion would return before the join,
        // and destroying a joinable thread ends the program.
        if (value != std::vector<int>{expected, -expected}) ++wrong;
        ++expected;
    }
    producer.join();
    EXPECT_EQ(wrong, 0);
}

} // namespace
} // namespace Roviraz
