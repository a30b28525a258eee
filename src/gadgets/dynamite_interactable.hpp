#pragma once

#include "helpers/tov_range.hpp"
#include "helpers/tov_timer.hpp"
#include "player/interaction/held_item_interactable.hpp"

namespace Roviraz {

class AudioSource;
class ParticleSystem;

enum class DynamiteState { Unlit, PrimaryFuse, SecondaryFuse, Exploded, ChainReacting };

/// A stick of dynamite: lit by a click, it may fizzle, and it may lie silent for a while before it goes off. Whatever
/// else in the game needs a blast spawns one and sets it off.
class DynamiteInteractable final : public HeldItemInteractable {
public:
    /// Metres: how far people are knocked down and things thrown, and the scale of a player's time down.
    float explosionEffectsRadius = 10;
    float playerRagdollRadius = 15;
    float explosionForce = 5000;
    float explosionUpwardsModifier = 3;
    /// Players within this are pushed, from the edge's force to the centre's.
    float playerEffectsRadius = 5;
    TovRangeFloat playerKnockbackRange{4, 64};
    float chainReactionRadius = 5;
    TovRangeFloat chainReactionDelayRange{1, 2};

    float ignitionProbability = 0;
    /// Over the whole of the first stage.
    float fizzleProbability = 0;
    /// The seconds of the fuse's two stages. It burns for at least as long as its sound.
    float primaryFuseFxLength = 4;
    float secondaryFuseFxLength = 3.5f;
    float longDelayProbability = 0.2f;
    TovRangeFloat longDelayRange{5, 15};

    float flashMultiplier = 0.5f;
    float flashHoldTime = 0.5f;
    float muffleRadius = 50;
    float maxMuffleDuration = 5;
    Ref<AudioSource> fuseSfx, explodeSfx, sizzleSfx, earRingSfx;
    std::vector<Ref<ParticleSystem>> primaryFuseVfxes, secondaryFuseVfxes;
    Ref<ParticleSystem> explosionVfx;
    std::vector<Ref<SceneObject>> models, fusesModels;
    /// Kept upright, however the stick lies.
    Ref<SceneObject> centerOffsetTransform;

    Synced<DynamiteState> dynamiteState{this, DynamiteState::Unlit, &DynamiteInteractable::DeltaDynamiteState};
    Command<> CmdSparkUp{this, "CmdSparkUp", &DynamiteInteractable::ServerOnClicked, From::Anyone};
    Command<> CmdDoChainReact{this, "CmdDoChainReact", &DynamiteInteractable::ServerOnShot, From::Anyone};
    Broadcast<> RpcPlaySparkUpSfx{this, "RpcPlaySparkUpSfx", &DynamiteInteractable::PlaySparkUpSfx};
    Broadcast<> RpcPrimaryFuseFx{this, "RpcPrimaryFuseFx", &DynamiteInteractable::PlayPrimaryFuse};
    Broadcast<> RpcPrimaryFuseFxStop{this, "RpcPrimaryFuseFxStop", &DynamiteInteractable::PlayFizzle};
    Broadcast<> RpcSecondaryFuseFx{this, "RpcSecondaryFuseFx", &DynamiteInteractable::PlaySecondaryFuse};
    Broadcast<> RpcSecondaryFuseFxStop{this, "RpcSecondaryFuseFxStop", &DynamiteInteractable::StopSecondaryFuse};
    Broadcast<> RpcExplode{this, "RpcExplode", &DynamiteInteractable::PlayExplosion};

    static const RefList<DynamiteInteractable>& DynamiteInstances();
    /// Spawns a stick that goes off on the next frame.
    static void ServerBlastAt(const Template& dynamite, const Pose& place);

    float FuseTime() const;
    Vec3 ExplosionPosition() const;

    /// Tries to light it; a stick in its last stage goes off.
    void ServerSparkUp();
    /// Sets it off after that many seconds, or with a negative delay after a random one. It overrides a burning fuse.
    void ServerDoChainReact(float overrideDelay = -1);
    void ServerOnPickedUp(Interactor& interactor) override;
    void ClientOnLeftClick(bool isPressed) override;

private:
    void OnStartClient() override;
    void OnStopClient() override;
    void OnUpdate() override;

    void ServerOnClicked(Connection& sender);
    void ServerOnShot(Connection& sender);
    Routine ServerCoSequence();
    Routine CoWaitUnlessHurried(TovTimer timer);
    Routine ServerCoChainReact(float delay);
    Routine ServerCoExplode();
    void ServerPushPlayers() const;
    void ServerSetOffNeighbours() const;

    // What every peer shows and plays, in dynamite_effects.cpp.
    void DeltaDynamiteState();
    void PlaySparkUpSfx();
    void PlayPrimaryFuse();
    void PlayFizzle();
    void PlaySecondaryFuse();
    void StopSecondaryFuse();
    void PlayExplosion();
    void Flash(const SceneObject& viewer) const;
    void Shockwave();

    bool serverShouldExplodeInstantly = false;
    bool serverLongDelayActive = false;
};

} // namespace Roviraz
