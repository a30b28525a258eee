/*
 * Swaps the cap's material and its local x between two states, keeping y and z.
 */
#include "match/lockdown_button_visual.hpp"

#include "engine/core/scene_object.hpp"

namespace Roviraz {

void LockdownButtonVisual::SetState(bool isUnpressed) {
    // Shown starts empty and equals neither state, so the first call takes effect; repeats return
    // early.
    if (std::exchange(shown, isUnpressed) == isUnpressed) return;
    buttonRenderer->materials.front() = isUnpressed ? onMaterial : offMaterial;
    SceneObject& cap = buttonRenderer->Object();
    cap.SetLocalPosition({isUnpressed ? unpressedY : pressedY, cap.LocalPosition().y, cap.LocalPosition().z});
}

} // namespace Roviraz
