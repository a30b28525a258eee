#pragma once

#include "engine/core/singleton.hpp"
#include "replication/replicated.hpp"
#include "voice/inet_provider.hpp"
#include "voice/voice_frame.hpp"

namespace Roviraz {

class TovVc;

/// Carries a player's voice frames on the unreliable channel: from the speaker's client to the host, and from the host
/// to every other client. It starts and stops the player's `TovVc` with the player on each client.
class VoiceNetProvider final : public NetComponent,
                               public INetProvider,
                               public Registry<VoiceNetProvider>,
                               public LocalPlayerSingleton<VoiceNetProvider> {
public:
    /// Found on the player when it starts on a client.
    Ref<TovVc> tovVc;

    Command<VoiceFrame> CmdRelayFrame{this, "CmdRelayFrame", &VoiceNetProvider::ServerRelayFrame, From::Owner,
                                      Channel::Unreliable};
    Broadcast<VoiceFrame> RpcReceiveFrame{this, "RpcReceiveFrame", &VoiceNetProvider::ReceiveFrame, To::AllButOwner,
                                          Channel::Unreliable};

    bool IsLocalPlayerDeafened() const override;
    void RelayFrame(int32_t index, double timestamp, ByteView data) override;

private:
    void OnStartClient() override;
    void OnStopClient() override;

    void ServerRelayFrame(VoiceFrame frame);
    void ReceiveFrame(VoiceFrame frame);
    static int32_t MaxDataBytesPerPacket();
};

} // namespace Roviraz
