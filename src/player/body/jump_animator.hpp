#pragma once

#include <optional>

#include "engine/core/component.hpp"

namespace Roviraz {

class Animator;

/// Plays a model's jumps, off one foot and then the other, and its landings; and ends a jump whose landing never came.
class JumpAnimator final : public Component {
public:
    Ref<Animator> anim;
    /// The tag of both jump states, and the name of the landing.
    std::string jumpStateName = "Jump";
    std::string landStateName = "Land";
    bool restartJumpIfAlreadyJumping = true;
    float maxJumpStateDuration = 2;

    void PlayJumpAnimation();
    void GroundAnimation();
    /// "Jump2", "Jump1", "Jump2"...
    std::string GetJumpString();

private:
    void OnUpdate() override;
    bool CanAnimate() const;

    int currentJumpInt = 1;
    /// While in a jump state.
    std::optional<double> jumpStateEnteredTime;
};

} // namespace Roviraz
