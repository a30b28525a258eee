/*
 * Passes the enabled state of an optional screen effect through; without one it reads as inactive
 * and switching does nothing.
 */
#include "gadgets/fpv_volume_manager.hpp"

#include "engine/render/screen_effect.hpp"

namespace Roviraz {

bool FpvVolumeManager::IsVolumeActive() const {
    return volume && volume->IsEnabled();
}

void FpvVolumeManager::SetIsVolumeActive(bool active) {
    if (volume) volume->SetEnabled(active);
}

} // namespace Roviraz
