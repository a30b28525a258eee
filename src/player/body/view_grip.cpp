/*
 * Places the grip on the hand, or, in first person, at an offset from the eye that follows the
 * view and is shortened by walls. It runs after the animation, whose arm target supplies the
 * offset and rotation.
 */
#include "player/body/view_grip.hpp"

#include "engine/animation/animation_rig.hpp"
#include "engine/physics/physics.hpp"
#include "player/interaction/interactor.hpp"
#include "player/tov_player_controller.hpp"

namespace Roviraz {

bool ViewGrip::IsInView() const {
    return controller->IsEnabled() && !controller->IsBodyVisible();
}

void ViewGrip::OnLateUpdate() {
    const bool holdsNothing = holder && holder->currentHeldItem.Synced::Get().NetId() == 0;
    if (!IsInView()) {
        if (holdsNothing) return;
        return Object().SetPose(hand->WorldPose());
    }
    if (holdsNothing && rig && rig->Weight() <= ArmSeenAbove) return;
    const SceneObject& eye = *controller->cameraTransform;
    const Quat view = controller->blocker.CanPivot() ? eye.Rotation() : controller->polarTransform->Rotation();
    Vec3 reach =
        view * (armPivot->InverseTransformPoint(armTarget->Position()) + viewOffset) * controller->Object().Scale().y;
    constexpr float Clearance = 0.15f;
    if (const auto wall = Physics::Current().SphereCast(eye.Position(), Clearance, reach, Length(reach), wallLayers))
        reach = ClampLength(reach, wall->distance);
    // Taking the pivot's rotation out leaves the target's own turn relative to it, which the view
    // then carries; otherwise the pitch would count twice.
    Object().SetPose({eye.Position() + reach, view * Inverse(armPivot->Rotation()) * armTarget->Rotation()});
}

} // namespace Roviraz
