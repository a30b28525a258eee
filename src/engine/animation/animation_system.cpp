#include "engine/animation/animation_system.hpp"

#include "engine/animation/animation_rig.hpp"
#include "engine/animation/animator.hpp"
#include "engine/core/world.hpp"

namespace Roviraz {

AnimationSystem::AnimationSystem(World& world) {
    world.Phase(FramePhase::Animate).Subscribe([this] {
        const float seconds = Time::Delta();
        for (Animator* animator : animators) animator->Advance(seconds);
        for (const AnimationRig* rig : rigs) rig->Solve();
    });
}

} // namespace Roviraz
