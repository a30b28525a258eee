#include "match/player_revealing_actions.hpp"

namespace Roviraz {

void PlayerRevealingActions::ServerOnRevealed() {
    if (RequireServer()) lastRevealTime = Time::Now();
}

void PlayerRevealingActions::OnUpdate() {
    if (!IsServer()) return;
    isRevealedToCupcake = Time::Now() < lastRevealTime + cupcakeRevealDuration;
    isRevealedToCctv = Time::Now() < lastRevealTime + cctvRevealDuration;
}

} // namespace Roviraz
