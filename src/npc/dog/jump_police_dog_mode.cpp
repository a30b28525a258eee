#include "npc/dog/jump_police_dog_mode.hpp"

#include "engine/core/time.hpp"
#include "npc/dog/police_dog_ai.hpp"

namespace Roviraz {

void JumpPoliceDogMode::ServerJump() {
    if (RequireServer() && !isJumping) RpcJump();
}

void JumpPoliceDogMode::OnCreate() {
    ai = Object().GetInParent<PoliceDogAi>();
}

void JumpPoliceDogMode::StartJump() {
    Start(CoJump());
}

Routine JumpPoliceDogMode::CoJump() {
    isJumping = true;
    float height = 0, speed = TakeOffSpeed;
    const auto place = [this](float y) {
        if (ai && ai->agent && ai->yOffsetTransform) ai->yOffsetTransform->SetLocalPosition({0, y, 0});
    };
    while (height >= 0) {
        // The speed of the frame before moves it, as the dog's own leap always has.
        height += speed * Time::Delta();
        speed += Gravity * Time::Delta();
        place(height);
        co_await NextFrame();
    }
    place(0);
    isJumping = false;
}

} // namespace Roviraz
