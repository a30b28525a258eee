#pragma once

#include "replication/net_component.hpp"

namespace Roviraz {

/// Knows when an officer is wearing a traffic cone at the hip, which cushions any fall and turns each jump into a
/// boost with a flip, or, with the cone's last use, into a tumble.
class PlayerFartManager final : public NetComponent {
public:
    /// The push of a cone jump, along the way the player faces tilted upward.
    static constexpr float BoostForce = 64, BoostSeconds = 2, BoostPower = 0.5f;
    static constexpr float TumbleImpulse = 200, TumbleSeconds = 5, TumbleSpeed = 20;

    bool IsConeUpAss() const;

private:
    void OnStartLocalPlayer() override;
    void OnStopLocalPlayer() override;

    void OnJumped();
};

} // namespace Roviraz
