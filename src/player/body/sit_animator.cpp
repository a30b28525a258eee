/*
 * Records whether the body sits, and tells its animator if there is one.
 */
#include "player/body/sit_animator.hpp"

#include "engine/animation/animator.hpp"

namespace Roviraz {

void SitAnimator::Sit(bool sitting) {
    isSitting = sitting;
    if (anim) anim->SetBool("isSitting", sitting);
}

} // namespace Roviraz
