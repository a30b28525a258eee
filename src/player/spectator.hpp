#pragma once

#include "replication/net_component.hpp"

namespace Roviraz {

class TovPlayer;

/// A developer who watches without a body or a HUD, and jumps from player to player with the mouse wheel. The host
/// throws it out as soon as it no longer allows spectators.
class Spectator final : public NetComponent {
public:
    /// Inactive except for the spectator itself.
    Ref<SceneObject> spectatorCamera;

    /// Each steps through `TovPlayer::Instances()`, round and round; null when there are none.
    TovPlayer* GetNextPlayer() { return StepThroughPlayers(1); }
    TovPlayer* GetPreviousPlayer() { return StepThroughPlayers(-1); }
    /// A single jump, to the chest; it does not follow.
    void WarpToPlayer(const TovPlayer* player);

private:
    void OnStartServer() override;
    void OnStopServer() override;
    void OnStartLocalPlayer() override;
    void OnPhysicsStep() override;
    void OnUpdate() override;

    TovPlayer* StepThroughPlayers(int step);

    Ref<TovPlayer> currentPlayer;
};

} // namespace Roviraz
