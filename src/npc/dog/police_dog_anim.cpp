/*
 * Stores the clip's number in a synced value written by the host and hands changes to a running
 * animator.
 */
#include "npc/dog/police_dog_anim.hpp"

#include "engine/animation/animator.hpp"

namespace Roviraz {

void PoliceDogAnim::ServerSetState(AnimState state) {
    if (RequireServer()) animationId = static_cast<int>(state);
}

void PoliceDogAnim::DeltaAnimationId(int, int now) {
    if (animator && animator->IsRunning()) animator->SetInteger("AnimationID", now);
}

} // namespace Roviraz
