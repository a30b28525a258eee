#include "player/tov_player_rb_pusher.hpp"

#include "contraband/screening/conveyor_mover.hpp"
#include "player/reach.hpp"
#include "player/tov_player_controller.hpp"

namespace Roviraz {
namespace {

/// Metres from a player's feet to the farthest point of its capsule, and from a prop's origin to its farthest corner.
constexpr float TouchingReach = 2.2f;
constexpr float LargestProp = 2;

/// Nothing is pushed into the floor.
Vec3 NeverDownward(Vec3 direction) {
    direction = Normalized(direction);
    return {direction.x, std::max(direction.y, 0.f), direction.z};
}

} // namespace

void TovPlayerRbPusher::OnCreate() {
    playerController = Object().Get<TovPlayerController>();
    if (playerController)
        playerController->OnControllerColliderHitOccurred.Subscribe(this, &TovPlayerRbPusher::OnControllerColliderHit);
}

void TovPlayerRbPusher::OnLateUpdate() {
    // Only a belt that the controller runs into gives it something to do.
    if (conveyorContacts.empty()) return SetResting(true);
    const auto grip = [&](const ConveyorContact& contact) {
        const auto since = static_cast<float>(Time::Now() - contact.lastTouchTime);
        return since > 0 ? 1 - since / conveyorReleaseLerpDuration : 1;
    };
    std::erase_if(conveyorContacts, [&](const ConveyorContact& contact) { return grip(contact) <= 0; });
    for (const ConveyorContact& contact : conveyorContacts)
        playerController->EnqueueAdditionalVelocity(contact.velocity * grip(contact));
}

void TovPlayerRbPusher::OnControllerColliderHit(const ControllerHit& hit) {
    if (const Ref belt = hit.collider->Object().Get<ConveyorMover>()) {
        std::erase_if(conveyorContacts, [&](const ConveyorContact& contact) { return contact.belt == belt; });
        SetResting(false);
        return conveyorContacts.push_back({belt, belt->PushVelocity(), Time::Now()});
    }

    TovPlayerPushable* pushable = TovPlayerPushable::Around(hit.collider->Object());
    const Vec3 direction = NeverDownward(hit.moveDirection);
    if (!pushable || direction == Vec3()) return;

    // Once for each physics step, or a faster machine would push harder.
    if (std::exchange(pushedAt, Time::PhysicsNow()) != Time::PhysicsNow()) pushed.clear();
    if (std::ranges::find(pushed, pushable, &Ref<TovPlayerPushable>::Get) != pushed.end()) return;
    pushed.emplace_back(pushable);
    // Not the speed that the player really has, which is none while it leans on a prop at rest.
    const Vec3 velocity = playerController->IntendedVelocity() + Axis::Up * playerController->CurrentVelocity().y;
    CmdPush(pushable, direction, velocity, hit.point);
}

void TovPlayerRbPusher::ServerPush(Connection& sender, NetRef<TovPlayerPushable> pushable, Vec3 pushDirection,
                                   Vec3 playerVelocity, Vec3 hitPoint) {
    if (!pushable || !playerController || !IsWithinReach(sender, hitPoint, TouchingReach)) return;
    const Vec3 propAt = pushable->Object().Position();
    if (!IsWithinReach(sender, propAt, TouchingReach + LargestProp)) return;

    const TovPlayerConfig& config = playerController->Config();
    const float fastest = playerController->NominalMaxHorizontalSpeed() * config.additionalSpeedMultiplierRange.max;
    Vec3 velocity = ClampLength(Flat(playerVelocity), fastest);
    velocity.y = Clamp(playerVelocity.y, -config.terminalVelocity, config.terminalVelocity);
    // The sender saw the prop a moment ago; a point left far behind it would be a long lever.
    pushable->ServerPush(*this, NeverDownward(pushDirection), velocity, MoveTowards(propAt, hitPoint, LargestProp / 2));
}

} // namespace Roviraz
