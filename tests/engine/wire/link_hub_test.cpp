/*
 * Checks the Kcp protocol by itself, then whole LinkHubs that talk over a simulated network. The
 * Kcp cases carry packets between two ends by hand, which lets them lose or hold back a chosen
 * one. The hub cases share the network's clock: Run moves it on a frame at a time and steps both
 * ends, and End sorts the events into a link, messages and an ending. No real time passes, so
 * timeouts of many seconds cost nothing.
 */
#include "engine/wire/link_hub.hpp"

#include <numeric>

#include <gtest/gtest.h>

#include "engine/wire/kcp.hpp"
#include "support/simulated_network.hpp"

namespace Roviraz::Wire {
namespace {

using Kind = LinkEvent::Kind;

Bytes Numbered(std::size_t size, int number) {
    Bytes bytes(size);
    for (std::size_t index = 0; index < size; ++index)
        bytes[index] = static_cast<std::uint8_t>(number + index * 7 + index / 251);
    return bytes;
}

std::vector<Bytes> Flushed(Kcp& kcp, std::uint32_t now) {
    std::vector<Bytes> packets;
    kcp.Flush(now, [&](ByteView packet) { packets.push_back(Pack(packet)); });
    return packets;
}

TEST(Kcp, SpeaksTheProtocolsSegmentHeader) {
    Kcp sender(0x11223344), receiver(0x11223344);
    sender.Send(AsBytes("hi"));
    // The numbers are little-endian: the conversation, 81 for a push, the fragment, a window of
    // 512, the time 9, the sequence number, the next number expected and the length 2.
    const Bytes push{0x44, 0x33, 0x22, 0x11, 81, 0, 0, 2, 9, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 2, 0, 0, 0, 'h', 'i'};
    ASSERT_EQ(Flushed(sender, 9), std::vector<Bytes>{push});

    // An end with another conversation number has to refuse the packet.
    EXPECT_FALSE(Kcp(5).Input(push, 10));
    ASSERT_TRUE(receiver.Input(push, 10));
    EXPECT_EQ(receiver.Receive(), Pack(AsBytes("hi")));
    // The answer repeats the time and sequence number of the push, and its next expected number
    // has gone up to 1.
    const Bytes acknowledgement{0x44, 0x33, 0x22, 0x11, 82, 0, 0, 2, 9, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0};
    EXPECT_EQ(Flushed(receiver, 10), std::vector<Bytes>{acknowledgement});
}

TEST(Kcp, ResendsAnOvertakenSegmentWithoutWaitingForItsTimeout) {
    Kcp sender(1), receiver(1);
    sender.Send(Numbered(Kcp::SegmentSize * 3, 0));
    const std::vector<Bytes> packets = Flushed(sender, 0);
    // The first packet is held back. One later acknowledgement is not enough to resend it, as the
    // empty flush in the second round shows; after two it goes out at once.
    for (const Bytes& packet : {packets.at(1), packets.at(2)}) {
        EXPECT_TRUE(Flushed(sender, 1).empty());
        receiver.Input(packet, 1);
        sender.Input(Flushed(receiver, 1).at(0), 1);
    }
    EXPECT_FALSE(receiver.Receive());
    receiver.Input(Flushed(sender, 2).at(0), 2);
    EXPECT_EQ(receiver.Receive(), Numbered(Kcp::SegmentSize * 3, 0));
}

TEST(Kcp, WaitsAtAFullWindowAndAsksWhenItsOpeningIsLost) {
    Kcp sender(1), receiver(1);
    // The clock starts 256 ms before it wraps around, so it passes zero early in the second
    // exchange and time comparisons must survive that.
    std::uint32_t now = 0xFFFFFF00;
    auto exchange = [&](int frames) {
        for (int frame = 0; frame < frames; ++frame, now += 20) {
            for (const Bytes& packet : Flushed(sender, now)) receiver.Input(packet, now);
            for (const Bytes& packet : Flushed(receiver, now)) sender.Input(packet, now);
        }
    };
    auto drain = [&] {
        std::uint32_t count = 0;
        while (receiver.Receive()) ++count;
        return count;
    };
    for (std::uint32_t count = 0; count < Kcp::Window + 5; ++count) sender.Send(AsBytes("x"));
    exchange(10);
    // Nothing was taken out during the exchange, so the receiver holds one full window and the
    // last five wait at the sender.
    EXPECT_EQ(drain(), Kcp::Window);
    // This flush would announce the free window, and its packets are thrown away. The sender must
    // ask by itself in the 8 s that follow.
    Flushed(receiver, now);
    exchange(400);
    EXPECT_EQ(drain(), 5u);
    EXPECT_EQ(sender.Backlog(), 0u);
}

TEST(SipHash, GivesThePublishedDigest) {
    Bytes message(15);
    std::iota(message.begin(), message.end(), 0);
    // The key is the bytes 0 to 15 read as two little-endian words, and the message is the bytes 0
    // to 14.
    EXPECT_EQ(SipHash({0x0706050403020100, 0x0F0E0D0C0B0A0908}, message), 0xA129CA6149BE45E5);
}

struct Links : testing::Test {
    struct End {
        LinkHub hub;
        LinkId link = 0;
        std::vector<Bytes> messages;
        std::optional<LinkEvent> ending;

        // Flushing comes last, so that whatever the poll and the events gave rise to leaves in the
        // same frame. An event that is neither an opening nor a message is kept as the ending.
        void Step(double now) {
            hub.Poll(now);
            while (std::optional<LinkEvent> event = hub.NextEvent()) {
                if (event->kind == Kind::Opened)
                    link = event->link;
                else if (event->kind == Kind::Message)
                    messages.push_back(event->bytes);
                else
                    ending = event;
            }
            hub.Flush();
        }
    };

    void Run(double seconds) {
        // At least one frame runs for any positive time, so Run(0.01) moves the clock on by a full
        // 1/60 s.
        for (const double end = network->now + seconds; network->now < end; network->now += 1 / 60.0) {
            host.Step(network->now);
            guest.Step(network->now);
        }
    }

    void Connect() {
        // The limit has to be set before the guest knocks. Three seconds leave time to repeat lost
        // packets of the handshake.
        host.hub.acceptLimit = 1;
        guest.hub.Connect({Endpoint::Loopback, host.hub.LocalPort()});
        Run(3);
        ASSERT_TRUE(host.link && guest.link);
    }

    // Declared before the two ends, which open their sockets on it while they are built.
    std::shared_ptr<SimulatedNetwork> network = std::make_shared<SimulatedNetwork>();
    End host{{network->Open(), 0}};
    End guest{{network->Open(), 0}};
};

TEST_F(Links, ReliableMessagesArriveWholeOnceAndInOrderOverABadLine) {
    network->loss = 0.2;
    network->duplication = 0.05;
    network->delaySeconds = 0.07;
    network->jitterSeconds = 0.06;
    Connect();

    // The sizes include an empty message and both sides of the segment boundary. Numbers 100 and
    // 350 are replaced by messages of the largest size.
    const std::size_t sizes[] = {0, 1, 40, Kcp::SegmentSize - 1, Kcp::SegmentSize, 5000};
    std::vector<Bytes> sent;
    for (int number = 0; number < 600; ++number) {
        sent.push_back(Numbered(number % 250 == 100 ? LinkHub::MaxMessageSize : sizes[number % 6], number));
        ASSERT_TRUE(host.hub.Send(host.link, sent.back(), Delivery::Reliable));
        ASSERT_TRUE(guest.hub.Send(guest.link, sent.back(), Delivery::Reliable));
        Run(0.01);
    }
    // Time for the last losses to be resent, as the loop leaves messages on their way.
    Run(8);
    EXPECT_TRUE(guest.messages == sent);
    EXPECT_TRUE(host.messages == sent);
    EXPECT_FALSE(host.ending || guest.ending);
}

TEST_F(Links, AnIdleLinkStaysOpenAndASilentOneTimesOut) {
    Connect();
    Run(30);
    EXPECT_FALSE(host.ending || guest.ending);
    // From here nothing arrives, so each end has to notice the silence alone.
    network->loss = 1;
    Run(LinkHub::TimeoutSeconds + 1);
    EXPECT_EQ(host.ending->kind, Kind::Lost);
    EXPECT_EQ(guest.ending->kind, Kind::Lost);
    EXPECT_EQ(host.hub.LinkCount(), 0u);
}

TEST_F(Links, ClosingDeliversTheLastWordsAndTheReason) {
    Connect();
    host.hub.Send(host.link, AsBytes("bye"), Delivery::Reliable);
    // Close follows the send with no step between them, so the message is still unsent and must go
    // out ahead of the reason.
    host.hub.Close(host.link, "Kicked");
    Run(0.1);
    EXPECT_EQ(guest.messages, std::vector<Bytes>{Pack(AsBytes("bye"))});
    EXPECT_EQ(guest.ending->kind, Kind::ClosedByPeer);
    EXPECT_EQ(AsText(guest.ending->bytes), "Kicked");
    // The end that closes hears no event about it.
    EXPECT_FALSE(host.ending);
}

TEST_F(Links, AStrangerCanNeitherOpenALinkNorSpeakOnOne) {
    std::vector<Bytes> overheard;
    network->tap = [&](std::uint16_t from, std::uint16_t, Bytes& bytes) {
        if (from == guest.hub.LocalPort()) overheard.push_back(bytes);
    };
    Connect();
    // With room for more links, a replayed handshake cannot fail merely because the host is full.
    host.hub.acceptLimit = 10;
    guest.hub.Send(guest.link, AsBytes("pose"), Delivery::Unreliable);
    Run(0.1);
    network->tap = nullptr;
    // Everything the guest said, its handshake included, is repeated from another port. It must
    // open no second link and deliver "pose" no second time.
    for (const Bytes& bytes : overheard) network->Inject(999, host.hub.LocalPort(), bytes);
    // This one bears the guest's own port, so the address alone must not be enough to close the
    // link.
    network->Inject(guest.hub.LocalPort(), host.hub.LocalPort(), Pack(LinkHub::Packet::Close, std::uint64_t{7}));
    Run(0.1);
    EXPECT_EQ(host.hub.LinkCount(), 1u);
    EXPECT_EQ(host.messages.size(), 1u);
}

TEST_F(Links, SendsAreRefusedOnceTooMuchIsUnacknowledged) {
    Connect();
    const Bytes message(LinkHub::MaxMessageSize);
    std::size_t accepted = 0;
    while (host.hub.Send(host.link, message, Delivery::Reliable)) accepted += message.size();
    // No step runs in between, so nothing is acknowledged. The sum meets the limit exactly, which
    // needs MaxBacklog to be a multiple of the largest message.
    EXPECT_EQ(accepted, LinkHub::MaxBacklog);
    // The guest has nothing waiting, so the one byte too many is the only reason to refuse.
    EXPECT_FALSE(guest.hub.Send(guest.link, Bytes(LinkHub::MaxMessageSize + 1), Delivery::Reliable));
}

TEST(LinkHub, WhenTooMuchWaitsOnAllLinksTheOneFurthestBehindIsDropped) {
    const auto network = std::make_shared<SimulatedNetwork>();
    LinkHub host(network->Open(), 0);
    host.acceptLimit = 100;
    // The quotient is how many full links make up the total limit; two more make sure that filling
    // them all would pass it.
    constexpr std::size_t Guests = LinkHub::MaxTotalBacklog / LinkHub::MaxBacklog + 2;
    std::vector<std::unique_ptr<LinkHub>> guests;
    for (std::size_t guest = 0; guest < Guests; ++guest) {
        guests.push_back(std::make_unique<LinkHub>(network->Open(), 0));
        guests.back()->Connect({Endpoint::Loopback, host.LocalPort()});
    }
    std::vector<LinkId> links;
    for (int frame = 0; frame < 60; ++frame, network->now += 1 / 60.0) {
        for (auto& guest : guests) guest->Poll(network->now), guest->Flush();
        host.Poll(network->now);
        while (std::optional<LinkEvent> event = host.NextEvent()) links.push_back(event->link);
        host.Flush();
    }
    ASSERT_EQ(links.size(), Guests);

    // The guests hear nothing more; the first falls furthest behind, a message more than the others.
    network->loss = 1;
    const Bytes message(LinkHub::MaxMessageSize);
    ASSERT_TRUE(host.Send(links.front(), message, Delivery::Reliable));
    // Each link is filled until it refuses, or until the first is dropped, after which PeerOf
    // gives nothing for it.
    for (LinkId link : links)
        while (host.Send(link, message, Delivery::Reliable) && host.PeerOf(links.front())) {
        }
    host.Poll(network->now);
    const std::optional<LinkEvent> dropped = host.NextEvent();
    ASSERT_TRUE(dropped);
    EXPECT_EQ(dropped->link, links.front());
    EXPECT_EQ(AsText(dropped->bytes), "Too far behind");
    // Dropping the one link is enough, and the others stay open.
    EXPECT_EQ(host.LinkCount(), Guests - 1);
}

} // namespace
} // namespace Roviraz::Wire
