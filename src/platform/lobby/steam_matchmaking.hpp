#pragma once

#include "platform/lobby/desk.hpp"
#include "platform/lobby/steam_types.hpp"

namespace Roviraz {

namespace Lobby {
class Exchange;
}

/// Lobbies. One lives in its owner's process and ends when the owner leaves; a copy of the game can own one and be a
/// member of one. A public lobby is listed; the others answer only to their id, which is the join code.
class ISteamMatchmaking final : Lobby::Desk {
public:
    /// Somebody entered or left the lobby that this user owns.
    Event<const LobbyChatUpdate_t&> lobbyChatUpdate;

    explicit ISteamMatchmaking(Lobby::Exchange& exchange) : exchange(exchange) {}

    CallResult<LobbyCreated_t>& CreateLobby(ELobbyType type, int maxMembers);
    CallResult<LobbyEnter_t>& JoinLobby(CSteamID lobby);
    void LeaveLobby(CSteamID lobby);
    /// False unless this user owns the lobby and its data still fits one datagram.
    bool SetLobbyData(CSteamID lobby, std::string_view key, std::string_view value);

    /// Both filters hold for the next request only.
    void AddRequestLobbyListResultCountFilter(int maxResults) { resultLimit = maxResults; }
    void AddRequestLobbyListDistanceFilter(ELobbyDistanceFilter filter) { distance = filter; }
    CallResult<LobbyMatchList_t>& RequestLobbyList();
    CSteamID GetLobbyByIndex(int index) const;

    /// For a lobby that is owned, entered or in the last list; empty or 0 for any other.
    std::string GetLobbyData(CSteamID lobby, std::string_view key) const;
    int GetNumLobbyMembers(CSteamID lobby) const;
    CSteamID GetLobbyOwner(CSteamID lobby) const;

    /// Delivers the results and callbacks that are due.
    void RunCallbacks();

private:
    static constexpr int DefaultResultLimit = 50;

    struct Owned {
        Lobby::Advert advert;
        ELobbyType type;
        int maxMembers;
        std::map<Lobby::CallId, CSteamID> guests;
    };

    struct Membership {
        CSteamID lobby;
        Lobby::CallId call;
        /// Set once the lobby is entered.
        std::optional<Lobby::Advert> advert;
    };

    template <class Result>
    struct Request {
        CallResult<Result> listeners;
        std::optional<Result> result;
        bool ioFailure = false;

        Request() = default;
        CallResult<Result>& Begin();
        void Deliver();
    };

    std::optional<Lobby::Advert> AnswerFor(Lobby::Target target) const override;
    void OnCaller(Lobby::CallId call, uint64_t account) override;
    void OnAccepted(Lobby::CallId call, const Lobby::Advert& advert) override;
    void OnEnded(Lobby::CallId call, bool byPeer, const std::string& reason) override;
    void NoteMemberChange(CSteamID member, LobbyMemberChange change);
    const Lobby::Advert* Find(CSteamID lobby) const;

    Lobby::Exchange& exchange;
    std::optional<Owned> owned;
    std::optional<Membership> membership;
    std::vector<Lobby::Advert> listed;
    int resultLimit = DefaultResultLimit;
    ELobbyDistanceFilter distance = k_ELobbyDistanceFilterWorldwide;

    Request<LobbyCreated_t> creating;
    Request<LobbyEnter_t> entering;
    Request<LobbyMatchList_t> listing;
    std::vector<LobbyChatUpdate_t> updates;
};

} // namespace Roviraz
