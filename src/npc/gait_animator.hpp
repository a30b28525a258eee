#pragma once

#include "engine/core/component.hpp"

namespace Roviraz {

class Animator;

/// Tells a body's animator how fast the body is seen to move, as its "Speed". Travellers and players both walk by this
/// alone, on every peer, so nobody's gait gives them away.
class GaitAnimator final : public Component {
public:
    explicit GaitAnimator(Animator& anim);

    Ref<Animator> anim;
    float smoothSeconds = 0.08f;
    /// Anything faster, in metres a second, was a teleport.
    float fastestSpeed = 80;

    void OnEnable() override;
    void OnLateUpdate() override;

private:
    Vec3 lastPosition;
    Vec3 velocity;
};

} // namespace Roviraz
