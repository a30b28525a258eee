/*
 * Pins down the exact bytes that values take on the wire, and what a reader or writer must refuse.
 * ExpectForm checks both directions against one byte list, while Refuses feeds a reader bytes that
 * must make it fail.
 */
#include <gmock/gmock.h>

#include "replication/pose_update.hpp"

namespace Roviraz {
namespace {

using Bytes = std::vector<uint8_t>;

template <class T>
void ExpectForm(const T& value, const Bytes& form) {
    NetWriter writer;
    writer.Write(value);
    EXPECT_THAT(Bytes(writer.Bytes().begin(), writer.Bytes().end()), testing::ElementsAreArray(form));
    NetReader reader(form);
    EXPECT_EQ(reader.Read<T>(), value);
    // Leftover bytes count as an error too, since they would be read as the start of the next
    // value.
    EXPECT_TRUE(!reader.Failed() && reader.Remaining() == 0);
}

template <class T>
bool Refuses(const Bytes& form) {
    NetReader reader(form);
    reader.Read<T>();
    return reader.Failed();
}

TEST(Codec, ValuesTakeTheirWireForms) {
    // The values sit on the edges between sizes. Up to 240 a value is its own byte. For 2287, 2287
    // - 240 = 2047 = 7 * 256 + 255, giving 241 + 7 = 248 and 255. From 2288 two bytes hold the
    // value less 2288, high byte first; from 67824 the plain value follows, low byte first.
    const std::pair<uint64_t, Bytes> compact[] = {{240, {240}},
                                                  {241, {241, 1}},
                                                  {2287, {248, 255}},
                                                  {2288, {249, 0, 0}},
                                                  {67823, {249, 255, 255}},
                                                  {67824, {250, 0xF0, 0x08, 0x01}},
                                                  {1 << 24, {251, 0, 0, 0, 1}},
                                                  {UINT64_MAX, Bytes(9, 255)}};
    for (const auto& [value, form] : compact) ExpectForm(value, form);
    // Signed values are folded so that small ones stay short: -1 becomes 1 and 1 becomes 2.
    ExpectForm(-1, {1});
    ExpectForm(std::byte{1}, {2});
    // Lengths are stored plus one: in two bytes for strings, in compact form for vectors.
    ExpectForm(std::string("hi"), {3, 0, 'h', 'i'});
    ExpectForm(std::vector<uint32_t>{}, {1});
    ExpectForm(std::vector<uint32_t>{7, 241}, {3, 7, 241, 1});
}

TEST(Codec, LengthsBeyondTheDataAndOversizeValuesAreRefused) {
    // Claims over 16 million strings with two bytes left to read.
    EXPECT_TRUE(Refuses<std::vector<std::string>>({250, 255, 255, 255, 1, 0}));
    EXPECT_TRUE(Refuses<std::string>({9, 0, 'x'}));
    // This is 2^32, one more than 32 bits can hold.
    EXPECT_TRUE(Refuses<uint32_t>({252, 0, 0, 0, 0, 1}));
    NetWriter writer;
    // Stored plus one, this length would be 65536, which no longer fits in two bytes.
    writer.Write(std::string(65'535, 'x'));
    EXPECT_TRUE(writer.Failed());
}

TEST(Codec, AMovingPoseSurvivesQuantisation) {
    for (const Pose& pose : {Pose{{12.34f, 0, -61.2f}, Euler(0, 250, 0)}, Pose{{900, 1, 2}, Euler(-70, 130, 200)}}) {
        NetWriter writer;
        writer.Write(PoseUpdate{.netId = 300, .position = pose.position, .rotation = pose.rotation});
        const auto read = NetReader(writer.Bytes()).Read<PoseUpdate>();
        EXPECT_LT(Distance(*read.position, pose.position), 0.01f);
        EXPECT_LT(Angle(*read.rotation, pose.rotation), 0.3f);
    }
}

} // namespace
} // namespace Roviraz
