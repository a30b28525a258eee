#include "player/body/view_grip.hpp"

#include "player/tov_player_controller.hpp"

namespace Roviraz {

bool ViewGrip::IsInView() const {
    return controller->IsEnabled() && !controller->IsBodyVisible();
}

void ViewGrip::OnLateUpdate() {
    if (!IsInView()) return Object().SetPose(hand->WorldPose());
    const SceneObject& eye = *controller->cameraTransform;
    const Quat view = controller->blocker.CanPivot() ? eye.Rotation() : controller->polarTransform->Rotation();
    const Vec3 reach = armPivot->InverseTransformPoint(armTarget->Position()) + viewOffset;
    Object().SetPose({eye.Position() + view * reach * controller->Object().Scale().y,
                      view * Inverse(armPivot->Rotation()) * armTarget->Rotation()});
}

} // namespace Roviraz
