#pragma once

#include "net/steam_transport/client_dictionary.hpp"
#include "net/steam_transport/networked_buffer.hpp"

namespace Roviraz {

class ISteamNetworkingSockets;

/// The transport's listen socket and the connections that it has let in. Their ids run from 1 and are not used again.
class TovGlintSteamworks::Server final : public Referable, public std::enable_shared_from_this<Server> {
public:
    Server(TovGlintSteamworks& transport, size_t maxConnections);

    bool Listen();
    void Poll();
    /// Also throws out whoever the lists have come to refuse.
    void Flush();
    void Send(int connectionId, ByteView payload, Channel channel);
    /// The client is told `reason`.
    void Disconnect(int connectionId, std::string_view reason = "Disconnected by server");
    std::string GetClientAddress(int connectionId) const;
    /// The session hears nothing of the connections that end with it.
    void Shutdown();

private:
    void OnConnectionStatusChanged(const SteamNetConnectionStatusChangedCallback_t& status);
    void Screen(HSteamNetConnection connection, CSteamID steamId);
    void Admit(HSteamNetConnection connection, CSteamID steamId);
    void Drop(HSteamNetConnection connection);
    void ReportUnknown(std::string_view attempt, int connectionId) const;

    TovGlintSteamworks& transport;
    ISteamNetworkingSockets& sockets;
    NetworkedBuffer networkedBuffer{transport};
    size_t maxConnections;
    ClientDictionary clientDictionary;
    int nextConnectionId = 1;
    HSteamListenSocket listenSocket = 0;
    std::array<SteamNetworkingMessage_t, MaxMessages> messages;
};

} // namespace Roviraz
