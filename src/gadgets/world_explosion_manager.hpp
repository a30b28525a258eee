#pragma once

#include "engine/core/singleton.hpp"
#include "helpers/tov_range.hpp"

namespace Roviraz {

class Collider;

/// Applies one blast to the shared world, on the host: doors, travellers, players and everything loose.
class WorldExplosionManager final : public Component, public Singleton<WorldExplosionManager> {
public:
    /// At the centre, and at the edge of the players' radius.
    TovRangeFloat playerRagdollSeconds{7, 1};

    void ServerTriggerExplosion(Vec3 position, float radius, float force, float upwardsModifier,
                                float playerRagdollRadius);
    float GetRagdollSeconds(float distance, float playerRagdollRadius) const;

private:
    void OnEnable() override { ClaimInstance(); }
    void OnDisable() override { ReleaseInstance(); }

    void KnockPeopleDown(Vec3 position, float radius, float playerRagdollRadius);
    Routine CoExplode(Vec3 position, float radius, float force, float upwardsModifier);

    std::vector<Collider*> buffer;
};

} // namespace Roviraz
