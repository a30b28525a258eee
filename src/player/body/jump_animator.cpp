/*
 * Cross-fades the animator into one of two alternating jump states, and fires its Land trigger on
 * touchdown. A check on each update times the jump state and fires the same trigger once the time
 * limit has passed.
 */
#include "player/body/jump_animator.hpp"

#include "engine/animation/animator.hpp"
#include "engine/core/time.hpp"

namespace Roviraz {

void JumpAnimator::PlayJumpAnimation() {
    if (!CanAnimate()) return;
    const std::string name = GetJumpString();
    if (restartJumpIfAlreadyJumping && anim->IsInState(jumpStateName)) {
        DebugLog("Jump retrigger: CrossFading to {} from start.", name);
    } else {
        DebugLog("Jump triggered: CrossFading to {}.", name);
    }
    // A Land trigger still pending from earlier could end the new jump as it begins.
    anim->ResetTrigger("Land");
    anim->CrossFade(name, 0.1f);
    jumpStateEnteredTime = Time::Now();
}

void JumpAnimator::GroundAnimation() {
    if (!CanAnimate()) return;
    if (anim->IsInState(landStateName)) return DebugLog("Already in Land state, skipping trigger.");
    anim->SetTrigger("Land");
    DebugLog("Land triggered.");
}

std::string JumpAnimator::GetJumpString() {
    // Swaps 1 and 2, since 3 - 1 = 2 and 3 - 2 = 1. Each call advances it, so call once a jump.
    currentJumpInt = 3 - currentJumpInt;
    return "Jump" + std::to_string(currentJumpInt);
}

void JumpAnimator::OnUpdate() {
    if (!anim || !anim->IsInState(jumpStateName)) return jumpStateEnteredTime.reset();
    // Times a jump state that was entered by some other way than PlayJumpAnimation.
    if (!jumpStateEnteredTime) jumpStateEnteredTime = Time::Now();
    if (Time::Now() - *jumpStateEnteredTime <= maxJumpStateDuration) return;
    DebugLog("Jump state exceeded max duration - forcing exit.");
    anim->SetTrigger("Land");
    DebugLog("Forced exit from jump state.");
}

bool JumpAnimator::CanAnimate() const {
    if (!anim) DebugLog("Animator missing.");
    return anim && anim->IsRunning();
}

} // namespace Roviraz
