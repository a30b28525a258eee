/*
 * Moves the dog's model along a gravity arc, stepped frame by frame on each peer after one
 * broadcast from the host. The host's jumping flag turns away further requests until the arc ends.
 */
#include "npc/dog/jump_police_dog_mode.hpp"

#include "engine/core/time.hpp"
#include "engine/physics/physics.hpp"
#include "helpers/layers.hpp"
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

float JumpPoliceDogMode::Headroom() const {
    constexpr float Above = 0.3f, Reach = 3;
    // The ray starts 0.3 m up, so that is added back: a ceiling 2 m over the paws is hit at 1.7 m
    // and leaves 0.3 + 1.7 - 1.05 = 0.95 m.
    const auto ceiling =
        Physics::Current().Raycast(Object().Position() + Vec3(0, Above, 0), Axis::Up, Reach, Layers::BlocksView);
    return ceiling ? std::max(0.f, Above + ceiling->distance - EarHeight) : Reach;
}

Routine JumpPoliceDogMode::CoJump() {
    isJumping = true;
    const float headroom = Headroom();
    float height = 0, speed = TakeOffSpeed;
    const auto place = [this](float y) {
        if (ai && ai->agent && ai->yOffsetTransform) ai->yOffsetTransform->SetLocalPosition({0, y, 0});
    };
    while (height >= 0) {
        // The speed of the frame before moves it, as the dog's own leap always has.
        height += speed * Time::Delta();
        speed += Gravity * Time::Delta();
        if (height > headroom) {
            height = headroom;
            // Without upward speed the dog starts falling at once.
            speed = std::min(speed, 0.f);
        }
        place(height);
        co_await NextFrame();
    }
    place(0);
    isJumping = false;
}

} // namespace Roviraz
