/*
 * Resolves which prop a touched object belongs to and turns a shove into an impulse and a sound.
 * The body is looked up anew at each push, so an ephemeral one may come and go in between.
 */
#include "player/tov_player_pushable.hpp"

#include "ui/impact_sfx.hpp"

namespace Roviraz {

TovPlayerPushable* TovPlayerPushable::Around(const SceneObject& touched) {
    auto* above = touched.GetInParent<TovPlayerPushable>();
    return above ? above : touched.GetInChildren<TovPlayerPushable>();
}

Rigidbody* TovPlayerPushable::Rigidbody() const {
    if (overrideRigidbody) return overrideRigidbody;
    return ephemeralRigidbody ? ephemeralRigidbody->Rigidbody() : nullptr;
}

void TovPlayerPushable::ServerPush(const Push& push, Vec3 direction, Vec3 pusherVelocity, Vec3 hitPoint) const {
    auto* body = Rigidbody();
    if (!body) return;
    const Vec3 relative = pusherVelocity - body->Velocity();
    if (Length(relative) < push.minimumPushVelocity) return;
    // A prop that outruns the pusher along `direction` gets no impulse. With the default strength
    // 1 and influence 0.5, closing at 4 m/s gives 1 * (1 + 4 * 0.5) = 3.
    if (const float along = Dot(direction, relative); along > 0)
        body->AddForceAtPosition(direction * push.strength * (1 + along * push.velocityInfluence), hitPoint,
                                 ForceMode::Impulse);
    if (auto* sound = Object().Get<ImpactSfx>()) sound->ServerPlayerImpact(Length(relative));
}

void TovPlayerPushable::SetBodyEnabled(bool enabled) {
    if (controlEphemeralRigidbodyOnServer && ephemeralRigidbody) ephemeralRigidbody->SetEnabled(enabled);
}

} // namespace Roviraz
