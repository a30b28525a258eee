#pragma once

#include <deque>
#include <map>

#include "engine/wire/datagram.hpp"
#include "engine/wire/sip_hash.hpp"

namespace Roviraz::Wire {

/// Numbered from 1 and never used twice by one hub.
using LinkId = int;

enum class Delivery { Reliable, Unreliable };

struct LinkEvent {
    enum class Kind {
        Opened,
        Message,
        ClosedByPeer,
        /// Nothing answered, the other end fell silent, or it broke the rules.
        Lost,
        /// A datagram outside any link: see `LinkHub::SendLoose`.
        Loose,
    };

    Kind kind;
    LinkId link = 0;
    Endpoint peer;
    /// The message, or the reason for the end as text.
    Bytes bytes;
    Delivery delivery = Delivery::Reliable;
};

/// Connections over one socket: KCP for reliable messages and plain datagrams for the others, with a handshake,
/// keep-alive and a time-out. A stranger costs no memory until it has echoed a cookie that was sent to its address,
/// and that cookie then marks every datagram of the link.
///
/// It makes no callbacks: `Poll` queues events, so their reader may send, close and connect as it likes.
class LinkHub {
public:
    static constexpr std::size_t MaxMessageSize = 512 * 1024;
    /// The longest unreliable message that fits one packet; longer ones are more likely to be lost.
    static constexpr std::size_t UnreliablePacketSize = 1200;
    /// A reliable message is refused while this much waits for the other end: many times what a joiner is sent.
    static constexpr std::size_t MaxBacklog = 2 * 1024 * 1024;
    /// What all links together may have waiting. Past it, the link furthest behind is dropped.
    static constexpr std::size_t MaxTotalBacklog = 32 * 1024 * 1024;
    static constexpr double TimeoutSeconds = 10;

    /// The first byte of a datagram. It is followed by a 64-bit token, except for `Loose`.
    enum class Packet : std::uint8_t { Hello = 1, Challenge, Confirm, Ping, Reliable, Unreliable, Close, Loose };

    /// Incoming links are taken while the hub has fewer than this many links.
    std::size_t acceptLimit = 0;
    /// Incoming links that the reader has yet to `Admit`. When one more arrives, the one that has waited longest
    /// makes way, so strangers who never get further cannot keep a newcomer out. 0 admits every link at once.
    std::size_t pendingLimit = 0;
    /// A link not admitted by then is dropped; 0 waits for ever.
    double admissionSeconds = 0;
    /// Incoming links from one address, admitted or not: enough for a house of friends behind one router.
    std::size_t perAddressLimit = SIZE_MAX;

    /// `now` is in seconds, on the clock that `Poll` and `Flush` will be given.
    LinkHub(std::unique_ptr<Socket> socket, double now);
    /// Closes every link.
    ~LinkHub();

    std::uint16_t LocalPort() const { return socket->LocalPort(); }
    std::size_t LinkCount() const { return links.size(); }
    std::optional<Endpoint> PeerOf(LinkId link) const;

    /// Ends in an `Opened` or a `Lost` event.
    LinkId Connect(Endpoint to);
    /// The incoming link has proven itself, and no longer counts against `pendingLimit`.
    void Admit(LinkId link);
    /// False when the link is not open, the message is too long, or too much is waiting already on it. When too much
    /// waits on all links together, the one furthest behind is dropped.
    bool Send(LinkId link, ByteView message, Delivery delivery);
    /// Sends what is waiting once more, and tells the other end. No further event names the link.
    void Close(LinkId link, std::string_view reason);
    /// Sends a datagram that belongs to no link, for finding other hubs.
    void SendLoose(Endpoint to, ByteView bytes);

    /// Reads the socket and notices time-outs.
    void Poll(double time);
    std::optional<LinkEvent> NextEvent();
    /// Sends what is due on every link, or on one.
    void Flush();
    void Flush(LinkId link);

private:
    struct Link;

    void Handle(const Datagram& datagram);
    void HandleStranger(Endpoint sender, Packet packet, std::uint64_t token, Unpacker& reader);
    void HandleOnLink(Link& link, Packet packet, ByteView body);
    void HandleChallenge(Link& link, Unpacker& reader);
    void HandleReliable(Link& link, ByteView body);
    void Flush(Link& link);
    void Emit(Link& link, Packet packet, ByteView body = {});
    Link& AddLink(Endpoint peer, std::uint64_t token);
    bool HasRoomFor(Endpoint stranger) const;
    /// Drops the links furthest behind until `more` bytes fit under `MaxTotalBacklog`.
    void MakeRoomToSend(std::size_t more);
    void MakeRoom();
    /// Tells the other end why, and the reader that the link is lost.
    void Drop(Link& link, std::string_view reason);
    void End(Link& link, LinkEvent::Kind kind, std::string_view reason);
    void Remove(Link& link);
    Link* Find(LinkId link) const;
    std::uint64_t CookieFor(Endpoint peer, std::uint64_t nonce) const;
    std::uint32_t Milliseconds() const;

    std::unique_ptr<Socket> socket;
    double now;
    SipKey secret;
    LinkId nextLink = 1;
    std::map<LinkId, std::unique_ptr<Link>> links;
    std::map<std::uint64_t, Link*> linksByToken;
    /// Incoming links not yet admitted, oldest first.
    std::deque<LinkId> pending;
    std::map<std::uint32_t, std::size_t> incomingByAddress;
    std::deque<LinkEvent> events;
    Bytes outgoing;
};

} // namespace Roviraz::Wire
