#pragma once

#include "replication/replicated.hpp"

namespace Roviraz {

class AudioClip;
class AudioSource;

/// The dog's voice on every peer: single barks, the snap of a bite, and barking without pause while `isBarking` is on.
class BarkPoliceDogMode final : public NetComponent {
public:
    std::vector<std::shared_ptr<const AudioClip>> barkAudioClips;
    Ref<AudioSource> barkSfx;
    /// Plays its own clip.
    Ref<AudioSource> biteSfx;

    Synced<bool> isBarking{this, false, &BarkPoliceDogMode::DeltaIsBarking};

    Broadcast<> RpcBarkOnce{this, "RpcBarkOnce", &BarkPoliceDogMode::BarkOnce};
    Broadcast<> RpcBite{this, "RpcBite", &BarkPoliceDogMode::PlayBite};

    void ServerBarkOnce();
    void ServerBite();

private:
    void OnUpdate() override;

    void BarkOnce();
    void PlayBite();
    /// Leaves a bark that is playing alone.
    void SharedBarkOnce();
    void DeltaIsBarking(bool before, bool now);
};

} // namespace Roviraz
