/*
 * Gives enumerators their own spelling as text, with one overload for results and one for
 * connection states.
 */
#include "platform/lobby/steam_types.hpp"

namespace Roviraz {

std::string_view NameOf(EResult result) {
    switch (result) {
    case k_EResultOK: return "k_EResultOK";
    case k_EResultFail: return "k_EResultFail";
    case k_EResultNoConnection: return "k_EResultNoConnection";
    case k_EResultInvalidParam: return "k_EResultInvalidParam";
    case k_EResultInvalidState: return "k_EResultInvalidState";
    case k_EResultLimitExceeded: return "k_EResultLimitExceeded";
    }
    // Reached only by a value that is no enumerator, which gives an empty view. With no `default`
    // above, compilers can warn when a new enumerator lacks a case.
    return {};
}

// The views point at string literals, so they stay valid for the whole run.
std::string_view NameOf(ESteamNetworkingConnectionState state) {
    switch (state) {
    case k_ESteamNetworkingConnectionState_Connecting: return "k_ESteamNetworkingConnectionState_Connecting";
    case k_ESteamNetworkingConnectionState_Connected: return "k_ESteamNetworkingConnectionState_Connected";
    case k_ESteamNetworkingConnectionState_ClosedByPeer: return "k_ESteamNetworkingConnectionState_ClosedByPeer";
    case k_ESteamNetworkingConnectionState_ProblemDetectedLocally:
        return "k_ESteamNetworkingConnectionState_ProblemDetectedLocally";
    }
    return {};
}

} // namespace Roviraz
