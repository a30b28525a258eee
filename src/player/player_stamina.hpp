#pragma once

#include "engine/core/color.hpp"
#include "engine/core/singleton.hpp"
#include "helpers/tov_instant.hpp"
#include "replication/net_component.hpp"

namespace Roviraz {

class TovPlayerController;
class TrailingBar;

/// The local player's breath, from 0 to 100. Running low bars a new sprint and lowers the jump. The value lives in the
/// HUD's bar and never crosses the network; without a bar it stays full.
class PlayerStamina final : public NetComponent, public LocalPlayerSingleton<PlayerStamina> {
public:
    static constexpr float Full = 100;

    /// Seconds after the last spending before it refills.
    float staminaRecoveryWait = 0.65f;
    /// Each second.
    float staminaRecoveryRate = 35;
    float staminaRunRate = 15;
    float staminaBlockRate = 10;
    float minStaminaForActions = 15;
    float staminaToJump = 10;
    float staminaToBonk = 10;

    float Stamina() const;
    bool CanBeginSprinting() const { return Stamina() >= minStaminaForActions; }
    bool CanBlock() const { return Stamina() >= minStaminaForActions; }
    bool CanBonk() const { return Stamina() >= staminaToBonk; }

    void DecreaseStamina(float amount);
    void IncreaseStamina(float amount);
    /// Call on each frame of blocking.
    void OnBlockedThisFrame();

private:
    void OnStartLocalPlayer() override;
    void OnStopLocalPlayer() override;
    void OnUpdate() override;

    void OnJumped() { DecreaseStamina(staminaToJump); }
    void ColorBarFor(float stamina);

    Ref<TrailingBar> staminaBar;
    Ref<TovPlayerController> playerController;
    Color staminaBarFullColor;
    Color staminaBarEmptyColor;
    float defaultJumpHeight = 0;
    TovInstant lastStaminaUsageInstant;
};

} // namespace Roviraz
