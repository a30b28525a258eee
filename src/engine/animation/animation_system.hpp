#pragma once

#include "engine/core/ref_list.hpp"

namespace Roviraz {

class AnimationRig;
class Animator;
class World;

/// The service that advances the enabled animators, and then lets the enabled rigs bend what they posed.
class AnimationSystem {
public:
    explicit AnimationSystem(World& world);

    RefList<Animator> animators;
    RefList<AnimationRig> rigs;

private:
    void Animate();

    uint32_t frames = 0;
};

} // namespace Roviraz
