#pragma once

#include "replication/replicated.hpp"

namespace Roviraz {

class Animator;

/// Which of its clips the dog's model plays, chosen by the host.
class PoliceDogAnim final : public NetComponent {
public:
    enum class AnimState { Breathing, WigglingTail, Walking01, Walking02, Running, Eating, Angry, Sitting };

    Ref<Animator> animator;

    Synced<int> animationId{this, -1, &PoliceDogAnim::DeltaAnimationId};

    void ServerSetState(AnimState state);

private:
    void DeltaAnimationId(int before, int now);
};

} // namespace Roviraz
