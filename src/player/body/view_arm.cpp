/*
 * Mirrors the running mesh renderers of the real upper arm onto child parts after each update.
 * Parts are created on demand and then reused, and those not needed in a frame are disabled.
 */
#include "player/body/view_arm.hpp"

#include "engine/animation/animation_rig.hpp"
#include "engine/render/mesh_renderer.hpp"
#include "player/body/view_grip.hpp"
#include "player/tov_player_controller.hpp"

namespace Roviraz {

void ViewArm::OnLateUpdate() {
    size_t shown = 0;
    if (grip->IsInView() && rig->Weight() > ViewGrip::ArmSeenAbove)
        for (const MeshRenderer* original : upperArm->GetAllInChildren<MeshRenderer>())
            if (original->IsRunning()) Show(*original, shown++);
    // Carries on from the count above, so out of view, where it is still 0, every part goes dark.
    for (; shown < copies.size(); ++shown) copies[shown]->SetEnabled(false);
    // Only this peer's own player looks through its grip, and its controller wakes this when it is enabled.
    if (!grip->controller->IsEnabled()) SetResting(true);
}

void ViewArm::Show(const MeshRenderer& original, size_t index) {
    if (index == copies.size()) copies.emplace_back(Object().AddChild("Part").Add<MeshRenderer>());
    MeshRenderer& copy = *copies[index];
    if (copy.GetMesh() != original.GetMesh()) copy.SetMesh(original.GetMesh());
    copy.materials = original.materials;
    copy.shadowMode = ShadowMode::Off;
    copy.SetEnabled(true);
    // The origin here is the elbow, so meshes outside the forearm are moved back to where the
    // upper arm begins.
    copy.Object().SetLocalPosition(original.Object().IsUnder(*forearm) ? Vec3(0) : -forearm->LocalPosition());
    copy.Object().SetLocalScale(original.Object().Scale() / upperArm->Scale());
}

} // namespace Roviraz
