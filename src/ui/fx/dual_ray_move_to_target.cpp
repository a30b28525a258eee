/*
 * Casts one ray ahead and one behind each frame, and moves at a steady speed to the close place if
 * either hits, or back to the start if neither does.
 */
#include "ui/fx/dual_ray_move_to_target.hpp"

#include "engine/core/world.hpp"
#include "engine/physics/physics.hpp"

namespace Roviraz {

void DualRayMoveToTarget::OnStart() {
    // Both places begin equal, so without `closeCamPos` the target is the start either way.
    startLocalPosition = closeLocalPosition = Object().LocalPosition();
    if (!closeCamPos) return Log::Error("closeCamPos not assigned");
    closeLocalPosition = closeCamPos->LocalPosition();
}

void DualRayMoveToTarget::OnUpdate() {
    const auto isBlocked = [this](Vec3 direction) {
        return Physics::Current().Raycast(Object().Position(), direction, rayDistance, hitLayers).has_value();
    };
    const Vec3 forward = Object().Forward();
    const Vec3 target = isBlocked(forward) || isBlocked(-forward) ? closeLocalPosition : startLocalPosition;
    Object().SetLocalPosition(MoveTowards(Object().LocalPosition(), target, moveSpeed * Time::Delta()));
}

} // namespace Roviraz
