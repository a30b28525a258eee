#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/event.hpp"

namespace Roviraz {

/// Names an account or a lobby; 0 names nothing.
using CSteamID = uint64_t;
/// Handles; 0 is none.
using HSteamNetConnection = uint32_t;
using HSteamListenSocket = uint32_t;

enum EResult {
    k_EResultOK = 1,
    k_EResultFail = 2,
    k_EResultNoConnection = 3,
    k_EResultInvalidParam = 8,
    k_EResultInvalidState,
    k_EResultLimitExceeded,
};

enum ELobbyType { k_ELobbyTypePrivate, k_ELobbyTypeFriendsOnly, k_ELobbyTypePublic };
enum ELobbyDistanceFilter { k_ELobbyDistanceFilterClose, k_ELobbyDistanceFilterWorldwide };
enum class LobbyEnterResponse { Success = 1, NotFound, Refused };
enum class LobbyMemberChange { Entered = 1, Left = 2, Disconnected = 4 };

enum ESteamNetworkingConnectionState {
    k_ESteamNetworkingConnectionState_Connecting = 1,
    k_ESteamNetworkingConnectionState_Connected = 3,
    k_ESteamNetworkingConnectionState_ClosedByPeer = 4,
    k_ESteamNetworkingConnectionState_ProblemDetectedLocally = 5,
};

inline constexpr int k_nSteamNetworkingSend_Unreliable = 0;
inline constexpr int k_nSteamNetworkingSend_Reliable = 8;

std::string_view NameOf(EResult result);
std::string_view NameOf(ESteamNetworkingConnectionState state);

/// The outcome of one request, and whether it failed for want of a network. It fires once, in a later frame, unless a
/// newer request of the same kind takes its place.
template <class Result>
using CallResult = Event<const Result&, bool>;

struct LobbyCreated_t {
    static constexpr int CallbackId = 513;
    EResult result = k_EResultFail;
    CSteamID lobby = 0;
};

struct LobbyEnter_t {
    static constexpr int CallbackId = 504;
    CSteamID lobby = 0;
    uint32_t chatPermissions = 0;
    bool locked = false;
    LobbyEnterResponse response = LobbyEnterResponse::NotFound;
};

struct LobbyMatchList_t {
    int lobbiesMatching = 0;
};

struct LobbyChatUpdate_t {
    static constexpr int CallbackId = 506;
    CSteamID lobby = 0;
    CSteamID userChanged = 0;
    CSteamID makingChange = 0;
    LobbyMemberChange change = LobbyMemberChange::Entered;
};

struct GameLobbyJoinRequested_t {
    static constexpr int CallbackId = 333;
    CSteamID lobby = 0;
    CSteamID invitingFriend = 0;
};

struct SteamNetConnectionStatusChangedCallback_t {
    HSteamNetConnection connection = 0;
    /// The socket that the connection came in on; 0 for one that this side made.
    HSteamListenSocket listenSocket = 0;
    CSteamID remoteIdentity = 0;
    ESteamNetworkingConnectionState state = k_ESteamNetworkingConnectionState_Connecting;
    std::string endDebug;
};

struct SteamNetworkingMessage_t {
    std::vector<uint8_t> data;

    void Release() { data = std::vector<uint8_t>(); }
};

} // namespace Roviraz
