/*
 * Hides those covered objects that are showing when it is enabled, and brings back just those when
 * it is disabled.
 */
#include "ui/covers_while_shown.hpp"

#include "helpers/activation.hpp"

namespace Roviraz {

void CoversWhileShown::OnEnable() {
    for (SceneObject* object : covered) {
        if (!IsShown(object)) continue;
        putAway.emplace_back(*object);
        object->SetActive(false);
    }
}

void CoversWhileShown::OnDisable() {
    SetAllActive(std::exchange(putAway, {}), true);
}

} // namespace Roviraz
