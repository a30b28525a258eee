#pragma once

#include "replication/replicated.hpp"

namespace Roviraz {

struct ActionBinding;

/// Plays a random emote when the owner asks: at once on their own screen, and through the host on everybody else's.
class PlayerEmoterNetworking final : public NetComponent {
public:
    const ActionBinding* emoteAction = nullptr;

    Command<int> CmdEmoteAtIndex{this, "CmdEmoteAtIndex", &PlayerEmoterNetworking::ServerEmoteAtIndex};
    Broadcast<int> RpcEmoteAtIndex{this, "RpcEmoteAtIndex", &PlayerEmoterNetworking::EmoteAtIndex, To::AllButOwner};

    void Emote();
    /// On this peer only.
    void EmoteAtIndex(int index);

private:
    void OnStartLocalPlayer() override;
    void OnStopLocalPlayer() override;
    void ServerEmoteAtIndex(int index) { RpcEmoteAtIndex(index); }
};

} // namespace Roviraz
