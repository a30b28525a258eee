#include "voice/commands/player_voice_control_manager.hpp"

#include "player/player_ragdoll_manager.hpp"

namespace Roviraz {

void PlayerVoiceControlManager::OnCreate() {
    if (!ragdollManager) ragdollManager = Object().GetInParent<PlayerRagdollManager>();
}

} // namespace Roviraz
