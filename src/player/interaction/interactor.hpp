#pragma once

#include "engine/core/ref_list.hpp"
#include "replication/replicated.hpp"

namespace Roviraz {

class Contraband;
class HeldItemInteractable;
class PlayerInteractor;

/// Whoever uses things and has a hand to carry one item in. The server fills and empties the hand; every peer eases the
/// item to the hold point and keeps it there.
class Interactor : public NetComponent {
public:
    /// After the body and the camera have moved, so that the item does not trail them.
    static constexpr int ExecutionOrder = 500;
    static constexpr float dropImpulseStrength = 15;

    /// Takes on the held item's offset for the arm.
    Ref<SceneObject> ikTargetOffset;

    SyncedRef<HeldItemInteractable> currentHeldItem{this, &Interactor::OnCurrentHeldItemChanged};
    /// (forward, inheritedVelocity, clientPosition, clientRotation): throws the item from where the thrower sees it.
    Command<Vec3, Vec3, Vec3, Quat> CmdDropHeldItem{this, "CmdDropHeldItem", &Interactor::ServerThrow};

    /// All that have started on this client.
    static const RefList<Interactor>& InteractorInstances();
    /// Those of `InteractorInstances` that are players, in its order.
    static const RefList<PlayerInteractor>& PlayerInstances();

    /// Whether a command from `sender` may name this interactor: its owner may, and for a traveller the host.
    bool ActsFor(const Connection& sender) const;
    HeldItemInteractable* CurrentHeldItem() const;
    bool IsHoldingItem() const { return CurrentHeldItem(); }
    bool IsHoldingItemWithDisplayName(std::string_view displayName) const;
    /// The hand item's contraband component, when that item counts as contraband now.
    Contraband* IsActuallyHoldingContraband() const;
    /// Whether the item is in any of this one's slots.
    virtual bool Carries(const HeldItemInteractable& item) const { return CurrentHeldItem() == &item; }
    /// The pose in which the item's grip lies on the hold point.
    Pose GetTargetPositionAndRotation(const HeldItemInteractable& item) const;

    /// Lets what it carries ease to its place anew.
    virtual void ResetItemLerping() { handEasing = {}; }

    /// These two change only the slot: the item still names its holder.
    void ServerSetHeldItem(HeldItemInteractable* item);
    void ServerClearHeldItem() { ServerSetHeldItem(nullptr); }
    /// Drops whatever is in the hand first.
    void ServerPickupItem(HeldItemInteractable* item);
    /// A zero `forward` lets it fall.
    void ServerDropHeldItem(Vec3 forward = {}, Vec3 inheritedVelocity = {});
    /// Drops the item ahead and returns it; null with an empty hand. A player who falls keeps a vest in hand.
    HeldItemInteractable* ServerTryDropHeldItem(Vec3 inheritedVelocity, bool isRagdoll = false);
    void ServerDestroyHeldItem();

protected:
    /// Takes an item from wherever it was to a target that may be moving.
    class Easing {
    public:
        void Move(SceneObject& item, const Pose& target);

    private:
        /// 0 until it is measured.
        float lerpDuration = 0;
        float lerpProgress = 0;
        Vec3 lerpStartPosition;
        Quat lerpStartRotation;
    };

    static Pose PoseOnPoint(const SceneObject& point, const SceneObject* grip);
    /// `grip` is the grip's local pose on the item.
    static Pose PoseOnPoint(const SceneObject& point, const Pose& grip);

    void OnStartClient() override;
    void OnStopClient() override;
    void OnStopServer() override;
    void OnLateUpdate() override;
    virtual void DeltaOnCurrentHeldItemChanged(HeldItemInteractable* /*oldItem*/, HeldItemInteractable* /*newItem*/) {}
    virtual const SceneObject& GetHoldPoint(const HeldItemInteractable& item) const = 0;

private:
    void OnCurrentHeldItemChanged(NetRef<HeldItemInteractable> before, NetRef<HeldItemInteractable> now);
    void ServerThrow(Connection& sender, Vec3 forward, Vec3 inheritedVelocity, Vec3 clientPosition,
                     Quat clientRotation);
    /// `GetHoldPoint`, asked again only when the item or its placing is another.
    const SceneObject& KeptHoldPoint(const HeldItemInteractable& item) const;

    // The late update of a holder reads these three in every frame: they fill one line of their own.
    alignas(64) Easing handEasing;
    /// The arm's offset is ours alone to set: once straight, it stays so until an item asks for another.
    bool isIkTargetOffsetStraight = false;
    struct KeptPoint {
        const HeldItemInteractable* item = nullptr;
        uint64_t placingSerial = 0;
        const SceneObject* point = nullptr;
    };
    mutable KeptPoint keptHoldPoint;
};

} // namespace Roviraz
