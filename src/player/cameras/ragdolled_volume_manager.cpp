/*
 * Steps the weight of a screen effect up or down on each update, through one clamped setter that
 * also stores the value to step from next.
 */
#include "player/cameras/ragdolled_volume_manager.hpp"

#include "engine/render/screen_effect.hpp"
#include "player/player_ragdoll_manager.hpp"

namespace Roviraz {

void RagdolledVolumeManager::SetWeight(float t) {
    if (auto* volume = Object().Get<ScreenEffect>()) volume->weight = currentT = Clamp01(t);
}

void RagdolledVolumeManager::OnEnable() {
    SetWeight(0);
    ClaimInstance();
}

void RagdolledVolumeManager::OnUpdate() {
    const PlayerRagdollManager* body = PlayerRagdollManager::LocalPlayerInstance();
    // The fade out begins with half its duration left: at 0.5 s that is 0.25 s before recovery, so
    // the weight is about half when the player gets up.
    const bool staysDown = body && body->TimeUntilRecovery() > fadeOutDuration / 2;
    SetWeight(currentT + Time::Delta() / (staysDown ? fadeInDuration : -fadeOutDuration));
}

} // namespace Roviraz
