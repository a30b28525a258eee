/*
 * Turns impact speeds into volumes on the server and broadcasts them for playback. Collisions and
 * player impacts share ServerImpact, but only the latter keep to a cooldown.
 */
#include "ui/impact_sfx.hpp"

#include "engine/core/time.hpp"
#include "helpers/audio_clip_player.hpp"

namespace Roviraz {

void ImpactSfx::OnCollisionEnter(const Collision& collision) {
    if (IsServer()) ServerImpact(Length(collision.relativeVelocity));
}

void ImpactSfx::ServerImpact(float speed) {
    // With the default range, 11 m/s gives (11 - 2) / (20 - 2) = 0.5 of masterVolume.
    if (RequireServer() && IsHeard(speed)) RpcPlayImpactSfx(impactSpeedRange.InverseLerp(speed) * masterVolume);
}

void ImpactSfx::ServerPlayerImpact(float speed) {
    // An impact too slow to be heard returns before the time is noted, so it does not use up the
    // cooldown.
    if (!RequireServer() || !IsHeard(speed) || Time::Now() - lastPlayerImpactTime < PlayerImpactCooldown) return;
    ServerImpact(speed);
    lastPlayerImpactTime = Time::Now();
}

void ImpactSfx::PlayImpactSfx(float volume) {
    if (clipPlayer) clipPlayer->PlayRandom(Clamp(volume, 0, masterVolume));
}

} // namespace Roviraz
