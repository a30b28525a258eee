#pragma once

#include "helpers/audio_clip_player.hpp"
#include "replication/replicated.hpp"

namespace Roviraz {

/// A player's rude noise, the same one on every client.
class FartPlayer final : public NetComponent {
public:
    /// Its last clip is the extreme one.
    Ref<Tovrin::AudioClipPlayer> audioClipPlayer;

    /// (isExtreme, volumeMultiplier), from the owner or from the host.
    Command<bool, float> CmdPlayFart{this, "CmdPlayFart", &FartPlayer::ServerPlayFart, From::Anyone};
    /// (clip, volume, pitch)
    Broadcast<int, float, float> RpcPlay{this, "RpcPlay", &FartPlayer::Play};

private:
    void ServerPlayFart(Connection& sender, bool isExtreme, float volumeMultiplier);
    void Play(int i, float volume, float pitch);
};

} // namespace Roviraz
