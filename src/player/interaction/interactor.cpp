#include "player/interaction/interactor.hpp"

#include "engine/core/world.hpp"
#include "engine/physics/collider.hpp"
#include "engine/physics/physics.hpp"
#include "gadgets/boom_vest_interactable.hpp"
#include "helpers/layers.hpp"
#include "player/interaction/held_item_interactable.hpp"
#include "player/interaction/player_interactor.hpp"
#include "replication/connection.hpp"

namespace Roviraz {
namespace {

constexpr float holdLinearSpeed = 20;
constexpr float holdAngularSpeed = 720;
constexpr float MaxLerpDuration = 1;
constexpr float ShortestLerpDuration = 0.01f;
/// How far a thrower's idea of the item's place may be from the host's: an arm's swing, and a sprint during the lag.
constexpr float ThrowSlack = 3;
constexpr float FastestCarrier = 12;

struct Started {
    RefList<Interactor> interactors;
    /// The players among them, in the same order.
    RefList<PlayerInteractor> players;
};

Pose PoseOf(const Transform::Placement& placement) {
    return {placement.position, placement.rotation};
}

/// As far along the way as the building lets an item go.
Vec3 StopAtWalls(Vec3 from, Vec3 to) {
    constexpr float Clearance = 0.25f;
    const auto hit = Physics::Current().Raycast(from, to - from, Distance(from, to) + Clearance, Layers::Walls);
    return hit ? MoveTowards(from, to, std::max(hit->distance - Clearance, 0.f)) : to;
}

/// How far the item's boxes reach back from its origin against the flat direction `ahead`, turned by `rotation`.
float ReachBehind(const SceneObject& item, Quat rotation, Vec3 ahead) {
    float reach = 0;
    for (const BoxCollider* box : item.GetAll<BoxCollider>())
        for (const float x : {-0.5f, 0.5f})
            for (const float z : {-0.5f, 0.5f}) {
                const Vec3 corner = box->Center() + box->Size() * Vec3(x, 0, z);
                reach = std::max(reach, -Dot(rotation * corner, ahead));
            }
    return reach;
}

/// Moves a thrown item's starting point forward until none of the item is inside its thrower, whose body would
/// otherwise shove it aside and set it tumbling on the first step.
Vec3 ClearOfThrower(const SceneObject& thrower, const SceneObject& item, Vec3 release, Quat rotation, Vec3 aim) {
    const CapsuleCollider* body = thrower.Get<CapsuleCollider>();
    const Vec3 flatAim = Flat(aim);
    if (!body || SqrLength(flatAim) < 1e-4f) return release;
    const Vec3 ahead = Normalized(flatAim);
    constexpr float Gap = 0.05f;
    const float needed = body->Radius() + Gap + ReachBehind(item, rotation, ahead);
    const float along = Dot(Flat(release - thrower.Position()), ahead);
    return along < needed ? release + ahead * (needed - along) : release;
}

} // namespace

const RefList<Interactor>& Interactor::InteractorInstances() {
    return PerWorld<Started>().interactors;
}

const RefList<PlayerInteractor>& Interactor::PlayerInstances() {
    return PerWorld<Started>().players;
}

bool Interactor::ActsFor(const Connection& sender) const {
    return Owner() ? IsOwnedBy(sender) : sender.IsLocal();
}

HeldItemInteractable* Interactor::CurrentHeldItem() const {
    return currentHeldItem;
}

bool Interactor::IsHoldingItemWithDisplayName(std::string_view displayName) const {
    const HeldItemInteractable* item = CurrentHeldItem();
    return item && item->displayName == displayName;
}

Contraband* Interactor::IsActuallyHoldingContraband() const {
    const HeldItemInteractable* item = CurrentHeldItem();
    return item && item->IsActuallyContraband() ? item->GetContraband() : nullptr;
}

Pose Interactor::GetTargetPositionAndRotation(const HeldItemInteractable& item) const {
    const SceneObject& point = KeptHoldPoint(item);
    const HeldItemInteractable::Placing& placing = item.CurrentPlacing();
    return placing.grip ? PoseOnPoint(point, placing.gripOnItem) : PoseOf(point.UnkeptWorldPlacement());
}

const SceneObject& Interactor::KeptHoldPoint(const HeldItemInteractable& item) const {
    // The placing's serial is new whenever anything that chooses the point may have changed, this one's team included.
    const uint64_t serial = (item.CurrentPlacing(), item.PlacingSerial());
    if (keptHoldPoint.item != &item || keptHoldPoint.placingSerial != serial)
        keptHoldPoint = {&item, serial, &GetHoldPoint(item)};
    return *keptHoldPoint.point;
}

void Interactor::ServerSetHeldItem(HeldItemInteractable* item) {
    if (!RequireServer()) return;
    currentHeldItem = item;
    ResetItemLerping();
}

void Interactor::ServerPickupItem(HeldItemInteractable* item) {
    if (!RequireServer() || !item) return;
    ServerDropHeldItem(Axis::Down);
    ServerSetHeldItem(item);
    item->ServerOnPickedUp(*this);
}

void Interactor::ServerDropHeldItem(Vec3 forward, Vec3 inheritedVelocity) {
    HeldItemInteractable* item = CurrentHeldItem();
    if (!RequireServer() || !item) return;
    ServerClearHeldItem();
    item->ServerOnDropped(forward * dropImpulseStrength, inheritedVelocity);
}

HeldItemInteractable* Interactor::ServerTryDropHeldItem(Vec3 inheritedVelocity, bool isRagdoll) {
    if (!RequireServer()) return nullptr;
    HeldItemInteractable* item = CurrentHeldItem();
    const bool isPlayer = dynamic_cast<const PlayerInteractor*>(this);
    if (isPlayer && isRagdoll && item && item->Object().Get<BoomVestInteractable>()) return nullptr;
    ServerDropHeldItem(Object().Forward(), inheritedVelocity);
    return item;
}

void Interactor::ServerDestroyHeldItem() {
    HeldItemInteractable* item = CurrentHeldItem();
    if (!RequireServer() || !item) return;
    Network::Destroy(item->Object());
    ServerClearHeldItem();
}

void Interactor::Easing::Move(SceneObject& item, const Pose& target) {
    if (lerpDuration == 0) {
        lerpStartPosition = item.Position();
        lerpStartRotation = item.Rotation();
        const float travel = Distance(lerpStartPosition, target.position) / holdLinearSpeed;
        const float turn = Angle(lerpStartRotation, target.rotation) / holdAngularSpeed;
        // An item that is in place already has arrived too: measuring again later would make it trail a runner.
        lerpDuration = Clamp(std::max(travel, turn), ShortestLerpDuration, MaxLerpDuration);
    }
    lerpProgress = lerpDuration > ShortestLerpDuration ? Clamp01(lerpProgress + Time::Delta() / lerpDuration) : 1;
    if (lerpProgress == 1) return item.SetPose(target);
    const float eased = SmoothStep(lerpProgress);
    item.SetPose({Lerp(lerpStartPosition, target.position, eased), Slerp(lerpStartRotation, target.rotation, eased)});
}

Pose Interactor::PoseOnPoint(const SceneObject& point, const SceneObject* grip) {
    return grip ? PoseOnPoint(point, grip->LocalPose()) : point.WorldPose();
}

Pose Interactor::PoseOnPoint(const SceneObject& point, const Pose& grip) {
    // A point that an item is held on is read once a frame, after its holder is posed and before the holder moves
    // again: kept, the chain from the holder's root to the point would be marked anew in every frame.
    const Transform::Placement on = point.UnkeptWorldPlacement();
    const Quat rotation = on.rotation * Inverse(grip.rotation);
    return {on.position - rotation * grip.position, rotation};
}

void Interactor::OnStartClient() {
    auto& started = PerWorld<Started>();
    started.interactors.Add(this);
    auto* player = dynamic_cast<PlayerInteractor*>(this);
    started.players.Add(player);
    // An item's placing reads its holder's team, and its holder may have been waited for.
    if (player) HeldItemInteractable::ForgetAllPlacings();
}
void Interactor::OnStopClient() {
    auto& started = PerWorld<Started>();
    started.interactors.Remove(this);
    auto* player = dynamic_cast<PlayerInteractor*>(this);
    started.players.Remove(player);
    if (player) HeldItemInteractable::ForgetAllPlacings();
}

void Interactor::OnStopServer() {
    // What it carries may be resting in its hand, and must see that it has nobody to follow any more.
    if (HeldItemInteractable* item = CurrentHeldItem()) item->SetResting(false);
}

void Interactor::OnLateUpdate() {
    HeldItemInteractable* item = CurrentHeldItem();
    const SceneObject* armOffset = item ? item->GetIkTargetOffsetOverride() : nullptr;
    // The offset's lifeline is read only once there is something to set.
    if ((armOffset || !isIkTargetOffsetStraight) && ikTargetOffset) {
        ikTargetOffset->SetLocalPose(armOffset ? armOffset->LocalPose() : Pose{});
        isIkTargetOffsetStraight = !armOffset;
    }
    if (item) handEasing.Move(item->Object(), GetTargetPositionAndRotation(*item));
}

void Interactor::OnCurrentHeldItemChanged(NetRef<HeldItemInteractable> before, NetRef<HeldItemInteractable> now) {
    ResetItemLerping();
    // An item may rest while it is held, and whether it is in the hand decides whether it follows its own sync.
    for (HeldItemInteractable* item : {before.Get(), now.Get()})
        if (item) item->SetResting(false);
    DeltaOnCurrentHeldItemChanged(before, now);
}

void Interactor::ServerThrow(Connection& sender, Vec3 forward, Vec3 inheritedVelocity, Vec3 clientPosition,
                             Quat clientRotation) {
    if (!IsHoldingItem()) return;
    SceneObject& item = CurrentHeldItem()->Object();
    const Vec3 velocity = ClampLength(inheritedVelocity, HeldItemInteractable::MaxInheritedSpeed);
    if (Distance(clientPosition, item.Position()) <= ThrowSlack + FastestCarrier * sender.LagSeconds()) {
        const Vec3 ahead =
            clientPosition + velocity * std::min(static_cast<float>(sender.RoundTripTime()), sender.LagSeconds());
        // A hand can reach through a wall; what it lets go of must not end up behind it.
        const Vec3 chest = Object().TransformPoint(Axis::Up);
        const Quat rotation = Normalized(clientRotation);
        const Vec3 clear = ClearOfThrower(Object(), item, ahead, rotation, forward);
        item.SetPose({StopAtWalls(chest, clear), rotation});
    }
    ServerDropHeldItem(ClampLength(forward, 1), velocity);
}

} // namespace Roviraz
