#pragma once

#include "helpers/tov_range.hpp"
#include "player/interaction/held_item_interactable.hpp"

namespace Roviraz {

class AudioSource;
class ParticleSystem;

/// An explosive that goes off on its own command, or almost at once when a blast reaches it. It is as strong as a
/// stick of dynamite, and sets off the explosives around it, but it shows only its fire and its bang.
class RemoteExplosiveInteractable final : public HeldItemInteractable {
public:
    /// Metres, and the blast's strength.
    float playerRagdollRadius = 15;
    float explosionEffectsRadius = 10;
    float explosionForce = 5000;
    float explosionUpwardsModifier = 3;
    /// Players within this are pushed, from the edge's force to the centre's.
    float playerEffectsRadius = 5;
    TovRangeFloat playerKnockbackRange{4, 64};
    bool chainReactionsEnabled = true;
    float chainReactionRadius = 5;
    /// Seconds before it goes off when a neighbour's blast reaches it.
    TovRangeFloat chainReactionDelayRange{0.05f, 0.2f};
    Ref<AudioSource> explodeSfx, earRingSfx;
    Ref<ParticleSystem> explosionVfx;
    /// Kept upright, however it lies.
    Ref<SceneObject> centerOffsetTransform;
    std::vector<Ref<SceneObject>> models;

    /// Set on the host once a detonation or a chain reaction is taken, for good.
    Synced<bool> serverHasExploded{this};
    Command<> CmdDetonate{this, "CmdDetonate", &RemoteExplosiveInteractable::ServerOnDetonate, From::Anyone};
    Broadcast<> RpcExplode{this, "RpcExplode", &RemoteExplosiveInteractable::PlayExplosion};

    /// Raised on the host when it blows.
    Event<> OnServerExploded;

    /// Those that have started on this client.
    static const RefList<RemoteExplosiveInteractable>& RemExpInstances();

    Vec3 ExplosionPosition() const;
    void ServerDetonateInstant();
    /// A neighbour's blast: it goes off a moment later.
    void ServerChainReactFromNearby();

    bool CanInteract(Interactor& interactor) override;

protected:
    void OnStartClient() override;
    void OnStopClient() override;
    void OnUpdate() override;

private:
    void ServerOnDetonate(Connection& sender);
    Routine ServerCoChainReact();
    Routine ServerCoExplodeNow();
    void ServerPushPlayers() const;
    void ServerSetOffNeighbours();
    void PlayExplosion();
};

} // namespace Roviraz
