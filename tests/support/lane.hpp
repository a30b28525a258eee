#pragma once

#include "player/tov_player_controller.hpp"
#include "support/play.hpp"

namespace Roviraz {

/// The start of 45 m of clear floor on the landside of "Level 1".
inline constexpr Vec3 LaneStart{-21, 0, -49};
inline constexpr Vec3 LaneDirection = Axis::Right;

/// Stands the player that far from the lane's start, looking down it.
inline void EnterLane(Party& party, Peer& peer, Vec3 offset = {}) {
    auto& controller = peer.Local<TovPlayerController>();
    controller.polarTransform->SetRotation(LookRotation(LaneDirection));
    controller.SetLookY(0);
    PlaceAt(party, peer, LaneStart + offset);
    // Long enough to be allowed to jump.
    party.Step(0.35);
}

} // namespace Roviraz
