#pragma once

#include "engine/core/singleton.hpp"
#include "replication/replicated.hpp"

namespace Roviraz {

/// Remembers for a while that a player did something that no traveller would, for the dog and the cameras to act on.
class PlayerRevealingActions final : public NetComponent, public LocalPlayerSingleton<PlayerRevealingActions> {
public:
    /// Seconds.
    float cupcakeRevealDuration = 7;
    float cctvRevealDuration = 1;

    Synced<bool> isRevealedToCupcake{this};
    Synced<bool> isRevealedToCctv{this};

    bool IsRevealedToCupcake() const { return isRevealedToCupcake; }
    bool IsRevealedToCctv() const { return isRevealedToCctv; }
    void ServerOnRevealed();

private:
    void OnStartLocalPlayer() override { ClaimLocalPlayerInstance(); }
    void OnStopLocalPlayer() override { ReleaseLocalPlayerInstance(); }
    void OnUpdate() override;

    double lastRevealTime = -Infinity;
};

} // namespace Roviraz
