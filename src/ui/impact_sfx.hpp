#pragma once

#include "engine/physics/contact.hpp"
#include "helpers/tov_range.hpp"
#include "replication/replicated.hpp"

namespace Roviraz {

namespace Tovrin {
class AudioClipPlayer;
}

/// Turns its object's collisions on the host into a knock that every client hears, louder the harder it hit.
class ImpactSfx final : public NetComponent, public ContactListener {
public:
    /// Seconds between two sounds from being pushed by people.
    static constexpr double PlayerImpactCooldown = 0.3;

    float masterVolume = 1;
    /// From silent to full volume, in m/s.
    TovRangeFloat impactSpeedRange{2, 20};
    Ref<Tovrin::AudioClipPlayer> clipPlayer;
    bool isDisabled = false;

    Broadcast<float> RpcPlayImpactSfx{this, "RpcPlayImpactSfx", &ImpactSfx::PlayImpactSfx};

    void ServerImpact(float speed);
    void ServerPlayerImpact(float speed);

private:
    void OnCollisionEnter(const Collision& collision) override;
    bool IsHeard(float speed) const { return !isDisabled && speed >= impactSpeedRange.min; }
    void PlayImpactSfx(float volume);

    double lastPlayerImpactTime = -PlayerImpactCooldown;
};

} // namespace Roviraz
