#pragma once

#include "player/interaction/held_item_interactable.hpp"

namespace Roviraz {

class AudioSource;
class C4DetonatorHeldItem;
class ParticleSystem;

/// A placed brick of C4. It waits for its detonator's order, or vanishes when its time is up; picked up, it goes back
/// into its detonator's stock. Its blast pushes everyone near and sets off nothing else.
class C4Charge final : public HeldItemInteractable {
public:
    /// Metres, and the blast's strength.
    float playerRagdollRadius = 15;
    float explosionEffectsRadius = 10;
    float explosionForce = 5000;
    float explosionUpwardsModifier = 3;
    Ref<ParticleSystem> explosionVfx;
    Ref<SceneObject> visuals;
    Ref<AudioSource> explodeSfx;
    /// Kept upright, however the brick lies.
    Ref<SceneObject> centerOffsetTransform;
    /// Seconds after which an unexploded charge goes, its stock with it.
    float lifetimeSeconds = 60;

    /// The detonator that placed it; 0 for none.
    Synced<uint32_t> detonatorNetId{this};
    Broadcast<> RpcExplode{this, "RpcExplode", &C4Charge::PlayExplosion};

    Vec3 ExplosionPosition() const;
    void ServerInitialize(const NetComponent& detonator);
    /// Only its detonator calls this, as it takes the charge off its list.
    void ServerDetonate();

    bool CanInteract(Interactor& interactor) override;
    void ServerInteract(Interactor& interactor) override;

protected:
    void OnStartServer() override;
    void OnStartClient() override;
    void OnStopServer() override;
    void OnUpdate() override;

private:
    C4DetonatorHeldItem* Detonator() const;
    Routine ServerCoLifetime();
    Routine ServerCoExplode();
    void PlayExplosion();

    bool serverHasExploded = false;
};

} // namespace Roviraz
