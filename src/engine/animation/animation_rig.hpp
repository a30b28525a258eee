#pragma once

#include <vector>

#include "engine/core/component.hpp"

namespace Roviraz {

class Animator;

/// Bends limbs so that their ends reach for targets, over whatever the animator did with them. Rigs run in the order in
/// which they were enabled. A rig at a weight of 0 costs the animation nothing.
class AnimationRig final : public Component {
public:
    /// An arm or a leg: three objects, each a child of the one before. The tip takes the target's rotation too.
    struct Limb {
        Ref<SceneObject> upper, lower, tip;
        Ref<SceneObject> target;
        /// Where the elbow points, in the space of the upper bone's parent.
        Vec3 elbowDirection = Axis::Back;
    };

    std::vector<Limb> limbs;

    /// From 0, the animated pose, to 1, on the targets.
    float Weight() const { return weight; }
    void SetWeight(float value);

    void Solve() const;

    void OnEnable() override;
    void OnDisable() override;

private:
    bool Bends() const { return !(weight <= 0); }

    Ref<Animator> animator;
    float weight = 0;
    /// When it was last enabled, which places it among the rigs that bend.
    uint64_t enabledAt = 0;
};

} // namespace Roviraz
