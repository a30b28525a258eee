#pragma once

#include "replication/replicated.hpp"

namespace Roviraz {

class AudioSource;
class HeldItemInteractable;
class ParticleSystem;

/// A smoke grenade's fuse. Its holder pulls the pin; once it leaves the hand it waits a moment and pours out smoke,
/// which thins away before the can goes. A shot or a bag's lit dump sets it off at once. All timing is the host's.
class SmokeBombInteractable final : public NetComponent {
public:
    /// Seconds from the drop to the first smoke, when the pin was pulled in the hand.
    float activateDelay = 2;
    /// Seconds of full smoke, and then of thinning out.
    float burnTime = 15;
    float fadeTime = 5;
    Ref<SceneObject> pinGo, leverGo;
    Ref<ParticleSystem> smokeParticles;
    Ref<AudioSource> smokeSfx, pinSfx;

    Synced<bool> isActivated{this, false, &SmokeBombInteractable::DeltaIsActivated};
    Synced<bool> isDropped{this, false, &SmokeBombInteractable::DeltaIsDropped};
    Synced<bool> isSmoking{this, false, &SmokeBombInteractable::DeltaIsSmoking};
    Synced<float> rateOverTimeMultiplier{this, 0, &SmokeBombInteractable::DeltaRateOverTimeMultiplier};
    /// From the holder, or with `immediate` from a shooter whose weapon knocks down.
    Command<bool> CmdActivate{this, "CmdActivate", &SmokeBombInteractable::AdmitActivate, From::Anyone};

    bool IsActivated() const { return isActivated; }
    /// Pulls the pin; `immediate` skips the wait for the drop and the delay. A bomb goes off once.
    void ServerActivate(bool immediate);

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

    void AdmitActivate(Connection& sender, bool immediate);
    Routine ServerCoSmokeRoutine(bool immediate);
    void DeltaIsActivated(bool before, bool now);
    void DeltaIsDropped(bool before, bool now);
    void DeltaIsSmoking(bool before, bool now);
    void DeltaRateOverTimeMultiplier(float before, float now);

    Ref<HeldItemInteractable> item;
    float initialRateOverTimeMultiplier = 1;
    float initialSmokeSfxVolume = 1;
};

} // namespace Roviraz
