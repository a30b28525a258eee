/*
 * Pins the generator to fixed values for given seeds, since peers that share a seed must draw the
 * same results. Each convenience method is tried on a fresh generator, and the last test counts
 * draws by comparing the state with a second generator.
 */
#include "helpers/tov_random.hpp"

#include <gtest/gtest.h>

namespace Roviraz {
namespace {

std::vector<uint64_t> FirstThree(uint64_t seed) {
    TovRandom random(seed);
    return {random.ULong(), random.ULong(), random.ULong()};
}

TEST(TovRandom, ASeedGivesTheSequenceThatOtherPeersExpect) {
    EXPECT_EQ(FirstThree(1), (std::vector<uint64_t>{0xB6AE87FE0B668009, 0x980ABB68A4801EA0, 0xF4ED63BFCEFD9ABC}));
    EXPECT_EQ(FirstThree(0), (std::vector<uint64_t>{0xB4076D26F5F9A2EC, 0x961012D930B243BD, 0xDF8D2DDE3930BA13}));
    EXPECT_EQ(FirstThree(TovRandom::SEED_OFFSET), FirstThree(0));
    // Just below 2^-64, so even the largest 64-bit draw scales to less than 1.
    EXPECT_EQ(std::bit_cast<uint64_t>(TovRandom::DOUBLE_MUL), 0x3BEFFFFFFFFFFFFCu);

    EXPECT_NEAR(TovRandom(1).Double(), 0.71360, 1e-5);
    EXPECT_TRUE(TovRandom(1).Bool());
    EXPECT_EQ(TovRandom(1).CardinalDegrees(), 90);
    EXPECT_EQ(TovRandom(1).Range(0, 10), 5);
    EXPECT_EQ(TovRandom(1).Range(TovRangeInt{-5, 4}), 0);
    EXPECT_EQ(TovRandom(1).Select(std::string_view("abcdefg")), 'f');
}

TEST(TovRandom, TakeAndShuffleUseAFixedNumberOfDraws) {
    TovRandom random(1), counted(1);
    std::string letters = "abcdefg";
    EXPECT_EQ(random.Take(letters), 'f');
    EXPECT_EQ(letters, "abcdeg");
    random.Shuffle(letters);
    EXPECT_TRUE(std::ranges::is_permutation(letters, std::string("abcdeg")));
    // One draw for Take and five for shuffling six letters; a different count would put all later
    // draws out of step.
    for (int draw = 0; draw < 1 + 5; ++draw) counted.Next();
    EXPECT_EQ(random.Seed(), counted.Seed());
}

} // namespace
} // namespace Roviraz
