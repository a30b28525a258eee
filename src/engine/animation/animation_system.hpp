#pragma once

#include <vector>

#include "engine/core/ref.hpp"

namespace Roviraz {

class AnimationRig;
class Animator;
class World;

/// The service that advances the enabled animators, and then lets the enabled rigs that bend at all bend what they
/// posed.
class AnimationSystem {
public:
    explicit AnimationSystem(World& world);

private:
    friend AnimationRig;
    friend Animator;

    struct BendingRig {
        uint64_t enabledAt;
        Ref<AnimationRig> rig;
    };

    void Animate();
    /// An animator joins the end of the list, and leaves a gap while the list is walked.
    void Add(Animator& animator);
    void Remove(const Animator& animator);
    /// Numbers a rig that is being enabled, so that those that bend run in the order in which they were enabled.
    uint64_t NumberRig() { return ++rigsEnabled; }
    void SetBending(AnimationRig& rig, uint64_t enabledAt, bool bends);

    uint32_t frames = 0;
    /// The enabled animators, in the order in which they were enabled; each leaves before it goes.
    std::vector<Animator*> animators;
    bool isWalking = false;
    bool hasGaps = false;
    uint64_t rigsEnabled = 0;
    /// The enabled rigs of a weight above 0, in the order in which they were enabled; most rigs rest at 0.
    std::vector<BendingRig> bending;
};

} // namespace Roviraz
