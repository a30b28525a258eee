#include "ui/fx/damage_flash_volume_manager.hpp"

#include "engine/render/screen_effect.hpp"
#include "player/player_ragdoll_manager.hpp"

namespace Roviraz {

void DamageFlashVolumeManager::OnUpdate() {
    const PlayerRagdollManager* body = PlayerRagdollManager::LocalPlayerInstance();
    const bool isDown = body && body->IsRagdollActive();
    // Fading comes first, so that the flash shows for at least one frame however long that frame is.
    currentT = MoveTowards(currentT, 0, Time::Delta() / flashDuration);
    if (!std::exchange(wasRagdollActive, isDown) && isDown) currentT = 1;
    if (ScreenEffect* volume = Object().Get<ScreenEffect>()) volume->weight = currentT;
}

} // namespace Roviraz
