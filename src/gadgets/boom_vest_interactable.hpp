#pragma once

#include "helpers/tov_range.hpp"
#include "replication/net_component.hpp"

namespace Roviraz {

class Interactor;
class PlayerInteractor;
class PushToTalkVcInputFilter;
class RemoteExplosiveInteractable;

/// The shout vest: its wearer charges it by shouting, and when the charge is full the wearer's peer sets off the
/// explosive that it is sewn to. Quiet lets the charge drain.
class BoomVestInteractable final : public NetComponent {
public:
    /// Decibels of the wearer's voice, from the quietest that counts to the loudest.
    TovRangeFloat decibelsChargeRateRange{-10, 0};
    /// Charge gained a second over that range, and lost a second while quiet.
    TovRangeFloat chargeVelRange{0.1f, 0.25f};
    float chargeDecayRate = 0.25f;
    /// Seconds after putting it on before it charges.
    float pickupGracePeriod = 1;
    Ref<RemoteExplosiveInteractable> rei;

    /// From 0 to 1, on the wearer's peer.
    float LocalPlayerCharge() const { return localPlayerCharge; }

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void OnLateUpdate() override;

    void Rei_OnHolderChanged(Interactor* oldHolder, Interactor* newHolder);
    bool IsLocalWearer() const;
    void ShowWearing(bool wearing) const;
    void Charge(float decibels);

    Ref<PushToTalkVcInputFilter> filter;
    Ref<PlayerInteractor> playerInteractor;
    bool isLocalPlayerHolding = false;
    float localPlayerCharge = 0;
    float localPlayerHoldStartTime = 0;
};

} // namespace Roviraz
