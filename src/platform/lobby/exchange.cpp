/*
 * Carries the lobby service's traffic over two hubs: `hosting` answers queries and takes calls,
 * `outgoing` searches and dials. Poll sets the time, handles what has arrived and then checks
 * deadlines; Flush repeats the queries and sends what is queued. A dialled call goes from search
 * to link, introduction and acceptance, while an incoming one starts at the link and gets its desk
 * once the account is proven. `search` is set on dialled calls alone, and much of the code tells
 * the two sides apart by it.
 */
#include "platform/lobby/exchange.hpp"

#include <utility>

#include "engine/core/log.hpp"
#include "platform/settings.hpp"

namespace Roviraz::Lobby {
namespace {

using Wire::Delivery;
using Wire::LinkEvent;
using Wire::LinkHub;

// Datagrams can be lost, so a query is repeated: at 0, 0.25, 0.5 and 0.75 seconds, at best, within
// a lobby search of 0.8.
constexpr double AskEverySeconds = 0.25;
constexpr double LobbySearchSeconds = 0.8;
constexpr double IntroductionSeconds = 10;
/// A member of a full lobby has two links: one to the lobby and one for play.
constexpr size_t MaxLinks = 512;
/// Callers still proving their account: the newest crowd out the oldest, and each has this long.
constexpr size_t MostCallersProving = 64;
constexpr double ProvingSeconds = 5;
/// Friends behind one router, each with two links, and every copy that a test runs on this machine.
constexpr size_t MostLinksPerAddress = 32;

} // namespace

// The first port is held low enough for all 16 to exist: at most 65520, which makes the last one
// 65535.
Exchange::Exchange(Account account, const Settings& settings, std::shared_ptr<Wire::Network> network, double now)
    : account(std::move(account)), network(std::move(network)), addressNames(settings.lobbyAddresses),
      firstPort(std::min<uint16_t>(settings.lobbyPort, UINT16_MAX - PortCount + 1)), now(now) {}

std::string Exchange::ResolveAddresses() {
    std::string unknown;
    // Once looked up, the list counts as known even if it is empty, so unknown names are reported
    // a single time. Without any names it stays unset, and Ask turns to the local network.
    if (addresses || addressNames.empty()) return unknown;
    addresses.emplace();
    for (const std::string& name : addressNames) {
        if (const std::optional<uint32_t> address = Wire::ResolveAddress(name))
            addresses->push_back(*address);
        else
            unknown += (unknown.empty() ? "" : ", ") + name;
    }
    return unknown;
}

bool Exchange::Open(Desk& desk) {
    std::error_code error;
    // A further desk shares the socket that is already open, and the loop does not run.
    for (int port = firstPort; !hosting && port < firstPort + PortCount; ++port)
        if (auto socket = network->Open(static_cast<uint16_t>(port), error))
            hosting = std::make_unique<LinkHub>(std::move(socket), now);
    if (!hosting) {
        Log::Error("[Lobby] Cannot host on any UDP port from {} to {}: {}", firstPort, firstPort + PortCount - 1,
                   error.message());
        return false;
    }
    // Room for 512 links and 64 callers still proving themselves, 576 in all, so that newcomers do
    // not use up the places of the others.
    hosting->acceptLimit = MaxLinks + MostCallersProving;
    hosting->pendingLimit = MostCallersProving;
    hosting->admissionSeconds = ProvingSeconds;
    hosting->perAddressLimit = MostLinksPerAddress;
    desks.push_back(&desk);
    return true;
}

// The desk is taken out first, so that an empty list means it was the last. Then callers who have
// no desk yet are hung up on too, since their hub is about to go. The desk gets no OnEnded for any
// of these calls.
void Exchange::Close(Desk& desk) {
    std::erase(desks, &desk);
    for (auto next = calls.begin(); hosting && next != calls.end();) {
        // The iterator moves on before HangUp erases the call.
        const Call& call = (next++)->second;
        if (call.hub == hosting.get() && (call.desk == &desk || desks.empty())) HangUp(call.id, "The host has left");
    }
    if (desks.empty()) hosting.reset();
}

// Port 0 lets the system choose a free one.
bool Exchange::OpenOutgoing() {
    if (outgoing) return true;
    std::error_code error;
    if (auto socket = network->Open(0, error))
        outgoing = std::make_unique<LinkHub>(std::move(socket), now);
    else
        Log::Error("[Lobby] Cannot open a UDP socket: {}", error.message());
    return outgoing != nullptr;
}

bool Exchange::SearchLobbies(size_t limit, bool thisMachineOnly) {
    lobbySearch.emplace(Target{Target::Kind::PublicLobbies}, limit, now + LobbySearchSeconds);
    searchesThisMachineOnly = thisMachineOnly;
    return OpenOutgoing();
}

std::optional<std::vector<Search::Found>> Exchange::TakeFoundLobbies() {
    if (!lobbySearch || now < lobbySearch->endsAt) return std::nullopt;
    // The exchange empties the member, so a second call finds no search and returns nothing.
    return std::exchange(lobbySearch, std::nullopt)->found;
}

// Does nothing until the search is due again. Names are looked up here at the first query rather
// than at construction. Two addresses make 32 datagrams, one for each of their 16 ports.
void Exchange::Ask(Search& search, bool thisMachineOnly) {
    if (!outgoing || now < search.asksAt) return;
    search.asksAt = now + AskEverySeconds;
    if (const std::string unknown = ResolveAddresses(); !unknown.empty())
        Log::Warning("[Lobby] Unknown lobby address: {}", unknown);

    const Wire::Bytes query = search.query.Encode();
    for (const uint32_t address : thisMachineOnly ? std::vector{Wire::Endpoint::Loopback}
                                  : addresses     ? *addresses
                                                  : Wire::LocalNetworkAddresses())
        for (int port = firstPort; port < firstPort + PortCount; ++port)
            outgoing->SendLoose({address, static_cast<uint16_t>(port)}, query);
}

// The reference stays good while other calls come and go, as a map does not move its elements, but
// not past HangUp or End of this call.
Exchange::Call& Exchange::AddCall() {
    const CallId id = nextCall++;
    return calls.emplace(id, Call{id, Introduction(account), now + IntroductionSeconds}).first->second;
}

Exchange::Call* Exchange::Find(CallId call) {
    const auto found = calls.find(call);
    return found == calls.end() ? nullptr : &found->second;
}

// The hub is compared as well, so that a link of one socket is not taken for a link of the other.
Exchange::Call* Exchange::Find(const LinkHub& hub, Wire::LinkId link) {
    for (auto& [id, call] : calls)
        if (call.hub == &hub && call.link == link) return &call;
    return nullptr;
}

// Failure is never reported from inside: without a socket the deadline is now, and the next Poll
// ends the call. The limit of 1 means that the first host to answer fittingly is the one called.
CallId Exchange::Dial(Desk& desk, Target target, double searchSeconds) {
    Call& call = AddCall();
    call.desk = &desk;
    call.deadline = OpenOutgoing() ? now + searchSeconds : now;
    call.search.emplace(target, 1, call.deadline);
    return call.id;
}

void Exchange::Accept(CallId id) {
    Call* call = Find(id);
    if (!call || call->accepted) return;
    call->accepted = true;
    call->hub->Admit(call->link);
    // The empty message is the acceptance itself. The caller, once proven, takes the next reliable
    // message as such, whatever it holds.
    call->hub->Send(call->link, {}, Delivery::Reliable);
}

bool Exchange::Send(CallId id, Wire::ByteView message, Delivery delivery) {
    const Call* call = Find(id);
    return call && call->accepted && call->hub->Send(call->link, message, delivery);
}

void Exchange::Flush(CallId id) {
    if (const Call* call = Find(id); call && call->hub) call->hub->Flush(call->link);
}

// Destroys the call without telling the desk; End is the way that tells it. A call still searching
// has no hub to close.
void Exchange::HangUp(CallId id, std::string_view reason) {
    if (const Call* call = Find(id); call && call->hub) call->hub->Close(call->link, reason);
    calls.erase(id);
}

void Exchange::End(Call& call, bool byPeer, const std::string& reason) {
    // Both are copied because HangUp destroys `call`. The desk is null for a caller who was not
    // yet matched to one, and then nobody is told.
    const CallId id = call.id;
    Desk* desk = call.desk;
    HangUp(id, reason);
    if (desk) desk->OnEnded(id, byPeer, reason);
}

void Exchange::Poll(double time) {
    now = time;
    // Events come before deadlines, so an acceptance that has already arrived counts even if its
    // time has just run out.
    for (LinkHub* hub : {hosting.get(), outgoing.get()})
        if (hub) Drain(*hub);
    // Advance may erase the call it is given.
    for (auto next = calls.begin(); next != calls.end();) Advance((next++)->second);
}

void Exchange::Drain(LinkHub& hub) {
    hub.Poll(now);
    while (std::optional<LinkEvent> event = hub.NextEvent()) {
        if (event->kind == LinkEvent::Kind::Loose) {
            HearLoose(hub, *event);
        } else if (Call* call = Find(hub, event->link)) {
            HearOnCall(*call, *event);
        } else if (event->kind == LinkEvent::Kind::Opened) {
            // A dialled call has stored its link since Connect, so an opened link that no call
            // knows is somebody calling in. Other events on unknown links, such as those of a call
            // already hung up, are dropped.
            Call& incoming = AddCall();
            incoming.hub = &hub;
            incoming.link = event->link;
        }
    }
}

// The hosting socket listens for queries and the other for answers. Several desks may answer one
// query, and each answer is offered to all searches, which sort them by token.
void Exchange::HearLoose(LinkHub& hub, const LinkEvent& event) {
    if (&hub == hosting.get()) {
        const std::optional<Query> query = Query::Decode(event.bytes);
        if (!query) return;
        for (const Desk* desk : desks)
            if (std::optional<Advert> advert = desk->AnswerFor(query->target))
                hub.SendLoose(event.peer, Answer{query->token, std::move(*advert)}.Encode());
    } else if (const std::optional<Answer> answer = Answer::Decode(event.bytes)) {
        if (lobbySearch) lobbySearch->Hear(*answer, event.peer);
        for (auto& [id, call] : calls)
            if (call.search) call.search->Hear(*answer, event.peer);
    }
}

// What a message means depends on how far the call has come: part of the introduction, then the
// acceptance, then the desk's own. Reliable messages from a caller who is proven but not yet
// accepted are ignored.
void Exchange::HearOnCall(Call& call, LinkEvent& event) {
    if (event.kind == LinkEvent::Kind::Opened) {
        // The list is not empty, since Advance connects only to a host that was found. The
        // greeting names the account which that host advertised.
        const uint64_t host = call.search->found.front().advert.owner;
        call.hub->Send(call.link, call.introduction.Greet(call.search->query.target, host), Delivery::Reliable);
    } else if (event.kind != LinkEvent::Kind::Message) {
        End(call, event.kind == LinkEvent::Kind::ClosedByPeer, Wire::PrintableText(event.bytes));
    } else if (call.accepted) {
        call.desk->OnMessage(call.id, std::move(event.bytes), event.delivery);
    } else if (event.delivery == Delivery::Unreliable) {
        // It has overtaken the acceptance, and may as well have been lost.
    } else if (!call.introduction.IsProven()) {
        HearIntroduction(call, event.bytes);
    } else if (call.search) {
        // Set before the desk is told, so that it can send from inside OnAccepted.
        call.accepted = true;
        // The advert is copied because the desk may hang up there, which destroys the original.
        call.desk->OnAccepted(call.id, Advert(call.search->found.front().advert));
    }
}

// No reply means that the introduction has failed, an empty one that there is nothing to send. A
// dialler stops here and waits for the acceptance; a host goes on to choose a desk once the caller
// is proven.
void Exchange::HearIntroduction(Call& call, Wire::ByteView message) {
    const std::optional<Wire::Bytes> reply = call.introduction.Hear(message);
    if (!reply) return End(call, false, "The account was not proven");
    if (!reply->empty()) call.hub->Send(call.link, *reply, Delivery::Reliable);
    if (call.search || !call.introduction.IsProven()) return;

    const Target purpose = call.introduction.Purpose();
    // The desks are asked anew, as a lobby may have closed since the query. A call for public
    // lobbies in general is refused: it has to name a lobby or an account.
    const auto desk = std::ranges::find_if(desks, [&](Desk* open) { return open->AnswerFor(purpose).has_value(); });
    if (desk == desks.end() || purpose.kind == Target::Kind::PublicLobbies) return End(call, false, "Not hosting that");
    call.desk = *desk;
    // Nothing may touch `call` after this, since the desk may have hung up.
    call.desk->OnCaller(call.id, call.introduction.OtherAccount());
}

void Exchange::Advance(Call& call) {
    if (call.accepted) return;
    // A call without a hub is a dialled one still searching. Connecting starts a new deadline:
    // dialled at 100 with 3 seconds to search, a host found at 101 has until 111, and with none
    // found the call ends at 103.
    if (!call.hub && !call.search->found.empty()) {
        call.hub = outgoing.get();
        call.link = outgoing->Connect(call.search->found.front().host);
        call.deadline = now + IntroductionSeconds;
    } else if (now >= call.deadline) {
        End(call, false, call.hub ? "Not accepted in time" : "No host answered");
    }
}

void Exchange::Flush() {
    bool needsOutgoing = lobbySearch.has_value();
    if (lobbySearch) Ask(*lobbySearch, searchesThisMachineOnly);
    for (auto& [id, call] : calls) {
        // An accepted call keeps its search, so the outgoing hub, to which such calls point, stays
        // until the last of them is gone.
        needsOutgoing |= call.search.has_value();
        if (!call.hub) Ask(*call.search, false);
    }
    if (!needsOutgoing) outgoing.reset();
    for (LinkHub* hub : {hosting.get(), outgoing.get()})
        if (hub) hub->Flush();
}

} // namespace Roviraz::Lobby
