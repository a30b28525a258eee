/*
 * Checks how a link queues messages, cuts them into batches and keeps their order when some are
 * shared with other links. Shared messages are framed once into a common buffer, the room, and
 * each link queues only the position there. The tests unpack the batches again and compare the
 * messages one by one.
 */
#include <gmock/gmock.h>

#include "engine/core/world.hpp"
#include "replication/codec.hpp"
#include "replication/link.hpp"

namespace Roviraz {
namespace {

using Bytes = std::vector<uint8_t>;

/// Takes nothing anywhere: only the sizes at which a link cuts its batches.
class Limits final : public Transport {
public:
    // Can be changed by a test, to force a cut after fewer bytes.
    size_t batchThreshold = 1200;

    size_t GetMaxPacketSize(Channel) const override { return 1200; }
    size_t GetBatchThreshold(Channel) const override { return batchThreshold; }
    void ClientConnect(const std::string&) override {}
    bool ClientConnected() const override { return false; }
    void ClientSend(ByteView, Channel) override {}
    void ClientDisconnect() override {}
    void ServerStart() override {}
    bool ServerActive() const override { return false; }
    void ServerSend(int, ByteView, Channel) override {}
    void ServerDisconnect(int) override {}
    std::string ServerGetClientAddress(int) const override { return {}; }
    void ServerStop() override {}
};

// Filling the whole message with its mark shows in one comparison which message arrived and
// whether it is complete.
NetWriter Message(uint8_t mark, size_t length) {
    NetWriter message;
    message.WriteBytes(Bytes(length, mark));
    return message;
}

struct LinkQueues : testing::Test {
    /// The messages of every batch that `link` sends on `channel`, in order, and how many batches there were.
    std::pair<std::vector<Bytes>, int> Sent(Link& link, Channel channel) {
        std::vector<Bytes> messages;
        int batches = 0;
        link.Flush(limits, [&](ByteView batch, Channel sentOn) {
            EXPECT_EQ(sentOn, channel);
            ++batches;
            NetReader reader(batch);
            reader.Read<double>();
            // A continued batch carries two more bytes ahead of its messages; without skipping
            // them the first length would be misread.
            if (Link::IsContinued(batch)) reader.ReadBytes(2);
            while (reader.Remaining() > 0 && !reader.Failed()) {
                const ByteView bytes = reader.ReadBytes(reader.ReadCount());
                messages.emplace_back(bytes.begin(), bytes.end());
            }
            EXPECT_FALSE(reader.Failed());
        });
        return {messages, batches};
    }

    // The order of these members matters: the transport lives in the world, and both links are
    // built on the clocks.
    World world;
    Limits& limits = world.Create("Transport").Add<Limits>();
    Clocks clocks;
    Link first{clocks}, second{clocks};
    NetWriter room;
};

TEST_F(LinkQueues, MessagesSharedWithOtherLinksLeaveAmongTheirOwnInTheOrderQueued) {
    limits.batchThreshold = 300;
    const auto share = [&](uint8_t mark, size_t length, bool toSecond) {
        // Framed once, then queued by position on one link or on both.
        const size_t at = Link::Frame(Message(mark, length), room);
        first.QueueShared(room, at, Channel::Unreliable);
        if (toSecond) second.QueueShared(room, at, Channel::Unreliable);
    };
    first.Queue(Message(1, 40), Channel::Unreliable);
    share(2, 130, true);
    share(3, 90, false);
    share(4, 200, true);
    first.Queue(Message(5, 10), Channel::Unreliable);
    second.Queue(Message(6, 60), Channel::Unreliable);
    share(7, 150, true);
    // Each message counts its length plus one byte for the length prefix, shared ones included:
    // 626 bytes in all.
    EXPECT_EQ(first.QueuedBytes(), 41u + 131 + 91 + 201 + 11 + 151);

    const auto [firstSent, firstBatches] = Sent(first, Channel::Unreliable);
    EXPECT_THAT(firstSent, testing::ElementsAre(Bytes(40, 1), Bytes(130, 2), Bytes(90, 3), Bytes(200, 4), Bytes(10, 5),
                                                Bytes(150, 7)));
    // With a limit of 300, messages 1 to 3 take 263 bytes and 4 no longer fits; 4 and 5 take 212
    // and 7 no longer fits, so it leaves in a third batch.
    EXPECT_EQ(firstBatches, 3);
    const auto [secondSent, secondBatches] = Sent(second, Channel::Unreliable);
    // Message 6 was the second link's own and was queued between 4 and 7, so it must leave between
    // them.
    EXPECT_THAT(secondSent, testing::ElementsAre(Bytes(130, 2), Bytes(200, 4), Bytes(60, 6), Bytes(150, 7)));
    EXPECT_EQ(first.QueuedBytes() + second.QueuedBytes(), 0u);
}

TEST_F(LinkQueues, ALinkThatKeepsWhatItSharesSendsItAfterTheRoomIsUsedAgain) {
    first.Queue(Message(1, 20), Channel::Reliable);
    first.QueueShared(room, Link::Frame(Message(2, 300), room), Channel::Reliable);
    first.QueueShared(room, Link::Frame(Message(3, 30), room), Channel::Unreliable);
    // Must come before the room is cleared: until then the link has only positions in it, and the
    // 400 bytes of message 9 would lie where messages 2 and 3 were.
    first.KeepShared();
    room.Clear();
    Link::Frame(Message(9, 400), room);

    NetWriter batch;
    // Takes the messages of both channels in a single batch.
    ASSERT_TRUE(first.TakeAll(batch));
    NetReader reader(batch.Bytes());
    reader.Read<double>();
    std::vector<Bytes> taken;
    while (reader.Remaining() > 0 && !reader.Failed()) {
        const ByteView bytes = reader.ReadBytes(reader.ReadCount());
        taken.emplace_back(bytes.begin(), bytes.end());
    }
    EXPECT_THAT(taken, testing::ElementsAre(Bytes(20, 1), Bytes(300, 2), Bytes(30, 3)));
    // The first call emptied the link, so there is nothing more to take.
    EXPECT_FALSE(first.TakeAll(batch));
}

} // namespace
} // namespace Roviraz
