/*
 * Spawns a passing effect, plays a sound or destroys its own object.
 */
#include "ui/fx/anim_helper.hpp"

#include "engine/audio/audio_source.hpp"
#include "engine/core/world.hpp"

namespace Roviraz {

void AnimHelper::SpawnSmoke() {
    constexpr double SmokeSeconds = 5;
    // Only the position is handed on, not this object's rotation.
    if (spawnable) GetWorld().Instantiate(*spawnable, Pose{Object().Position()}).DestroyAfter(SmokeSeconds);
}

void AnimHelper::PlayClip1() {
    if (source) source->PlayOneShot(clipSound);
}

void AnimHelper::DestroyObject() {
    Object().Destroy();
}

} // namespace Roviraz
