#include "player/body/view_grip.hpp"

#include "engine/physics/physics.hpp"
#include "player/interaction/interactor.hpp"
#include "player/tov_player_controller.hpp"

namespace Roviraz {

bool ViewGrip::IsInView() const {
    return controller->IsEnabled() && !controller->IsBodyVisible();
}

void ViewGrip::OnLateUpdate() {
    if (!IsInView()) {
        if (holder && holder->currentHeldItem.Synced::Get().NetId() == 0) return;
        return Object().SetPose(hand->WorldPose());
    }
    const SceneObject& eye = *controller->cameraTransform;
    const Quat view = controller->blocker.CanPivot() ? eye.Rotation() : controller->polarTransform->Rotation();
    Vec3 reach =
        view * (armPivot->InverseTransformPoint(armTarget->Position()) + viewOffset) * controller->Object().Scale().y;
    constexpr float Clearance = 0.15f;
    if (const auto wall = Physics::Current().SphereCast(eye.Position(), Clearance, reach, Length(reach), wallLayers))
        reach = ClampLength(reach, wall->distance);
    Object().SetPose({eye.Position() + reach, view * Inverse(armPivot->Rotation()) * armTarget->Rotation()});
}

} // namespace Roviraz
