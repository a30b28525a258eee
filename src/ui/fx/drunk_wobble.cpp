/*
 * Moves a weight at a steady rate towards 1 while the player is drunk and towards 0 otherwise,
 * including when there is no player.
 */
#include "ui/fx/drunk_wobble.hpp"

#include "engine/core/time.hpp"
#include "engine/render/screen_effect.hpp"
#include "player/player_ragdoll_manager.hpp"
#include "player/tov_player_controller.hpp"

namespace Roviraz {

void DrunkWobble::OnUpdate() {
    const TovPlayerController* player = TovPlayerController::Instance();
    const PlayerRagdollManager* body = player ? player->Object().Get<PlayerRagdollManager>() : nullptr;
    const float target = body && body->isDrunk ? 1.f : 0.f;
    // The floor prevents a division by zero. At 1.5 seconds, a frame of 0.03 moves the weight by
    // 0.02.
    const float step = Time::Delta() / std::max(easeSeconds, 0.01f);
    weight = target > weight ? std::min(target, weight + step) : std::max(target, weight - step);
    if (!volume) return;
    volume->weight = weight;
    volume->SetEnabled(weight > 0);
}

} // namespace Roviraz
