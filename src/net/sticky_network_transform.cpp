/*
 * Notes the object's pose relative to the target when the target changes, and applies it again in
 * each late update, so that the object follows the target's moves and turns.
 */
#include "net/sticky_network_transform.hpp"

namespace Roviraz {

void StickyNetworkTransform::ServerStickToNetworkTransform(NetComponent* networkTransform) {
    if (RequireServer()) networkTransformTarget = networkTransform;
}

void StickyNetworkTransform::OnNetworkTransformTargetChanged() {
    if (!networkTransformTarget) return;
    const SceneObject& target = networkTransformTarget->Object();
    localPositionOffset = target.InverseTransformPoint(Object().Position());
    // About one axis, a target at 90 degrees and an object at 120 give an offset of 30; once the
    // target has turned to 180, the object stands at 210.
    localRotationOffset = Inverse(target.Rotation()) * Object().Rotation();
}

void StickyNetworkTransform::OnLateUpdate() {
    // Without a target the object stays where it was last put.
    if (!networkTransformTarget) return;
    const SceneObject& target = networkTransformTarget->Object();
    Object().SetPose({target.TransformPoint(localPositionOffset), target.Rotation() * localRotationOffset});
}

} // namespace Roviraz
