/*
 * Plays steps, jumps and landings through a clip player each, after a shared check has allowed the
 * sound and varied its pitch.
 */
#include "player/body/tov_player_feet_audio.hpp"

#include "player/player_ragdoll_manager.hpp"

namespace Roviraz {

void TovPlayerFeetAudio::WalkSfx() {
    if (Prepare(walkPlayer)) walkPlayer->PlayRandom(walkVolumeRange.Random());
}

void TovPlayerFeetAudio::RunSfx() {
    if (Prepare(runPlayer)) runPlayer->PlayCyclical(runVolumeRange.Random());
}

void TovPlayerFeetAudio::JumpSfx() {
    if (Prepare(jumpPlayer)) jumpPlayer->PlayRandom(jumpVolumeRange.Random());
}

void TovPlayerFeetAudio::LandSfx(float impactSpeed) {
    // With the default range and ceiling, an impact at 15 gives a volume of 0.55.
    if (Prepare(landPlayer))
        landPlayer->PlayRandom(landVolumeRange.Lerp(InverseLerp(0, landSpeedCeiling, impactSpeed)));
}

bool TovPlayerFeetAudio::Prepare(Tovrin::AudioClipPlayer* clipPlayer) const {
    const auto* playerRagdollManager = Object().GetInParent<PlayerRagdollManager>();
    // A body without a ragdoll manager above it never counts as hiding.
    if (!clipPlayer || (playerRagdollManager && playerRagdollManager->isHiding)) return false;
    clipPlayer->audioSource->pitch = pitchRange.Random();
    return true;
}

} // namespace Roviraz
