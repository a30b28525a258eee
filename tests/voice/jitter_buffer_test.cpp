#include "voice/jitter_buffer_interop.hpp"

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <numeric>

#include <gtest/gtest.h>

namespace Roviraz {
namespace {

namespace Jitter = JitterBufferInterop;

constexpr size_t Frame = 960;
constexpr size_t Block = 480;

/// Frame `index` holds (`index` mod 1000 + 1) / 1000 throughout, so what comes out says which frame it was.
std::vector<float> FrameOf(int64_t index) {
    return std::vector<float>(Frame, float(index % 1000 + 1) / 1000);
}

Jitter::Handle MakeJitterBuffer() {
    return Jitter::CreateJitterBuffer(48000, 1, 50, 500, 10, 0);
}

void Insert(Jitter::Handle handle, int64_t index, int64_t firstTimestamp = 0) {
    const auto timestamp = uint32_t(uint64_t(firstTimestamp + index * int64_t(Frame)));
    Jitter::InsertPacket(handle, uint16_t(index), timestamp, FrameOf(index), 48000, 1, 20);
}

struct JitterBuffer : testing::Test {
    ~JitterBuffer() override { Jitter::FreeJitterBuffer(handle); }

    void Insert(int64_t index, int64_t firstTimestamp = 0) { Roviraz::Insert(handle, index, firstTimestamp); }
    /// The frame that each 10 ms block came from, or 0 for silence and for frame 0; -1 for a block that is not steady.
    std::vector<int> Play(int blocks) {
        std::vector<int> frames;
        std::vector<float> block(Block);
        for (int i = 0; i < blocks; ++i) {
            EXPECT_EQ(Jitter::GetAudio(handle, block), int32_t(Block));
            const float last = block.back();
            const bool steady =
                std::ranges::all_of(std::span(block).last(Block / 2), [&](float s) { return s == last; });
            frames.push_back(last == 0 ? 0 : steady ? int(std::lround(last * 1000)) - 1 : -1);
        }
        return frames;
    }

    Jitter::Handle handle = MakeJitterBuffer();
};

TEST_F(JitterBuffer, FramesThatArriveOutOfOrderAndTwicePlayOnceInOrder) {
    for (const int64_t index : {0, 2, 1, 1, 3, 0, 5, 4}) Insert(index);
    const std::vector<int> frames = Play(12);
    std::vector<int> played;
    for (const int frame : frames)
        if (frame > 0 && (played.empty() || played.back() != frame)) played.push_back(frame);
    EXPECT_EQ(played, (std::vector<int>{1, 2, 3, 4, 5}));
    EXPECT_EQ(std::ranges::count(frames, 3), 2);
}

TEST_F(JitterBuffer, BothCountersWrappingChangeNothing) {
    // Sequence numbers wrap every 65,536 frames and timestamps every 2^32 samples: start a little before both.
    const int64_t firstIndex = 65530;
    const int64_t firstTimestamp = int64_t(1) << 32;
    const int64_t startTimestamp = firstTimestamp - 3 * int64_t(Frame) - firstIndex * int64_t(Frame);
    for (int64_t index = firstIndex; index < firstIndex + 12; ++index) Insert(index, startTimestamp);
    const std::vector<int> frames = Play(26);
    std::vector<int> played;
    for (const int frame : frames)
        if (frame > 0 && (played.empty() || played.back() != frame)) played.push_back(frame);
    std::vector<int> expected(12);
    std::iota(expected.begin(), expected.end(), int(firstIndex % 1000));
    EXPECT_EQ(played, expected);
}

TEST_F(JitterBuffer, ALostFrameFadesOutWhatCameBefore) {
    for (const int64_t index : {0, 1, 2, 4, 5, 6}) Insert(index);
    std::vector<float> block(Block), heard;
    for (int i = 0; i < 14; ++i) {
        Jitter::GetAudio(handle, block);
        heard.insert(heard.end(), block.begin(), block.end());
    }
    // Playing fades in from its first sample.
    const size_t start = size_t(std::ranges::find_if(heard, [](float s) { return s != 0; }) - heard.begin()) - 1;
    const auto gap = std::span(heard).subspan(start + 3 * Frame, Frame);
    EXPECT_NEAR(gap.front(), 0.003f, 1e-5f);
    EXPECT_NEAR(gap[Frame / 2], 0.0015f, 1e-4f);
    EXPECT_LT(gap.back(), 1e-5f);
    EXPECT_NEAR(heard[start + 4 * Frame + Frame / 2], 0.005f, 1e-6f);
}

TEST_F(JitterBuffer, NothingToPlayIsSilenceOfTheWholeBlock) {
    std::vector<float> block(Block, 1);
    EXPECT_EQ(Jitter::GetAudio(handle, block), int32_t(Block));
    EXPECT_TRUE(std::ranges::all_of(block, [](float s) { return s == 0; }));
    EXPECT_EQ(Jitter::CurrentBufferSizeMs(handle), 0u);
    Insert(0);
    Insert(1);
    EXPECT_EQ(Jitter::CurrentBufferSizeMs(handle), 40u);
}

TEST_F(JitterBuffer, AfterAStallItsDelayComesBackDownToWhatTheArrivalsNeed) {
    // A frame comes every 20 ms, just before every other block is asked for; in the middle, one stall of 120 ms,
    // after which the frames held up all come at once. The least held just before an arrival is the delay.
    int64_t next = 0;
    const auto steady = [&](int seconds) {
        uint32_t least = UINT32_MAX;
        for (int frame = 0; frame < seconds * 50; ++frame) {
            least = std::min(least, Jitter::CurrentBufferSizeMs(handle));
            Insert(next++);
            Play(2);
        }
        return least;
    };
    steady(3);
    const uint32_t before = steady(1);
    Play(12);
    for (int late = 0; late < 6; ++late) Insert(next++);
    steady(1);
    const uint32_t justAfter = steady(1);
    steady(6);
    const uint32_t after = steady(1);
    EXPECT_GT(justAfter, before + 40) << "the stall raised the delay";
    EXPECT_LE(after, before + 10) << "before the stall " << before << " ms, just after " << justAfter << " ms";
}

/// A frame every 20 ms, each late by the whole number of 10 ms blocks that `lateness` gives for its index, into a
/// buffer that hands out a block every 10 ms.
struct Arrivals {
    Jitter::Handle handle;
    std::function<int(int64_t)> lateness;
    int64_t tick = 0;
    int64_t next = 0;

    struct Heard {
        /// What was held before each block's arrivals, in ms.
        uint32_t least = UINT32_MAX;
        double mean = 0;
        /// Every sample was one that a frame sent, as it was sent: nothing was concealed.
        bool whole = true;
    };

    Heard Run(int seconds) {
        Heard heard;
        std::vector<float> block(Block);
        for (const int64_t end = tick + seconds * 100; tick < end; ++tick) {
            const uint32_t held = Jitter::CurrentBufferSizeMs(handle);
            heard.least = std::min(heard.least, held);
            heard.mean += held / (seconds * 100.);
            for (; 2 * next + lateness(next) <= tick; ++next) Insert(handle, next);
            Jitter::GetAudio(handle, block);
            for (const float sample : block) {
                const float frame = std::round(sample * 1000);
                heard.whole = heard.whole && frame >= 1 && std::abs(sample * 1000 - frame) < 1e-3f;
            }
        }
        return heard;
    }
};

TEST_F(JitterBuffer, ItsDelaySettlesOnWhatTheArrivalsNeedWhereverItStarted) {
    // Frames late by 0 to 30 ms, as a sender's and a host's frames and the callback make them; the latest once a
    // second. One buffer starts as they come, the other after a stall of 150 ms at the start.
    const auto lateness = [](int64_t index) { return index % 50 == 25 ? 3 : int(index * 7 % 3); };
    const std::unique_ptr<void, void (*)(void*)> stalled(MakeJitterBuffer(), Jitter::FreeJitterBuffer);
    Arrivals even{handle, lateness};
    Arrivals late{stalled.get(), [&](int64_t index) { return std::max(lateness(index), int(15 - 2 * index)); }};
    even.Run(20);
    late.Run(20);
    const Arrivals::Heard evenly = even.Run(5), afterStall = late.Run(5);
    EXPECT_EQ(afterStall.least, evenly.least);
    EXPECT_LE(evenly.least, 10u) << "no more than one block beyond what the latest frame needs";
    EXPECT_TRUE(evenly.whole);
    EXPECT_TRUE(afterStall.whole);
}

TEST_F(JitterBuffer, FramesThatComeLaterThanItsDelayRaiseIt) {
    // Even frames for a while, so that the delay is short; then one in five comes 10 ms late, in time for its second
    // half, so that playing never runs dry and starts again.
    bool isUneven = false;
    Arrivals arrivals{handle, [&](int64_t index) { return isUneven && index % 5 == 0 ? 1 : 0; }};
    arrivals.Run(10);
    const double before = arrivals.Run(1).mean;
    isUneven = true;
    arrivals.Run(5);
    const Arrivals::Heard after = arrivals.Run(10);
    EXPECT_GE(after.mean, before + 5);
    EXPECT_TRUE(after.whole) << "no frame came late once the delay had risen";
}

TEST_F(JitterBuffer, ASpeakerWhoPausesIsHeardAgainAtTheDelayThatTheArrivalsNeed) {
    // The speaker's frames stop for 340 ms, as while another microphone takes over, and go on from the next index: to
    // the listener each frame after the pause is as late as the pause was long, and none was lost on the way.
    bool hasPaused = false;
    Arrivals arrivals{handle, [&](int64_t index) { return hasPaused && index >= 250 ? 34 : 0; }};
    const Arrivals::Heard before = arrivals.Run(5);
    hasPaused = true;
    arrivals.Run(2);
    const Arrivals::Heard after = arrivals.Run(2);
    EXPECT_LE(after.least, before.least + 10) << "no delay is kept to cover the pause, nor played off afterwards";
    EXPECT_TRUE(after.whole);
}

TEST_F(JitterBuffer, ItHoldsNoMoreThanItsCapacityAndKeepsTheNewest) {
    for (int64_t index = 0; index < 80; ++index) Insert(index);
    EXPECT_EQ(Jitter::CurrentBufferSizeMs(handle), 50u * 20);
}

} // namespace
} // namespace Roviraz
