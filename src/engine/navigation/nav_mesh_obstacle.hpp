#pragma once

#include "engine/core/component.hpp"
#include "engine/core/transform.hpp"

namespace Roviraz {

class NavMesh;
class Navigation;

/// Something that agents walk around while it is enabled, and whose colliders are left out of the bake.
class NavMeshObstacle final : public Component, private PoseWatcher {
public:
    /// A box in the object's own space, which counts as upright.
    explicit NavMeshObstacle(Vec3 size, Vec3 center = {}) : size(size), center(center) {}

    const Vec3 size;
    const Vec3 center;
    /// On, it cuts a hole that paths cannot cross: a shut door. Off, it is only dodged from close by, as a circle as
    /// wide as the box; that suits whatever keeps moving.
    bool carving = true;

    void OnEnable() override;
    void OnDisable() override;

private:
    friend class Navigation;

    void Follow(NavMesh& current);
    /// Each says whether it would do the same again until the object moves.
    bool FollowWithHole();
    bool FollowInCrowd();
    void OnPoseChanged() override;

    /// Where it is switched on, and its place in the order in which the obstacles were.
    Navigation* navigation = nullptr;
    uint64_t order = 0;
    Ref<NavMesh> mesh;
    uint32_t hole = 0;
    int member = -1;
    Pose lastPose;
    /// The mesh has the obstacle where its object stands, which has not moved since. Until then it is among the
    /// navigation's obstacles to follow.
    bool isFollowed = false;
};

} // namespace Roviraz
