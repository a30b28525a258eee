#pragma once

#include "net/replay/replay_file.hpp"
#include "replication/transport.hpp"

namespace Roviraz {

/// Plays a recorded session to this client, at the pace of the recording, as if a host were sending it. It cannot host,
/// and what the client sends goes nowhere.
class ReplayTransport final : public Transport {
public:
    std::string ReplayFilePath;

    size_t GetMaxPacketSize(Channel) const override { return 1200; }

    void ClientConnect(const std::string& address) override;
    bool ClientConnected() const override { return isConnected; }
    void ClientSend(ByteView, Channel) override {}
    void ClientDisconnect() override;

    void ServerStart() override {}
    bool ServerActive() const override { return false; }
    void ServerSend(int, ByteView, Channel) override {}
    void ServerDisconnect(int) override {}
    std::string ServerGetClientAddress(int) const override { return {}; }
    void ServerStop() override {}

    void Shutdown() override;

private:
    void Load();
    Routine CoReplay();
    void Deliver(const ReplayMessage& message, double replayTime);

    std::vector<ReplayMessage> messages;
    bool isConnected = false;
    size_t currentMessageIndex = 0;
    Task replayCoroutine;
};

} // namespace Roviraz
