/*
 * Runs many links over one socket, from the handshake to the farewell. `Poll` sets the time that
 * everything else uses, reads datagrams and routes them by token; what comes of them waits in
 * `events` for `NextEvent`. `Send` only queues, and `Flush` puts the queued messages on the wire.
 * `links` owns each link, while `linksByToken`, `pending` and `incomingByAddress` follow it, so
 * links are added through `AddLink` and taken out through `Remove`.
 */
#include "engine/wire/link_hub.hpp"

#include <random>
#include <utility>

#include "engine/wire/kcp.hpp"

// The handshake: Hello {nonce, protocol} > Challenge {nonce, cookie} > Confirm {cookie, nonce} > Ping {cookie}.
// No answer is longer than its question, so a forged sender address gains nothing.

namespace Roviraz::Wire {
namespace {

constexpr std::uint64_t Protocol = 0x01'5A41524956'4F52;
constexpr double HandshakeRetrySeconds = 0.2;
constexpr double KeepAliveSeconds = 0.5;
/// A flood cannot hold up a frame, or fill memory, beyond this.
constexpr int MaxDatagramsPerPoll = 4096;
constexpr std::size_t MaxBytesPerPoll = 8 * 1024 * 1024;
/// Anything longer would not fit a UDP datagram, and goes reliably instead.
constexpr std::size_t MaxUnreliableSize = 60'000;
/// Nothing acknowledges a farewell, so it is said more than once.
constexpr int CloseRepeats = 3;

/// Starts each KCP message, since ours can be longer than KCP's.
enum class Piece : std::uint8_t { Last, More };

std::uint64_t UnguessableNumber() {
    std::random_device source;
    return std::uint64_t{source()} << 32 | source();
}

} // namespace

// One conversation with a peer. `AddLink` fills the first four fields in order and the later
// defaults are computed from them, so their order matters.
struct LinkHub::Link {
    enum class State { Greeting, Confirming, Open };

    LinkId id;
    Endpoint peer;
    /// The nonce while greeting, then the cookie.
    std::uint64_t token;
    double heardAt;
    // Lies far enough back that, from a clock of 0 on, the first flush sends the Hello without
    // waiting.
    double sentAt = -KeepAliveSeconds;
    State state = State::Greeting;
    // Keeps the first token after the cookie has replaced it, because each Confirm has to repeat
    // it.
    std::uint64_t nonce = token;
    double openedAt = heardAt;
    /// Opened by the other end.
    bool incoming = false;
    bool admitted = true;
    Kcp kcp{static_cast<std::uint32_t>(token)};
    Bytes partialMessage;
    /// Held until the flush, so that they follow the reliable messages of the same frame.
    std::vector<Bytes> unreliable;
};

LinkHub::LinkHub(std::unique_ptr<Socket> socket, double now)
    : socket(std::move(socket)), now(now), secret{UnguessableNumber(), UnguessableNumber()} {}

// `Close` removes its link, which ends the loop. The socket is still there for the farewells,
// since members are destroyed after this body.
LinkHub::~LinkHub() {
    while (!links.empty()) Close(links.begin()->first, "Shut down");
}

LinkHub::Link* LinkHub::Find(LinkId link) const {
    auto found = links.find(link);
    return found == links.end() ? nullptr : found->second.get();
}

std::optional<Endpoint> LinkHub::PeerOf(LinkId id) const {
    const Link* link = Find(id);
    return link ? std::optional(link->peer) : std::nullopt;
}

// The cookie can be computed again from the address, port and nonce, so a Hello leaves nothing to
// store. It proves that the sender of a Confirm received our Challenge at that endpoint.
std::uint64_t LinkHub::CookieFor(Endpoint peer, std::uint64_t nonce) const {
    return SipHash(secret, Pack(peer.address, peer.port, nonce));
}

// Goes through 64 bits because converting a double beyond the range of 32 is undefined. The result
// wraps after about 49.7 days, which `Kcp` allows for.
std::uint32_t LinkHub::Milliseconds() const {
    return static_cast<std::uint32_t>(static_cast<std::int64_t>(now * 1000));
}

LinkHub::Link& LinkHub::AddLink(Endpoint peer, std::uint64_t token) {
    const LinkId id = nextLink++;
    Link& link = *(links[id] = std::make_unique<Link>(Link{id, peer, token, now}));
    linksByToken[token] = &link;
    return link;
}

// The reference is dead once this returns, so callers must not touch the link again.
void LinkHub::Remove(Link& link) {
    // Addresses without links are erased, so the map holds only those that count.
    if (link.incoming && --incomingByAddress[link.peer.address] == 0) incomingByAddress.erase(link.peer.address);
    if (!link.admitted) std::erase(pending, link.id);
    linksByToken.erase(link.token);
    // Passes a copy of the id, because the original is destroyed along with the entry being
    // erased.
    links.erase(LinkId{link.id});
}

void LinkHub::End(Link& link, LinkEvent::Kind kind, std::string_view reason) {
    // Has to come before `Remove`, since it reads the link.
    events.push_back({kind, link.id, link.peer, Pack(AsBytes(reason))});
    Remove(link);
}

// Ends a link from our side and tells both ends: the peer by a farewell, our own caller by a Lost
// event. `Close` leaves no event.
void LinkHub::Drop(Link& link, std::string_view reason) {
    for (int repeat = 0; repeat < CloseRepeats; ++repeat) Emit(link, Packet::Close, Pack(ShortText{reason}));
    End(link, LinkEvent::Kind::Lost, reason);
}

// Sends nothing yet; the next flush says Hello. A peer that never answers shows up later as a Lost
// event from `Poll`.
LinkId LinkHub::Connect(Endpoint to) {
    return AddLink(to, UnguessableNumber()).id;
}

void LinkHub::Admit(LinkId id) {
    Link* link = Find(id);
    if (!link || std::exchange(link->admitted, true)) return;
    std::erase(pending, id);
}

// False means that nothing was queued: the link is unknown or not open, the message is too long,
// or too much is still unacknowledged. An unreliable message skips the backlog checks.
bool LinkHub::Send(LinkId id, ByteView message, Delivery delivery) {
    Link* link = Find(id);
    if (!link || link->state != Link::State::Open || message.size() > MaxMessageSize) return false;
    if (delivery == Delivery::Unreliable && message.size() <= MaxUnreliableSize) {
        link->unreliable.push_back(Pack(message));
        return true;
    }
    if (link->kcp.Backlog() > MaxBacklog) return false;
    MakeRoomToSend(message.size());
    // Making room may have dropped this very link, which would leave `link` dangling.
    if (!Find(id)) return false;
    // The body runs at least once, so an empty message still sends a Last piece. A piece holds up
    // to 149,351 bytes, one less than KCP's limit, to leave room for the `Piece` byte.
    do {
        ByteView piece = message.first(std::min(message.size(), Kcp::MaxMessageSize - sizeof(Piece)));
        message = message.subspan(piece.size());
        link->kcp.Send(Pack(message.empty() ? Piece::Last : Piece::More, piece));
    } while (!message.empty());
    return true;
}

// Drops the link with the largest backlog, then adds everything up again, until the new message
// fits under the total or no link is left.
void LinkHub::MakeRoomToSend(std::size_t more) {
    while (true) {
        std::size_t total = more;
        Link* furthestBehind = nullptr;
        for (const auto& [id, link] : links) {
            total += link->kcp.Backlog();
            if (!furthestBehind || link->kcp.Backlog() > furthestBehind->kcp.Backlog()) furthestBehind = link.get();
        }
        if (total <= MaxTotalBacklog || !furthestBehind) return;
        Drop(*furthestBehind, "Too far behind");
    }
}

void LinkHub::Close(LinkId id, std::string_view reason) {
    // The caller hears nothing more of a link that it has closed. Loose events carry the id 0 and
    // belong to no link, so they stay.
    std::erase_if(events, [id](const LinkEvent& event) { return event.link == id && id != 0; });
    Link* link = Find(id);
    if (!link) return;
    // What is already queued goes out ahead of the farewell, after which the link is gone.
    if (link->state == Link::State::Open) Flush(*link);
    // While greeting, the peer has no link to end, so there is nobody to tell.
    if (link->state != Link::State::Greeting)
        for (int repeat = 0; repeat < CloseRepeats; ++repeat) Emit(*link, Packet::Close, Pack(ShortText{reason}));
    Remove(*link);
}

void LinkHub::SendLoose(Endpoint to, ByteView bytes) {
    socket->Send(to, Pack(Packet::Loose, bytes));
}

// Puts the kind and the link's token before the body. `body` must not point into `outgoing`, which
// is cleared first. Setting `sentAt` puts off both the handshake retry and the keep-alive.
void LinkHub::Emit(Link& link, Packet packet, ByteView body) {
    outgoing.clear();
    Append(outgoing, packet, link.token, body);
    socket->Send(link.peer, outgoing);
    link.sentAt = now;
}

void LinkHub::Poll(double time) {
    now = time;
    std::size_t bytes = 0;
    for (int count = 0; count < MaxDatagramsPerPoll && bytes < MaxBytesPerPoll; ++count) {
        std::optional<Datagram> datagram = socket->Receive();
        if (!datagram) break;
        bytes += datagram->bytes.size();
        Handle(*datagram);
    }
    for (auto next = links.begin(); next != links.end();) {
        // Steps on before the link is judged, because `End` and `Drop` erase its entry.
        Link& link = *(next++)->second;
        // Judged after the datagrams are read, so a packet that was waiting in the socket still
        // counts as a sign of life.
        if (now - link.heardAt > TimeoutSeconds)
            End(link, LinkEvent::Kind::Lost, link.state == Link::State::Open ? "Timed out" : "No answer");
        else if (!link.admitted && admissionSeconds > 0 && now - link.openedAt > admissionSeconds)
            Drop(link, "Not admitted in time");
        else if (link.kcp.IsDead())
            Drop(link, "Nothing that was sent reliably has been acknowledged");
    }
}

std::optional<LinkEvent> LinkHub::NextEvent() {
    if (events.empty()) return std::nullopt;
    LinkEvent event = std::move(events.front());
    events.pop_front();
    return event;
}

void LinkHub::Handle(const Datagram& datagram) {
    Unpacker reader(datagram.bytes);
    const auto packet = reader.Read<Packet>();
    if (packet == Packet::Loose) {
        events.push_back({LinkEvent::Kind::Loose, 0, datagram.sender, Pack(reader.Rest())});
        return;
    }
    const auto token = reader.Read<std::uint64_t>();
    // One check covers the kind and the token, as the reader remembers any read past the end.
    if (!reader.Ok()) return;

    auto found = linksByToken.find(token);
    if (found == linksByToken.end()) return HandleStranger(datagram.sender, packet, token, reader);
    Link& link = *found->second;
    if (link.state == Link::State::Greeting) {
        // A machine with several addresses may answer from another than the one that was asked.
        if (packet != Packet::Challenge || datagram.sender.port != link.peer.port) return;
        link.peer = datagram.sender;
        HandleChallenge(link, reader);
    } else if (datagram.sender == link.peer) {
        // After the greeting, only the exact address and port of the peer count. A known token
        // from elsewhere is ignored and does not keep the link alive.
        HandleOnLink(link, packet, reader.Rest());
    }
}

// A Hello carries nonce and protocol, a Confirm carries cookie and nonce, so both read as two
// numbers. Only a Confirm with the right cookie creates a link.
void LinkHub::HandleStranger(Endpoint sender, Packet packet, std::uint64_t token, Unpacker& reader) {
    const auto number = reader.Read<std::uint64_t>();
    if (!reader.Ok() || !HasRoomFor(sender)) return;
    if (packet == Packet::Hello && number == Protocol) {
        socket->Send(sender, Pack(Packet::Challenge, token, CookieFor(sender, token)));
    } else if (packet == Packet::Confirm && token == CookieFor(sender, number)) {
        // Comes before `AddLink`, so that the newcomer is not counted against the limits or
        // dropped itself.
        MakeRoom();
        Link& link = AddLink(sender, token);
        link.incoming = true;
        ++incomingByAddress[sender.address];
        if (pendingLimit > 0) {
            link.admitted = false;
            pending.push_back(link.id);
        }
        // Handled like any Confirm on a link: it opens the link and answers with a Ping. If that
        // Ping is lost, the repeated Confirm finds the token and gets another.
        HandleOnLink(link, packet, {});
    }
}

bool LinkHub::HasRoomFor(Endpoint stranger) const {
    const auto from = incomingByAddress.find(stranger.address);
    if (from != incomingByAddress.end() && from->second >= perAddressLimit) return false;
    // A full hub still has room while some link is pending, since `MakeRoom` can drop that one.
    return links.size() < acceptLimit || !pending.empty();
}

void LinkHub::MakeRoom() {
    if (pending.empty() || (pending.size() < pendingLimit && links.size() < acceptLimit)) return;
    // New links join at the back, so the front has waited longest for `Admit`.
    Drop(*Find(pending.front()), "Too many are joining at once");
}

void LinkHub::HandleChallenge(Link& link, Unpacker& reader) {
    const auto cookie = reader.Read<std::uint64_t>();
    // A cookie that is already in use leaves the link greeting under its old token.
    if (!reader.Ok() || !linksByToken.emplace(cookie, &link).second) return;
    linksByToken.erase(link.token);
    link.token = cookie;
    // Both ends take the conversation number from the cookie's low 32 bits. Nothing is lost with
    // the old `Kcp`, because `Send` refuses until the link is open.
    link.kcp = Kcp(static_cast<std::uint32_t>(cookie));
    link.state = Link::State::Confirming;
    Emit(link, Packet::Confirm, Pack(link.nonce));
}

void LinkHub::HandleOnLink(Link& link, Packet packet, ByteView body) {
    if (packet < Packet::Confirm || packet > Packet::Close) return;
    link.heardAt = now;
    // Any packet but a Close opens the link, so a lost Ping does no harm when a message follows. A
    // Close during the handshake is reported without an Opened event.
    if (link.state != Link::State::Open && packet != Packet::Close) {
        link.state = Link::State::Open;
        events.push_back({LinkEvent::Kind::Opened, link.id, link.peer});
    }
    switch (packet) {
    case Packet::Confirm: return Emit(link, Packet::Ping);
    case Packet::Reliable: return HandleReliable(link, body);
    case Packet::Unreliable:
        return events.push_back({LinkEvent::Kind::Message, link.id, link.peer, Pack(body), Delivery::Unreliable});
    // Destroys the link, so nothing may use it after this.
    case Packet::Close: return End(link, LinkEvent::Kind::ClosedByPeer, Unpacker(body).ReadShortText());
    default: return;
    }
}

// Joins pieces in `partialMessage` until a Last one arrives, checking the size before each is
// added. Every `Drop` returns at once, as the link no longer exists.
void LinkHub::HandleReliable(Link& link, ByteView body) {
    if (!link.kcp.Input(body, Milliseconds())) return Drop(link, "A reliable packet that cannot be read");
    while (std::optional<Bytes> received = link.kcp.Receive()) {
        Unpacker reader(*received);
        const auto piece = reader.Read<Piece>();
        if (!reader.Ok() || link.partialMessage.size() + reader.Rest().size() > MaxMessageSize)
            return Drop(link, "Bad message");
        Append(link.partialMessage, reader.Rest());
        if (piece == Piece::Last)
            events.push_back({LinkEvent::Kind::Message, link.id, link.peer, std::exchange(link.partialMessage, {})});
    }
}

void LinkHub::Flush() {
    for (auto& [id, link] : links) Flush(*link);
}

void LinkHub::Flush(LinkId id) {
    if (Link* link = Find(id)) Flush(*link);
}

// Until the link is open, repeats the current handshake step every 0.2 seconds and sends nothing
// else. It never removes a link, so the loop over `links` can call it.
void LinkHub::Flush(Link& link) {
    if (link.state != Link::State::Open) {
        if (now - link.sentAt < HandshakeRetrySeconds) return;
        const bool greeting = link.state == Link::State::Greeting;
        return Emit(link, greeting ? Packet::Hello : Packet::Confirm, Pack(greeting ? Protocol : link.nonce));
    }
    link.kcp.Flush(Milliseconds(), [&](ByteView packet) { Emit(link, Packet::Reliable, packet); });
    for (const Bytes& message : link.unreliable) Emit(link, Packet::Unreliable, message);
    link.unreliable.clear();
    // Comes last because each `Emit` above renews `sentAt`: a Ping goes out only when nothing else
    // has for half a second.
    if (now - link.sentAt >= KeepAliveSeconds) Emit(link, Packet::Ping);
}

} // namespace Roviraz::Wire
