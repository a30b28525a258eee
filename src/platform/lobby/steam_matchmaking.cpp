/*
 * Keeps at most one owned lobby and one entered lobby, and answers for the owned one as a desk of
 * the exchange. Requests and exchange events only record results and member changes; the game
 * hears of them in `RunCallbacks`. That gap lets a caller subscribe to the listeners it was handed
 * even when the outcome is already known.
 */
#include "platform/lobby/steam_matchmaking.hpp"

#include "platform/lobby/exchange.hpp"

namespace Roviraz {
namespace {

using Lobby::Advert;
using Lobby::CallId;
using Lobby::Target;

constexpr double LobbySearchSeconds = 3;

/// Twelve digits: few enough to read out to a friend, too many to guess.
CSteamID NewLobbyId() {
    constexpr uint64_t Lowest = 100'000'000'000;
    // The remainder runs from 0 to 899,999,999,999, so ids run from 100,000,000,000 to
    // 999,999,999,999 and never start with a zero.
    return Lowest + Crypto::Unguessable<uint64_t>() % (9 * Lowest);
}

} // namespace

// Starting over drops the listeners and any undelivered result of the previous request, which
// therefore never fires.
template <class Result>
CallResult<Result>& ISteamMatchmaking::Request<Result>::Begin() {
    *this = Request();
    return listeners;
}

template <class Result>
void ISteamMatchmaking::Request<Result>::Deliver() {
    if (!result) return;
    // The request is moved out and reset before its listeners run, so a listener can begin another
    // of the same kind without having it wiped afterwards.
    const Request finished = std::exchange(*this, Request());
    finished.listeners(*finished.result, finished.ioFailure);
}

CallResult<LobbyCreated_t>& ISteamMatchmaking::CreateLobby(ELobbyType type, int maxMembers) {
    if (owned) LeaveLobby(owned->advert.lobby);
    auto& listeners = creating.Begin();
    creating.ioFailure = !exchange.Open(*this);
    // The member count starts at 1, for the owner.
    if (!creating.ioFailure) owned = Owned{{NewLobbyId(), exchange.AccountId(), 1}, type, maxMembers};
    creating.result = owned ? LobbyCreated_t{k_EResultOK, owned->advert.lobby} : LobbyCreated_t{k_EResultNoConnection};
    return listeners;
}

CallResult<LobbyEnter_t>& ISteamMatchmaking::JoinLobby(CSteamID lobby) {
    // Only one lobby can be entered at a time, so an earlier entry or attempt is given up first.
    if (membership) exchange.HangUp(membership->call, "Left");
    membership = Membership{lobby, exchange.Dial(*this, {Target::Kind::Lobby, lobby}, LobbySearchSeconds)};
    return entering.Begin();
}

void ISteamMatchmaking::LeaveLobby(CSteamID lobby) {
    if (membership && membership->lobby == lobby) {
        exchange.HangUp(membership->call, "Left");
        membership.reset();
    } else if (owned && owned->advert.lobby == lobby) {
        exchange.Close(*this);
        owned.reset();
    }
}

bool ISteamMatchmaking::SetLobbyData(CSteamID lobby, std::string_view key, std::string_view value) {
    if (!owned || owned->advert.lobby != lobby) return false;
    // The change is tried on a copy and measured as a whole encoded answer, so a value that does
    // not fit leaves the advert as it was.
    Lobby::Answer changed{0, owned->advert};
    changed.advert.data[std::string(key)] = value;
    if (changed.Encode().size() > Lobby::Query::Size) return false;
    owned->advert = std::move(changed.advert);
    return true;
}

CallResult<LobbyMatchList_t>& ISteamMatchmaking::RequestLobbyList() {
    auto& listeners = listing.Begin();
    // Taking the filters also resets them for the next request. A negative limit such as -5
    // becomes 0, as the cast to `size_t` below would turn it into a huge number.
    const int limit = std::max(std::exchange(resultLimit, DefaultResultLimit), 0);
    const bool close = std::exchange(distance, k_ELobbyDistanceFilterWorldwide) == k_ELobbyDistanceFilterClose;
    listing.ioFailure = !exchange.SearchLobbies(static_cast<size_t>(limit), close);
    return listeners;
}

CSteamID ISteamMatchmaking::GetLobbyByIndex(int index) const {
    return index >= 0 && index < std::ssize(listed) ? listed[static_cast<size_t>(index)].lobby : 0;
}

// The owned lobby comes first, then the entered one, then the last list, whose copy may be older.
// The pointer is for immediate use: leaving a lobby or receiving a new list invalidates it.
const Advert* ISteamMatchmaking::Find(CSteamID lobby) const {
    if (owned && owned->advert.lobby == lobby) return &owned->advert;
    if (membership && membership->lobby == lobby && membership->advert) return &*membership->advert;
    const auto found = std::ranges::find(listed, lobby, &Advert::lobby);
    return found == listed.end() ? nullptr : &*found;
}

std::string ISteamMatchmaking::GetLobbyData(CSteamID lobby, std::string_view key) const {
    const Advert* advert = Find(lobby);
    return advert && advert->data.contains(key) ? advert->data.find(key)->second : std::string();
}

int ISteamMatchmaking::GetNumLobbyMembers(CSteamID lobby) const {
    const Advert* advert = Find(lobby);
    return advert ? advert->members : 0;
}

CSteamID ISteamMatchmaking::GetLobbyOwner(CSteamID lobby) const {
    const Advert* advert = Find(lobby);
    return advert ? advert->owner : 0;
}

// Reads `owned` unchecked, so the desk may be open only while a lobby is owned. A public lobby
// with 4 of 4 members drops out of searches but still answers to its id; `OnCaller` then turns the
// caller away.
std::optional<Advert> ISteamMatchmaking::AnswerFor(Target target) const {
    const bool isListed = owned->type == k_ELobbyTypePublic && owned->advert.members < owned->maxMembers;
    const bool isMeant = target.kind == Target::Kind::Lobby ? target.id == owned->advert.lobby
                                                            : target.kind == Target::Kind::PublicLobbies && isListed;
    return isMeant ? std::optional(owned->advert) : std::nullopt;
}

void ISteamMatchmaking::OnCaller(CallId call, uint64_t account) {
    if (owned->advert.members >= owned->maxMembers) return exchange.HangUp(call, "The lobby is full");
    exchange.Accept(call);
    owned->guests[call] = account;
    NoteMemberChange(account, LobbyMemberChange::Entered);
}

void ISteamMatchmaking::OnAccepted(CallId, const Advert& advert) {
    membership->advert = advert;
    // Counts this user on top of the members in the advert received: 2 becomes 3.
    ++membership->advert->members;
    entering.result = {.lobby = membership->lobby, .response = LobbyEnterResponse::Success};
}

// The call tells a departing guest from the end of this user's own membership. If a successful
// entry was already delivered, `entering` gets no new result; if it was still waiting, the failure
// replaces it.
void ISteamMatchmaking::OnEnded(CallId call, bool byPeer, const std::string&) {
    if (owned && owned->guests.contains(call)) {
        // Extracting the guest first matters, because `NoteMemberChange` counts those who remain:
        // with two guests, one leaving takes the count from 3 to 2.
        NoteMemberChange(owned->guests.extract(call).mapped(),
                         byPeer ? LobbyMemberChange::Left : LobbyMemberChange::Disconnected);
    } else if (membership && membership->call == call) {
        // An entry that the game has yet to hear of has come to nothing too.
        if (!membership->advert || entering.result)
            entering.result = {.lobby = membership->lobby,
                               .response = byPeer ? LobbyEnterResponse::Refused : LobbyEnterResponse::NotFound};
        membership.reset();
    }
}

void ISteamMatchmaking::NoteMemberChange(CSteamID member, LobbyMemberChange change) {
    owned->advert.members = static_cast<uint16_t>(1 + owned->guests.size());
    updates.push_back({owned->advert.lobby, member, member, change});
}

void ISteamMatchmaking::RunCallbacks() {
    if (auto found = exchange.TakeFoundLobbies()) {
        listed.clear();
        // The list is replaced before `listing` is delivered, so listeners can use
        // `GetLobbyByIndex` up to the count they are given.
        for (Lobby::Search::Found& lobby : *found) listed.push_back(std::move(lobby.advert));
        listing.result = {static_cast<int>(listed.size())};
    }
    creating.Deliver();
    entering.Deliver();
    listing.Deliver();
    // The queue is emptied before the loop, so changes noted by a listener wait for the next call
    // instead of disturbing this one.
    for (const LobbyChatUpdate_t& update : std::exchange(updates, {})) lobbyChatUpdate(update);
}

} // namespace Roviraz
