#pragma once

#include "engine/core/component.hpp"

namespace Roviraz {

class Animator;

/// Switches one body between its seated pose and the rest.
class SitAnimator final : public Component {
public:
    Ref<Animator> anim;
    /// The body's model, which is turned to face the way that the seat does.
    Ref<SceneObject> modelTransform;
    bool isSitting = false;

    void Sit(bool sitting);
};

} // namespace Roviraz
