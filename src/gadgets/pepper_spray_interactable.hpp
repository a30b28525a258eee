#pragma once

#include "player/interaction/held_item_interactable.hpp"

namespace Roviraz {

class AudioSource;
class ParticleSystem;
class TovPlayer;

/// A can of pepper spray. It sprays while its holder keeps the attack input down; the host sweeps the spray and
/// every player in it gets a dose on their own screen. A can holds ten seconds, and its last three thin out.
class PepperSprayInteractable final : public HeldItemInteractable {
public:
    Ref<AudioSource> pepperSpraySfx;
    Ref<ParticleSystem> pepperSprayVfx;
    /// The nozzle, and the far end of the swept sphere.
    Ref<SceneObject> spherecastBegin, spherecastEnd;
    float spherecastRadius = 2;
    float spraySeconds = 10;
    float depletionSeconds = 3;

    Synced<bool> isSpraying{this, false, &PepperSprayInteractable::DeltaIsSpraying};
    Synced<float> currentVolume{this, 1, &PepperSprayInteractable::DeltaVolume};
    Command<bool> CmdSetSprayState{this, "CmdSetSprayState", &PepperSprayInteractable::ServerSetSprayState,
                                   From::Anyone};
    /// (multiplier) to the victim.
    Targeted<float> TargetSprayHitEffect{this, "TargetSprayHitEffect", &PepperSprayInteractable::LocalSprayHitEffect};

    /// Seconds sprayed so far: the host's, kept through drops and through bags and bodies.
    float SprayTime() const { return sprayTime; }
    void SetSprayTime(float seconds) { sprayTime = seconds; }

    void ServerOnDropped(Vec3 dropImpulse, Vec3 inheritedVelocity) override;
    void ClientOnLeftClick(bool isPressed) override;

private:
    static constexpr size_t MostHits = 100;

    void OnCreate() override;
    void OnUpdate() override;
    void OnPhysicsStep() override;
    void OnDeltaHolder(Interactor* before, Interactor* now) override;

    void RequestSprayState();
    void ServerUseUp();
    void ServerSweep();
    void ServerSetSprayState(Connection& sender, bool value);
    void LocalSprayHitEffect(float multiplier);
    void DeltaIsSpraying(bool before, bool now);
    void DeltaVolume(float before, float now);

    bool isSprayingPressed = false;
    bool localIsSpraying = false;
    float baseEmissionRate = 0;
    float sprayTime = 0;
    std::vector<Ref<TovPlayer>> hitPlayers;
};

} // namespace Roviraz
