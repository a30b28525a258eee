#pragma once

#include "net/steam_transport/networked_buffer.hpp"

namespace Roviraz {

class ISteamNetworkingSockets;

/// The transport's one connection to a host. However it ends, the session hears of that once.
class TovGlintSteamworks::Client final : public Referable, public std::enable_shared_from_this<Client> {
public:
    explicit Client(TovGlintSteamworks& transport);

    bool Connected() const { return state == State::Open; }
    /// It could not even begin to connect, and may be replaced.
    bool HasError() const { return state == State::Failed; }

    void Connect(const std::string& address);
    void Send(ByteView payload, Channel channel);
    void Poll();
    void Flush();
    void Disconnect();

private:
    enum class State { Connecting, Open, Closed, Failed };

    struct Delivery {
        std::vector<uint8_t> payload;
        Channel channel;
    };

    Routine CoGiveUp(std::string address);
    void OnConnectionStatusChanged(const SteamNetConnectionStatusChangedCallback_t& status);
    void Open();
    void Close(std::string_view debugText);

    TovGlintSteamworks& transport;
    ISteamNetworkingSockets& sockets;
    NetworkedBuffer networkedBuffer{transport};
    State state = State::Connecting;
    Task timeout;
    HSteamNetConnection hostConnection = 0;
    /// What arrived before the connection counted as open.
    std::vector<Delivery> bufferedData;
    std::array<SteamNetworkingMessage_t, MaxMessages> messages;
};

} // namespace Roviraz
