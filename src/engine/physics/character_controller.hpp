#pragma once

#include "engine/core/event.hpp"
#include "engine/physics/collider.hpp"
#include "engine/physics/layer_mask.hpp"

namespace Roviraz {

/// Where a move met something.
struct CollisionFlags {
    bool sides = false;
    bool above = false;
    bool below = false;
};

/// One collider that a character touched while it moved.
struct ControllerHit {
    /// Never null.
    Collider* collider = nullptr;
    Vec3 point;
    Vec3 normal;
    /// Of the part of the move that met it: up, down or level.
    Vec3 moveDirection;
};

/// An upright capsule that is moved by hand. It slides along walls, glides over steps, keeps to the ground on the way
/// down and rides whatever it stands on. It meets the layers that its own layer collides with, but never its own parts.
class CharacterController final : public CapsuleCollider {
public:
    /// In degrees.
    float slopeLimit = 45;
    /// In metres, scaled with the object like the capsule.
    float stepOffset = 0.25f;
    /// The gap that it keeps to everything.
    float skinWidth = 0.0625f;
    float minMoveDistance = 0;
    /// The layers that it is pushed out of, and that carry it when they move.
    LayerMask sceneryLayers = LayerMask::All();

    /// Fires inside `Move`, once the object has moved.
    Event<const ControllerHit&> onHit;

    CharacterController() : CapsuleCollider(0.5f, 2) {}

    CollisionFlags Move(Vec3 motion);
    /// How far the last move really went, per second, leaving out being carried or pushed out of things.
    Vec3 Velocity() const { return velocity; }

    /// The nearest place for its object, within a few metres of `point` and in sight of it, where the capsule is clear
    /// of the scenery. Being pushed out of a tight spot instead could take it out on the far side of a wall.
    std::optional<Vec3> FindRoomNear(Vec3 point) const;

    void OnEnable() override;

private:
    /// What it stood on after the last move.
    struct Footing {
        Ref<Collider> collider;
        Vec3 point;
        Vec3 localPoint;
    };

    Vec3 FollowFooting();
    void GatherObstacles(float reach);
    void LeaveScenery();
    std::optional<ControllerHit> Advance(Vec3& remaining, bool isTrial = false);
    bool CanStandOn(const ControllerHit& hit, float groundLevel) const;
    void MoveUp(float height);
    void MoveSideways(Vec3 motion, float groundLevel);
    void MoveDown(float depth);
    void KeepToGround(float depth);
    void StandOn(const ControllerHit& hit);
    float Feet() const { return probe.a.y - probe.radius; }
    float StepHeight() const { return stepOffset * Object().Scale().y; }

    Vec3 velocity;
    Footing footing;

    // The move in progress.
    Geometry::Capsule probe;
    CollisionFlags flags;
    std::vector<Collider*> obstacles;
    std::vector<ControllerHit> hits;
};

} // namespace Roviraz
