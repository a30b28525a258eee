/*
 * Holds a flash at its level for a time, then fades it steadily to zero.
 */
#include "ui/fx/flash_volume_manager.hpp"

#include "engine/render/screen_effect.hpp"

namespace Roviraz {

void FlashVolumeManager::SetFlashLevel(float level, float holdTime) {
    flashHoldTimer = holdTime;
    if (level >= flashLevel) flashLevel = Clamp01(level);
}

void FlashVolumeManager::OnLateUpdate() {
    // At the default rate a full flash takes four seconds to fade after the hold.
    if (flashHoldTimer > 0)
        flashHoldTimer -= Time::Delta();
    else
        flashLevel = MoveTowards(flashLevel, 0, flashFadeRate * Time::Delta());
    if (ScreenEffect* flashVolume = Object().Get<ScreenEffect>()) flashVolume->weight = flashLevel;
}

} // namespace Roviraz
