#pragma once

#include "helpers/ephemeral_rigidbody.hpp"
#include "replication/net_component.hpp"

namespace Roviraz {

/// Marks a loose prop that players and travellers can shove. It has a body only on the server.
class TovPlayerPushable final : public NetComponent {
public:
    bool controlEphemeralRigidbodyOnServer = true;
    Ref<EphemeralRigidbody> ephemeralRigidbody;
    Ref<Roviraz::Rigidbody> overrideRigidbody;

    /// The one on that object or above it, else one beneath it.
    static TovPlayerPushable* Around(const SceneObject& touched);

    /// Null while it has none.
    Roviraz::Rigidbody* Rigidbody() const;

    /// How hard somebody shoves.
    struct Push {
        /// The impulse of any shove, and its growth with each metre a second of approach.
        float strength = 1;
        float velocityInfluence = 0.5f;
        /// A slower meeting neither pushes nor sounds.
        float minimumPushVelocity = 0.1f;
    };
    /// Somebody moving at `pusherVelocity` has run into it. `direction` is a unit vector, or shorter.
    void ServerPush(const Push& push, Vec3 direction, Vec3 pusherVelocity, Vec3 hitPoint) const;

private:
    void OnStartServer() override { SetBodyEnabled(true); }
    void OnStopServer() override { SetBodyEnabled(false); }
    void SetBodyEnabled(bool enabled);
};

} // namespace Roviraz
