/*
 * Turns the height of a fall into a knockdown time and asks the host for it, unless the player is
 * down already.
 */
#include "player/ragdoll_on_fall.hpp"

#include "player/player_fart_manager.hpp"
#include "player/player_ragdoll_manager.hpp"
#include "player/tov_player_config.hpp"

namespace Roviraz {

void RagdollOnFall::LocalOnFell(float, float fallHeight) {
    auto* ragdollManager = Object().Get<PlayerRagdollManager>();
    const auto* config = Object().Get<TovPlayerConfig>();
    if (!ragdollManager || !config || ragdollManager->IsRagdollActive()) return;
    if (const auto* cone = Object().Get<PlayerFartManager>(); cone && cone->IsConeUpAss()) return;
    // If ragdollFallHeight were 10, a fall of 20 metres would give 0.5, and so 2.75 seconds.
    const float severity = InverseLerp(config->ragdollFallHeight, maxFallHeight, std::abs(fallHeight));
    ragdollManager->CmdBeginRagdoll({}, ragdollDurationRange.Lerp(severity), {});
}

} // namespace Roviraz
