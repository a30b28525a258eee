#include "engine/navigation/nav_mesh_obstacle.hpp"

#include "engine/navigation/nav_mesh.hpp"
#include "engine/navigation/navigation.hpp"

namespace Roviraz {

void NavMeshObstacle::OnEnable() {
    navigation = &GetWorld().Service<Navigation>();
    navigation->obstacles.Add(this);
    order = ++navigation->obstaclesJoined;
    navigation->unfollowed.push_back(this);
    Object().AddWatcher(*this);
}

void NavMeshObstacle::OnDisable() {
    navigation->obstacles.Remove(this);
    std::erase(navigation->unfollowed, this);
    Object().RemoveWatcher(*this);
    isFollowed = false;
    if (mesh && hole != 0) mesh->Fill(hole);
    if (mesh) mesh->crowd.removeAgent(member);
    mesh = nullptr;
}

void NavMeshObstacle::Follow(NavMesh& current) {
    if (mesh != &current) {
        mesh = current;
        hole = 0;
        member = -1;
        isFollowed = false;
    }
    // Reading the pose works it out, so that the object's next move is heard.
    if (!isFollowed) isFollowed = carving ? FollowWithHole() : FollowInCrowd();
}

void NavMeshObstacle::OnPoseChanged() {
    if (std::exchange(isFollowed, false)) navigation->unfollowed.push_back(this);
}

bool NavMeshObstacle::FollowWithHole() {
    // Carving rebuilds tiles, so a sliding door is followed only in coarse steps.
    const Pose pose{Object().TransformPoint(center), Object().Rotation()};
    if (hole != 0 && Distance(pose.position, lastPose.position) < 0.3f && Angle(pose.rotation, lastPose.rotation) < 10)
        return true;
    if (hole != 0) mesh->Fill(hole);
    hole = mesh->Carve(pose.position, glm::abs(size * Object().Scale()) / 2.f, EulerAngles(pose.rotation).y);
    lastPose = pose;
    return hole != 0;
}

bool NavMeshObstacle::FollowInCrowd() {
    const Vec3 foot = Object().TransformPoint(center - Vec3(0, size.y / 2, 0));
    const float radius = size.x * Object().Scale().x / 2;
    if (member < 0) member = mesh->AddMember(foot, radius);
    dtCrowdAgent* standIn = mesh->crowd.getEditableAgent(member);
    if (!standIn || !IsFinite(foot)) return false;

    // The others avoid a member that is off the mesh, but the crowd never moves it.
    standIn->state = DT_CROWDAGENT_STATE_INVALID;
    standIn->params.radius = radius;
    std::copy_n(&foot.x, 3, standIn->npos);
    return true;
}

} // namespace Roviraz
