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
    /// Metres from the dog's paws to the tips of its ears, which a ceiling stops, such as its kennel's roof.
    static constexpr float EarHeight = 1.05f;

    Broadcast<> RpcJump{this, "RpcJump", &JumpPoliceDogMode::StartJump};

    /// Each peer's own: the host's is what its brain reads.
    bool IsJumping() const { return isJumping; }
    /// Does nothing in the middle of a jump.
    void ServerJump();

private:
    void OnCreate() override;

    void StartJump();
    Routine CoJump();
    /// How far the dog may rise before its ears meet what is over it.
    float Headroom() const;

    Ref<PoliceDogAi> ai;
    bool isJumping = false;
};

} // namespace Roviraz
