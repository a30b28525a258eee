#pragma once

#include "helpers/tov_random.hpp"
#include "replication/replicated.hpp"

namespace Roviraz {

class GrabJoint;
class IBiter;
class NpcRagdollManager;
class PlayerModeManager;
class PlayerName;
class PlayerRagdollManager;
class RagdollHandler;
class Rigidbody;

/// Holds a body in a dog's jaw or an officer's arms: on the host it keeps the victim down and drags one bone along.
class BitePoliceDogMode final : public NetComponent {
public:
    /// How long a held player stays down once let go.
    float playerRagdollSeconds = 2;
    Ref<GrabJoint> biteJoint;
    std::string wienerBoneName = "mixamorig:Hips";
    bool doCupcakeLogs = true;

    Synced<bool> isBitingSyncVar{this, false, &BitePoliceDogMode::DeltaIsBiting};
    SyncedRef<PlayerRagdollManager> bittenPlayerSyncVar{this};
    SyncedRef<NpcRagdollManager> bittenNpcSyncVar{this};

    /// (isBiting), on every peer when `isBitingSyncVar` changes.
    Event<bool> OnBitingChanged;

    /// The host's own answer; clients read the variables.
    bool IsBiting() const;
    /// The bone named `wienerBoneName`, or null.
    Rigidbody* TryGetWienerRigidbody(RagdollHandler& ragdoll) const;

    /// Either lets go of any earlier victim first. Without `shouldAttackWiener` it takes any bone.
    void ServerBitePlayer(PlayerRagdollManager& playerRagdoll, bool shouldAttackWiener, Vec3 velocity = {});
    void ServerBiteNpc(NpcRagdollManager& npcRagdoll, bool shouldAttackWiener, Vec3 velocity = {});
    void ServerReleaseBite();

private:
    void OnCreate() override;
    void OnUpdate() override;
    void OnStartServer() override { SetResting(false); }
    void OnStopServer() override { LetGo(); }
    void DeltaIsBiting() { OnBitingChanged(isBitingSyncVar); }

    void LetGo();
    /// True when it got the groin.
    bool LatchOntoRandomRigidbody(RagdollHandler* ragdoll, bool shouldAttackWiener);
    void LogBite(PlayerName* victim, bool groin);

    Ref<PlayerRagdollManager> targetPlayer;
    Ref<NpcRagdollManager> targetNpc;
    /// On this object or above it, so it lasts as long as this does.
    IBiter* biter = nullptr;
    Ref<PlayerModeManager> playerModeManager;
    TovRandom rng;
};

} // namespace Roviraz
