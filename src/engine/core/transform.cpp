#include "engine/core/transform.hpp"

#include <bit>

#include "engine/core/scene_object.hpp"

namespace Roviraz {
namespace {

/// An axis that is scaled to nothing has no inverse; it collapses to 0.
Vec3 Unscale(Vec3 v, Vec3 scale) {
    for (int axis = 0; axis < 3; ++axis) v[axis] = scale[axis] == 0 ? 0 : v[axis] / scale[axis];
    return v;
}

} // namespace

void Transform::SetLocalPosition(Vec3 position) {
    SetLocalPose({position, Local().rotation});
}
void Transform::SetLocalRotation(Quat rotation) {
    SetLocalPose({Local().position, rotation});
}

void Transform::SetLocalScale(Vec3 scale) {
    if (scale == Local().scale) return;
    local.scale = scale;
    MarkStale();
}

void Transform::SetLocalPose(const Pose& pose) {
    TakeOwedPose();
    if (pose.position == local.position && pose.rotation == local.rotation) return;
    local.position = pose.position;
    local.rotation = KeptRotation(pose.rotation);
    MarkStale();
}

void Transform::SetLocalPose(const Pose& pose, Vec3 scale) {
    // An animator sets its bones this way, each once it has taken what it owed, so this asks only once.
    TakeOwedPose();
    const bool rescales = !(scale == local.scale);
    const bool moves = !(pose.position == local.position && pose.rotation == local.rotation);
    if (rescales) local.scale = scale;
    if (moves) {
        local.position = pose.position;
        local.rotation = KeptRotation(pose.rotation);
    }
    if (rescales || moves) MarkStale();
}

void Transform::SetPosition(Vec3 position) {
    SetLocalPosition(parent ? parent->InverseTransformPoint(position) : position);
}

void Transform::SetRotation(Quat rotation) {
    SetLocalRotation(parent ? Inverse(parent->Rotation()) * rotation : rotation);
}

void Transform::SetPose(const Pose& pose) {
    if (!parent) return SetLocalPose(pose);
    SetLocalPose({parent->InverseTransformPoint(pose.position), Inverse(parent->Rotation()) * pose.rotation});
}

Mat4 Transform::Matrix() const {
    const Placement& world = Resolved();
    const glm::mat3 axes = glm::mat3_cast(world.rotation);
    return {Vec4(axes[0] * world.scale.x, 0), Vec4(axes[1] * world.scale.y, 0), Vec4(axes[2] * world.scale.z, 0),
            Vec4(world.position, 1)};
}

Vec3 Transform::TransformPoint(Vec3 localPoint) const {
    return Position() + Rotation() * (localPoint * Scale());
}

Vec3 Transform::InverseTransformPoint(Vec3 worldPoint) const {
    return Unscale(InverseTransformDirection(worldPoint - Position()), Scale());
}

void Transform::AttachTo(SceneObject* newParent, bool keepWorldPose) {
    auto* self = static_cast<SceneObject*>(this);
    const Placement before = Resolved();
    // Stale before it leaves, so that the old parent's count of fresh children stays true.
    MarkStale();
    if (parent) std::erase(parent->children, self);
    parent = newParent;
    if (parent) parent->children.push_back(self);
    if (!keepWorldPose) return;
    SetPose({before.position, before.rotation});
    SetLocalScale(parent ? Unscale(before.scale, parent->Scale()) : before.scale);
}

void Transform::Resolve() const {
    const Placement& own = Local();
    resolved = parent ? Under(parent->Resolved(), own) : own;
    stale = false;
    if (parent) ++parent->freshChildren;
    if (++version == 0) version = 1;
}

Transform::Placement Transform::WorkOutUnkept() const {
    // In the order of `Resolve`, so that the owed poses are taken alike.
    const Placement& own = Local();
    return parent ? Under(parent->UnkeptWorldPlacement(), own) : own;
}

void Transform::MarkStale() {
    // Everything under a stale transform is stale already.
    if (stale) return;
    stale = true;
    if (parent && parent->freshChildren > 0) --parent->freshChildren;
    for (PoseWatcher* watcher : watchers) watcher->OnPoseChanged();
    // Touching every child costs a miss in the cache apiece; most of them were never read, and so are stale still. So
    // is reading the list of children, which waits until there is a fresh one among them.
    if (freshChildren == 0) return;
    if (!MarkFreshAsAtLastMark()) MarkChildren();
    freshChildren = 0;
}

bool Transform::MarkFreshAsAtLastMark() {
    // Those children are the only fresh ones if they are all fresh and as many as the count, which is never below the
    // number that are; so marking them in order tells the same watchers in the same order as the whole walk would.
    const unsigned last = freshAtLastMark;
    uint32_t count = 0;
    for (unsigned left = last; left != 0; left &= left - 1) {
        const auto at = size_t(std::countr_zero(left));
        if (++count > freshChildren || at >= children.size() || children[at]->stale) return false;
    }
    if (count != freshChildren) return false;
    for (unsigned left = last; left != 0; left &= left - 1) children[size_t(std::countr_zero(left))]->MarkStale();
    return true;
}

void Transform::MarkChildren() {
    unsigned fresh = 0;
    for (size_t at = 0; at < children.size(); ++at) {
        SceneObject* child = children[at];
        // One past the first eight is not noted, so that the next walk reads them all again.
        if (!child->stale) fresh |= at < 8 ? 1u << at : 1u << 8;
        child->MarkStale();
        if (freshChildren == 0) break;
    }
    freshAtLastMark = fresh > 0xff ? 0 : uint8_t(fresh);
}

} // namespace Roviraz
