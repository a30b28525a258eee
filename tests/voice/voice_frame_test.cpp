#include "voice/voice_frame.hpp"

#include "replication/codec.hpp"

#include <gtest/gtest.h>

namespace Roviraz {
namespace {

NetWriter Written(const VoiceFrame& frame) {
    NetWriter writer;
    writer.Write(frame);
    return writer;
}

TEST(VoiceFrameWire, TheDelayTravelsAsOneByteOfAFifthOfASecond) {
    struct Case {
        float sent;
        uint8_t byte;
        float read;
    };
    for (const Case& c : {Case{0.25f, 255, 0.2f}, Case{-0.01f, 0, 0}, Case{0.1f, 127, 0.0996f}, Case{0, 0, 0}}) {
        const NetWriter writer = Written({7, 1.5, c.sent, {}});
        ASSERT_EQ(writer.Size(), 15u);
        EXPECT_EQ(writer.Bytes()[12], c.byte) << c.sent;
        NetReader reader(writer.Bytes());
        EXPECT_NEAR(reader.Read<VoiceFrame>().additionalLatency, c.read, 0.0001f) << c.sent;
    }
}

TEST(VoiceFrameWire, AFrameReadsBackWithItsPacketInPlace) {
    // Up to the longest packet and beyond it, which only a hostile peer sends and is written all the same.
    for (const size_t size : {size_t(0), size_t(4), VoiceFrame::LongestData, VoiceFrame::LongestData + 1}) {
        std::vector<uint8_t> packet(size);
        for (size_t i = 0; i < size; ++i) packet[i] = uint8_t(250 - i);
        const NetWriter writer = Written({-3, 12345.678, 0.05f, packet});
        EXPECT_EQ(writer.Size(), 15u + packet.size());
        NetReader reader(writer.Bytes());
        const auto frame = reader.Read<VoiceFrame>();
        EXPECT_EQ(frame.index, -3);
        EXPECT_EQ(frame.timestamp, 12345.678);
        EXPECT_EQ(frame.Length(), size);
        EXPECT_TRUE(std::ranges::equal(frame.data, packet)) << size;
        EXPECT_EQ(frame.data.data(), writer.Bytes().data() + 15);
        EXPECT_EQ(reader.Remaining(), 0u);
    }
}

TEST(VoiceFrameWire, OnlySaneFramesArePassedOn) {
    const std::vector<uint8_t> longest(VoiceFrame::LongestData), tooLong(VoiceFrame::LongestData + 1);
    EXPECT_TRUE((VoiceFrame{0, 0, 0, longest}).IsValid());
    EXPECT_FALSE((VoiceFrame{0, 0, 0, tooLong}).IsValid());
    EXPECT_FALSE((VoiceFrame{-1, 0, 0, {}}).IsValid());

    NetWriter writer = Written({1, std::numeric_limits<double>::quiet_NaN(), 0, {}});
    NetReader reader(writer.Bytes());
    reader.Read<VoiceFrame>();
    EXPECT_TRUE(reader.SawNonFinite());

    NetWriter truncated = Written({1, 2, 0, longest});
    NetReader shortReader(truncated.Bytes().first(100));
    shortReader.Read<VoiceFrame>();
    EXPECT_TRUE(shortReader.Failed());
}

} // namespace
} // namespace Roviraz
