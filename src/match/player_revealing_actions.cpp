#include "match/player_revealing_actions.hpp"

namespace Roviraz {

void PlayerRevealingActions::ServerOnRevealed() {
    if (!RequireServer()) return;
    lastRevealTime = Time::Now();
    SetResting(false);
}

void PlayerRevealingActions::OnUpdate() {
    // Once both flags are down, nothing raises them again but a reveal, which wakes this.
    if (!IsServer()) return SetResting(true);
    isRevealedToCupcake = Time::Now() < lastRevealTime + cupcakeRevealDuration;
    isRevealedToCctv = Time::Now() < lastRevealTime + cctvRevealDuration;
    if (!isRevealedToCupcake && !isRevealedToCctv) SetResting(true);
}

} // namespace Roviraz
