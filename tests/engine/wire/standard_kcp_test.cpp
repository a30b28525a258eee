// Our links against a KCP peer written apart from them, over real sockets on this machine's loopback network.

#include <arpa/inet.h>
#include <fcntl.h>
#include <malloc.h>
#include <netinet/in.h>
#include <random>
#include <sys/socket.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include "engine/wire/kcp.hpp"
#include "engine/wire/link_hub.hpp"
#include "support/standard_kcp.hpp"

namespace Roviraz::Wire {
namespace {

using Kind = LinkEvent::Kind;
constexpr std::uint64_t Protocol = 0x01'5A41524956'4F52;
/// Starts every message on our links: the last piece of one.
constexpr std::uint8_t LastPiece = 0;

/// What the heap holds, where the allocator says; 0 under the address sanitizer, whose allocator does not.
std::size_t HeapBytes() {
#ifdef __SANITIZE_ADDRESS__
    return 0;
#else
    // Blocks that glibc maps on their own are counted in hblkhd and not in uordblks, so the sum is
    // needed to see large buffers as well as small ones.
    const auto heap = mallinfo2();
    return heap.uordblks + heap.hblkhd;
#endif
}

// The first byte tells messages apart: number 2 starts at 62 and number 9 at 279 - 256 = 23. Since
// 31 is odd, no two numbers below 256 share a first byte, so a swapped or repeated message shows
// in a comparison. Size 0 gives an empty message, which carries no number.
Bytes Numbered(std::size_t size, int number) {
    Bytes bytes(size);
    for (std::size_t index = 0; index < size; ++index) bytes[index] = static_cast<std::uint8_t>(number * 31 + index);
    return bytes;
}

/// A program of someone else's that opens a link to a hub by its handshake and then speaks standard KCP in it,
/// losing as many datagrams each way as it is told.
class StandardPeer {
public:
    std::vector<Bytes> messages;
    std::optional<std::string> closedBecause;
    // The chance, from 0 to 1, that a datagram is dropped, drawn afresh for each one received and
    // each batch of KCP segments sent. Hello, Confirm and Ping go out without a draw.
    double loss = 0;

    // Says Hello at once and does not repeat it, so the hub's socket must already be bound to this
    // port, and the Challenge that answers must not be lost.
    explicit StandardPeer(std::uint16_t hostPort) : host(LoopbackAddress(hostPort)) {
        socket = ::socket(AF_INET, SOCK_DGRAM, 0);
        const sockaddr_in any = LoopbackAddress(0);
        bind(socket, reinterpret_cast<const sockaddr*>(&any), sizeof any);
        // Step reads until recv has nothing left; on a blocking socket that last call would hang
        // the test.
        fcntl(socket, F_SETFL, O_NONBLOCK);
        Emit(Pack(LinkHub::Packet::Hello, nonce, Protocol));
    }
    ~StandardPeer() { close(socket); }

    // True once the Challenge has been answered, which is before the hub has read the Confirm.
    // Tests therefore wait for the hub's Opened event as well.
    bool IsOpen() const { return kcp.has_value(); }
    // Valid only once IsOpen is true, since it dereferences the optional.
    StandardKcp& Kcp() { return *kcp; }
    void Send(const Bytes& message) {
        // The braces make one byte holding 0, where parentheses would ask for a length of 0. With
        // this byte in front, even an empty message has something to carry.
        Bytes framed{LastPiece};
        framed.insert(framed.end(), message.begin(), message.end());
        ASSERT_TRUE(kcp->Send(framed));
    }

    // Reads what has arrived before updating KCP, so acknowledgements and data that came since the
    // last frame count in this one. Until the handshake has made a KCP there is nothing to update
    // and no ping to send.
    void Step(double now) {
        std::uint8_t buffer[65536];
        for (ssize_t size; (size = recv(socket, buffer, sizeof buffer, 0)) > 0;)
            if (!Lost()) Hear(ByteView(buffer, static_cast<std::size_t>(size)));
        if (!kcp) return;
        kcp->Update(static_cast<std::uint32_t>(now * 1000));
        // The first byte is the piece marker that the sender put in front, so it is cut off before
        // the message is kept.
        while (std::optional<Bytes> message = kcp->Receive())
            messages.emplace_back(message->begin() + 1, message->end());
        // Pings go out beside KCP, so the link still sounds alive when the peer acknowledges
        // nothing. With the clock starting at 1 and pingedAt at 0, the first step after the
        // handshake pings at once.
        if (now - pingedAt >= 0.5) {
            pingedAt = now;
            Emit(Pack(LinkHub::Packet::Ping, cookie));
        }
    }

private:
    static sockaddr_in LoopbackAddress(std::uint16_t port) {
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(Endpoint::Loopback);
        address.sin_port = htons(port);
        return address;
    }

    bool Lost() { return std::bernoulli_distribution(loss)(random); }

    void Emit(ByteView bytes) {
        sendto(socket, bytes.data(), bytes.size(), 0, reinterpret_cast<const sockaddr*>(&host), sizeof host);
    }

    // Each packet starts with its kind and a 64-bit token: our nonce in a Challenge, the cookie in
    // everything after it. Packets that match neither are ignored, and a second Challenge is too,
    // so it cannot replace a KCP that is already running.
    void Hear(ByteView datagram) {
        Unpacker reader(datagram);
        const auto packet = reader.Read<LinkHub::Packet>();
        const auto token = reader.Read<std::uint64_t>();
        if (packet == LinkHub::Packet::Challenge && token == nonce && !kcp) {
            cookie = reader.Read<std::uint64_t>();
            Emit(Pack(LinkHub::Packet::Confirm, cookie, nonce));
            // The low 32 bits of the cookie serve as the conversation number. The callback keeps
            // `this`, so a peer must stay where it was built.
            kcp.emplace(static_cast<std::uint32_t>(cookie), [this](const Bytes& segments) {
                if (!Lost()) Emit(Pack(LinkHub::Packet::Reliable, cookie, segments));
            });
        } else if (kcp && token == cookie && packet == LinkHub::Packet::Reliable) {
            kcp->Input(Pack(reader.Rest()));
        } else if (kcp && token == cookie && packet == LinkHub::Packet::Close) {
            closedBecause = reader.ReadShortText();
        }
    }

    int socket;
    sockaddr_in host;
    std::uint64_t nonce = 0x2468'ACE0'1357'9BDF, cookie = 0;
    std::optional<StandardKcp> kcp;
    double pingedAt = 0;
    // A fixed seed, so the same series of draws drops the same datagrams.
    std::mt19937 random{7};
};

struct AgainstAStandardPeer : testing::Test {
    /// Steps both ends at 60 frames a second until `done`, or `seconds` have gone.
    bool Run(
        double seconds, const std::function<bool()>& done = [] { return false; }) {
        // `now` is simulated time and carries on from one Run to the next. The hub flushes before
        // the peer steps, so the peer can answer within the frame and the hub reads that answer in
        // the next.
        for (const double end = now + seconds; now < end; now += 1 / 60.0) {
            hub.Poll(now);
            while (std::optional<LinkEvent> event = hub.NextEvent()) {
                if (event->kind == Kind::Opened) link = event->link;
                if (event->kind == Kind::Message) messages.push_back(event->bytes);
                if (event->kind == Kind::Lost || event->kind == Kind::ClosedByPeer) ending = event;
            }
            hub.Flush();
            peer.Step(now);
            if (done()) return true;
        }
        return false;
    }

    double now = 1;
    LinkHub hub{[] {
                    std::error_code error;
                    return UdpNetwork()->Open(0, error);
                }(),
                now};
    // The comma sets the limit before the port is read, and so before the peer's constructor says
    // Hello. The hub must be declared above the peer for the same reason.
    StandardPeer peer{(hub.acceptLimit = 1, hub.LocalPort())};
    LinkId link = 0;
    std::vector<Bytes> messages;
    std::optional<LinkEvent> ending;
};

TEST_F(AgainstAStandardPeer, MessagesOfEverySizeGoBothWaysWholeAndInOrderOverALossyLine) {
    ASSERT_TRUE(Run(2, [&] { return link && peer.IsOpen(); }));
    // Loss starts only after the handshake, because a lost Challenge would not be asked for again.
    peer.loss = 0.1;
    // A KCP datagram of 1400 bytes leaves 1376 after its 24-byte header. With the marker byte,
    // 1375 fills that exactly and 1376 spills over by one. The eight sizes come round fifteen
    // times in 120 messages.
    const std::size_t sizes[] = {0, 1, 1375, 1376, 1377, Kcp::SegmentSize + 1, 5000, 60000};
    std::vector<Bytes> sent;
    for (int number = 0; number < 120; ++number) {
        sent.push_back(Numbered(sizes[number % std::size(sizes)], number));
        ASSERT_TRUE(hub.Send(link, sent.back(), Delivery::Reliable));
        peer.Send(sent.back());
        Run(0.05);
    }
    EXPECT_TRUE(Run(120, [&] { return messages.size() == sent.size() && peer.messages.size() == sent.size(); }));
    EXPECT_TRUE(messages == sent);
    EXPECT_TRUE(peer.messages == sent);
    EXPECT_FALSE(ending);
}

TEST_F(AgainstAStandardPeer, APeerThatKeepsTheLinkAliveButNeverAcknowledgesIsDropped) {
    ASSERT_TRUE(Run(2, [&] { return link && peer.IsOpen(); }));
    peer.Kcp().acknowledges = false;
    ASSERT_TRUE(hub.Send(link, AsBytes("are you there?"), Delivery::Reliable));
    EXPECT_TRUE(Run(120, [&] { return ending.has_value(); }));
    ASSERT_TRUE(ending);
    EXPECT_EQ(ending->kind, Kind::Lost);
    EXPECT_EQ(AsText(ending->bytes), "Nothing that was sent reliably has been acknowledged");
    // Run asks `done` after the peer's step, so the Close that the hub sent in the same frame has
    // been heard by now.
    EXPECT_EQ(peer.closedBecause, "Nothing that was sent reliably has been acknowledged");
    EXPECT_EQ(hub.LinkCount(), 0u);
}

TEST_F(AgainstAStandardPeer, AReliablePacketThatCannotBeReadEndsTheLinkWithItsReason) {
    ASSERT_TRUE(Run(2, [&] { return link && peer.IsOpen(); }));
    // The framed message is 1901 bytes, 1925 with its header, so a 2000-byte limit lets it go out
    // as one oversized segment instead of being split.
    peer.Kcp().mtu = 2000;
    peer.Send(Bytes(1900));
    EXPECT_TRUE(Run(2, [&] { return ending.has_value(); }));
    ASSERT_TRUE(ending);
    EXPECT_EQ(AsText(ending->bytes), "A reliable packet that cannot be read");
    EXPECT_EQ(peer.closedBecause, "A reliable packet that cannot be read");
}

TEST(AgainstStandardPeers, AHundredThatNeverAcknowledgeCostTheHostLittleAndAreDropped) {
    std::error_code error;
    double now = 1;
    LinkHub hub(UdpNetwork()->Open(0, error), now);
    hub.acceptLimit = 200;
    std::vector<std::unique_ptr<StandardPeer>> peers;
    // Held by pointer because a peer's KCP callback refers to the peer itself, which a growing
    // vector of values would move.
    for (int peer = 0; peer < 100; ++peer) peers.push_back(std::make_unique<StandardPeer>(hub.LocalPort()));
    std::vector<LinkId> links;
    const auto frame = [&] {
        hub.Poll(now);
        while (std::optional<LinkEvent> event = hub.NextEvent())
            if (event->kind == Kind::Opened) links.push_back(event->link);
        hub.Flush();
        for (auto& peer : peers) peer->Step(now);
        now += 1 / 60.0;
    };
    for (int step = 0; step < 120; ++step) frame();
    ASSERT_EQ(links.size(), 100u);
    for (auto& peer : peers) peer->Kcp().acknowledges = false;

    // What a host sends each player of a busy match: 2.7 kB a second, in a message a frame.
    const std::size_t heapBefore = HeapBytes();
    std::size_t heapMost = heapBefore;
    for (int step = 0; step < 140 * 60; ++step) {
        // Sends go on to links that have been dropped, and their results are ignored.
        for (const LinkId link : links) hub.Send(link, Bytes(45), Delivery::Reliable);
        frame();
        heapMost = std::max(heapMost, HeapBytes());
    }
    std::printf("A hundred silent peers: the host's heap grew by at most %.1f MB\n", (heapMost - heapBefore) / 1e6);
    EXPECT_EQ(hub.LinkCount(), 0u);
    // Each is dropped some twenty seconds after it fell silent, long before its backlog could reach its bound.
    if (HeapBytes() != 0) {
        // 32 MiB is about 335 kB a peer. Twenty seconds at 2.7 kB is 54 kB of payload each, which
        // leaves room for bookkeeping and for the peers' own memory, as they share this heap.
        EXPECT_LT(heapMost - heapBefore, std::size_t{32} << 20);
    }
}

TEST(Kcp, AsksAWindowThatStaysShutLessAndLessOften) {
    Kcp sender(1);
    // A bare acknowledgement (command 82) for conversation 1 whose window field is 0, so the
    // sender may not send data and has to ask when it can.
    const Bytes shut{1, 0, 0, 0, 82, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
    ASSERT_TRUE(sender.Input(shut, 0));
    sender.Send(AsBytes("x"));
    std::vector<std::uint32_t> asked;
    for (std::uint32_t now = 0; now <= 60'000; now += 20)
        sender.Flush(now, [&](ByteView packet) {
            // One packet can hold several segments, so this steps from header to header, skipping
            // the payload by the low two bytes of its length. Command 83 asks for the window.
            for (Unpacker reader(packet); !reader.Rest().empty();) {
                const ByteView header = reader.Take(Kcp::HeaderSize);
                if (header[4] == 83) asked.push_back(now);
                reader.Take(header[20] | header[21] << 8);
            }
        });
    // The wait starts at 7000 ms and grows by half each time: 10500, 15750, 23625. Flushes come
    // every 20 ms, so 17500 + 15750 = 33250 is seen at 33260, and 33260 + 23625 = 56885 at 56900.
    EXPECT_EQ(asked, (std::vector<std::uint32_t>{7000, 17500, 33260, 56900}));
}

} // namespace
} // namespace Roviraz::Wire
