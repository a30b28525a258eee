#pragma once

#include "engine/core/singleton.hpp"
#include "player/interaction/interactable.hpp"

namespace Roviraz {

class Animator;
class Contraband;
class ImpactSfx;
class NetworkTransform;
class PlayerInteractor;
class TovPlayerController;
namespace Tovrin {
class EphemeralRigidbody;
}

/// Anything that can be carried. It knows its holder, has physics only on the host and only while free, and passes the
/// holder's clicks on to its companions.
class HeldItemInteractable : public Interactable, public Registry<HeldItemInteractable> {
public:
    /// Metres a second.
    static constexpr float MaxInheritedSpeed = 10;

    /// For the event log: "a rubber duck", "rubber ducks".
    std::vector<std::string> singularNames;
    std::vector<std::string> pluralNames;
    int itemContrabandStars = 0;
    bool canPutInButt = true;
    /// Comes out of body storage straight into an empty hand.
    bool deboofsIntoHand = false;
    /// Smugglers and travellers wear it on the back.
    bool isBackpack = false;
    /// The holder's body stays turned with the view.
    bool requiresNoPivot = false;
    /// For a smuggler who carries it.
    float movementSpeedMultiplier = 1;
    float dropImpulseMultiplier = 1;
    /// Radians a second about its own axes.
    Vec3 relativeTorqueOnThrow;

    /// Without this, an item that is placed in the scene or put back by the reset hangs still until it is first
    /// dropped.
    bool alwaysEnableRigidbody = false;
    bool alwaysSpawnAsResettable = false;
    /// The chance that a placed item is back at a match's start; below 0 the usual one.
    float overrideResettableSpawnChance = -1;
    bool serverIsInstantiatedResettable = false;

    /// Direct children: the grip that is laid on the hand or hip, and the offset for the arm. Officers fall back on the
    /// plain ones.
    Ref<SceneObject> holdPointTransform, agentHoldPointTransform, hipPointTransform;
    Ref<SceneObject> ikTargetOffsetOverride, agentIkTargetOffsetOverride;
    std::vector<Ref<SceneObject>> activeWhenHeld, inactiveWhenHeld;
    Ref<Tovrin::EphemeralRigidbody> ephemeralRigidbody;
    Ref<ImpactSfx> impactSfx;
    Ref<Animator> anim;
    /// Spawned at `spawnPoint` with each use animation.
    const Template* spawnPrefab = nullptr;
    Ref<SceneObject> spawnPoint;
    /// Hints while it is in the hand. "NULL" is no hint.
    std::string tutorialLeftClickText = "NULL";
    std::string tutorialRightClickText = "NULL";
    std::string tutorialHeldInteractText = "NULL";

    /// On every peer.
    Event<> onHeld, onNotHeld;
    /// It has entered or left a player's hand, as opposed to the hip.
    Event<> onPrimaryHeld, onPrimaryNotHeld;
    /// (before, now)
    Event<Interactor*, Interactor*> OnHolderChanged;
    /// (isPressed), on the holder's client only.
    Event<bool> ClientOnLeftClickChanged, ClientOnTertiaryInteractChanged, ClientOnRightClickChanged;

    Synced<bool> hasBeenHandledBySmuggler{this};
    /// In the hand or on the hip.
    SyncedRef<Interactor> holder{this, &HeldItemInteractable::DeltaHolder};
    /// Nobody can hover or take it.
    Synced<bool> isInteractionDisabled{this};
    Command<std::string> CmdAnimSetTrigger{this, "CmdAnimSetTrigger", &HeldItemInteractable::ServerAnimSetTrigger,
                                           From::Anyone};
    Broadcast<std::string> RpcAnimSetTrigger{this, "RpcAnimSetTrigger", &HeldItemInteractable::PlayOthersAnimation};

    Interactor* Holder() const;
    /// Null when a traveller holds it.
    PlayerInteractor* PlayerHolder() const;
    /// The sender check of every command that only the holder may send.
    bool IsHeldBy(const Connection& sender) const;
    /// Held by that sender in the hand or on the hip: one on its way into a bag or a body is held no more.
    bool IsCarriedBy(const Connection& sender) const;
    bool IsHeldByLocalPlayer() const { return localHolderPlayerController; }
    /// In a player's hand.
    bool IsPrimaryHeld() const;
    bool IsHipItemWith(const Interactor& interactor) const;
    TovPlayerController* LocalHolderPlayerController() const { return localHolderPlayerController; }
    /// Measured from its movement, so it is known while it is carried too.
    Vec3 LocalPlayerTrackedVelocity() const { return trackedVelocity; }
    /// Of its template; 0 when it has none.
    uint32_t AssetId() const;
    /// The one on its object, if it has one.
    Contraband* GetContraband() const { return contraband; }
    bool IsActuallyContraband() const;

    virtual std::string TutorialLeftClickText() const { return tutorialLeftClickText; }
    virtual std::string TutorialRightClickText() const { return tutorialRightClickText; }
    virtual std::string TutorialHeldInteractText() const { return tutorialHeldInteractText; }

    /// How it lies on its carrier: in the hand or worn, which grip is laid on the hold point, and the arm's offset.
    struct Placing {
        bool usesNormalHoldPoint = true;
        const SceneObject* grip = nullptr;
        const SceneObject* armOffset = nullptr;
        /// The grip's local pose, taken with the placing: a grip keeps its place on its item.
        Pose gripOnItem;
    };
    /// Carriers ask for it on every frame, and it changes only with the holder, a player's team or arrival, or a bag
    /// being raised, so it is worked out again only then.
    const Placing& CurrentPlacing() const;
    /// Differs from any earlier one whenever the placing has been worked out again, on any item.
    uint64_t PlacingSerial() const { return placingSerial; }
    /// Every item works out its placing again: a player has arrived, left or changed teams.
    static void ForgetAllPlacings();
    bool UsesNormalHoldPoint() const { return CurrentPlacing().usesNormalHoldPoint; }
    const SceneObject* GetHoldPointTransform() const { return CurrentPlacing().grip; }
    const SceneObject* GetIkTargetOffsetOverride() const { return CurrentPlacing().armOffset; }

    bool CanEnableEphemeralRigidbody() const { return ephemeralRigidbodyBlockers.IsEmpty() && !Holder(); }
    void AddEphemeralRigidbodyBlocker(Component* blocker);
    void RemoveEphemeralRigidbodyBlocker(Component* blocker);

    bool CanInteract(Interactor& interactor) override;
    virtual bool CanBePickedUpBy(Interactor&) { return true; }
    /// Takes it, also out of somebody else's hand.
    void ServerInteract(Interactor& interactor) override;
    virtual void ServerOnPickedUp(Interactor& interactor);
    virtual void ServerOnDropped(Vec3 dropImpulse, Vec3 inheritedVelocity);
    /// Makes whoever carries it let go, from the hand or the hip.
    void ServerRelease(Vec3 forward = {});
    void ServerSpawnOnShoot();

    virtual void ClientOnLeftClick(bool isPressed);
    virtual void ClientOnTertiaryInteract(bool isPressed);
    virtual void ClientOnRightClick(bool isPressed);
    /// Plays a use animation here at once, and then on the other peers.
    void ClientAnimSetTrigger(const std::string& animName);

protected:
    void OnCreate() override;
    void OnStartServer() override;
    void OnStopServer() override;
    void OnStartClient() override;
    void OnStopClient() override { Unregister(); }
    /// Rests for as long as nobody holds it: a kind with an update of its own calls `UpdateHeld` from it instead.
    void OnUpdate() override;
    void UpdateHeld();
    void OnPhysicsStep() override;
    virtual void OnDeltaHolder(Interactor* /*before*/, Interactor* /*now*/) {}
    virtual Placing WorkOutPlacing() const;
    /// For a change to what `WorkOutPlacing` reads.
    void ForgetPlacing() { placingSerial = 0; }

    bool IsHeldByOfficer() const;
    bool IsClimbedBy(const Interactor& interactor) const;

private:
    void DeltaHolder(NetRef<Interactor> before, NetRef<Interactor> now);
    void ServerTellTravellers(Interactor* before, Interactor* now);
    void ShowHeld(bool held);
    void CheckPrimaryHeld(bool force);
    void SyncPoseUnlessCarried();
    void SetPhysics(bool on);
    void ServerAnimSetTrigger(Connection& sender, const std::string& animName);
    void PlayOthersAnimation(const std::string& animName);

    RefList<Component> ephemeralRigidbodyBlockers;
    Ref<TovPlayerController> localHolderPlayerController;
    Ref<NetworkTransform> networkTransform;
    Ref<Contraband> contraband;
    std::optional<bool> lastPrimaryHeldState;
    // Carriers read the two together in every frame, and they fill one line.
    alignas(64) mutable Placing placing;
    /// 0 while the placing is to be worked out.
    mutable uint64_t placingSerial = 0;
    /// The holder as a player, kept for as long as the holder stays the same.
    mutable Ref<Interactor> castHolder;
    mutable PlayerInteractor* playerHolder = nullptr;
    /// Only a player throws an item with the velocity of its hands, so only then is the velocity tracked.
    bool isHeldByPlayer = false;
    Vec3 lastPosition;
    Vec3 trackedVelocity;
};

} // namespace Roviraz
