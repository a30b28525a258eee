#pragma once

#include "engine/core/component.hpp"
#include "engine/core/transform.hpp"
#include "engine/navigation/nav_path.hpp"

struct dtCrowdAgent;

namespace Roviraz {

class NavMesh;

/// While enabled, walks its object along a path on the navigation mesh and steps around other agents. It starts from
/// the nearest point of the mesh, and does so again whenever something else moves its object.
class NavMeshAgent final : public Component, private PoseWatcher {
public:
    float radius = 0.4f;
    float speed = 3.5f;
    float acceleration = 8;
    /// In degrees a second. It turns to face the way that it goes, but does not wait for the turn.
    float angularSpeed = 120;
    /// It has arrived this near the path's end, or next to another agent that stands there.
    float stoppingDistance = 0.2f;

    bool IsOnNavMesh() const { return Member() != nullptr; }
    /// As it really moved in the last frame.
    Vec3 Velocity() const { return velocity; }

    /// The destination must be within a metre of the mesh.
    NavPath CalculatePath(Vec3 destination) const;
    /// An invalid path is ignored. When the mesh is carved under a path, the agent finds a new one by itself.
    void SetPath(const NavPath& path);
    void ResetPath();
    bool HasPath() const;
    /// Complete when there is no path.
    PathStatus Status() const;
    /// Along the path; 0 without one.
    float RemainingDistance() const;

    void OnEnable() override;
    void OnDisable() override;

private:
    friend class Navigation;

    dtCrowdAgent* Member() const;
    void JoinCrowd();
    void ReadPlace();
    void LeaveCrowd();
    /// How far it can go towards the end of its path, as the crow flies, before it is there or meets whoever is.
    float RoomAhead(const dtCrowdAgent& self) const;
    /// Where it has not arrived, `room` is then how far it can go, as `RoomAhead` says.
    bool HasArrived(const dtCrowdAgent& self, float& room) const;
    void NoticeBeingHeldUp(const dtCrowdAgent& self, float seconds);
    void Steer(float seconds);
    /// For a walk that steers one agent after another: asks the memory for this agent's lines, and then, once they
    /// are in, for those of its member of the crowd that steering reads.
    void FetchForSteering() const;
    void FetchMember() const;
    /// Takes its velocity from the crowd's step; true if its object is then to be moved, which `MoveObject` does.
    bool TakeStep(float seconds);
    void MoveObject(float seconds);
    /// Something else has moved its object, or one above it, since it last read where the object stands.
    void OnPoseChanged() override { isDisturbed = true; }

    Ref<NavMesh> mesh;
    int member = -1;
    Vec3 velocity;
    /// Where it last put its object.
    Vec3 placed;
    bool isResting = false;
    /// Where its object stood when last read, and whether it had a parent; until the object or one above it moves
    /// again, that is where it stands, without reading it.
    Vec3 standing;
    bool hasParent = true;
    bool isDisturbed = true;
    /// Where it last got to, and how long it has been trying to get on from there.
    Vec3 foothold;
    float heldUpSeconds = 0;
    /// What is left of the time for which it waits, or squeezes through.
    float waitSeconds = 0;
    float squeezeSeconds = 0;
};

} // namespace Roviraz
