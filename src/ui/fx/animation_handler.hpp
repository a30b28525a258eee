#pragma once

#include "engine/core/component.hpp"

namespace Roviraz {

class Animator;

/// Tells an animator, through its "isWalking" parameter and its speed, how fast this object is being moved.
class AnimationHandler final : public Component {
public:
    Ref<Animator> anim;
    /// In metres a second.
    float walkThreshold = 0.1f;
    float stopThreshold = 0.05f;
    float speedMultiplier = 1;
    /// The least seconds between starting and stopping.
    float stateLockDuration = 0.2f;
    std::string speedScaledStateName = "Walk";

    bool IsWalking() const { return isWalking; }

private:
    void OnStart() override;
    void OnUpdate() override;
    void OnDisable() override;

    Vec3 lastPosition;
    float stateLockTimer = 0;
    bool isWalking = false;
};

} // namespace Roviraz
