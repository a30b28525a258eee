#pragma once

#include "replication/replicated.hpp"

namespace Roviraz {

class PoliceDogAi;

/// Makes the dog's model leap two metres up along a parabola on every peer, leaving its body on the ground.
class JumpPoliceDogMode final : public NetComponent {
public:
    /// Metres a second, which with gravity make a two-metre leap.
    static constexpr float TakeOffSpeed = 6.264184f;
    static constexpr float Gravity = -9.81f;

    Broadcast<> RpcJump{this, &JumpPoliceDogMode::StartJump};

    /// Each peer's own: the host's is what its brain reads.
    bool IsJumping() const { return isJumping; }
    /// Does nothing in the middle of a jump.
    void ServerJump();

private:
    void OnCreate() override;

    void StartJump();
    Routine CoJump();

    Ref<PoliceDogAi> ai;
    bool isJumping = false;
};

} // namespace Roviraz
