/*
 * Looks for colliders around the player's capsule each frame and queues a velocity away from each
 * on the parent's controller, stronger the closer they are, up to a cap. OnCreate disables the
 * component when a reference is missing, which is why OnUpdate uses them unchecked.
 */
#include "player/tov_player_repulsion.hpp"

#include "engine/physics/physics.hpp"
#include "player/tov_player_controller.hpp"

namespace Roviraz {

void TovPlayerRepulsion::OnCreate() {
    if (Object().Parent()) parentPlayerController = Object().Parent()->Get<TovPlayerController>();
    const char* fault = !capsuleCollider                    ? "capsuleCollider is not assigned"
                        : !bottomTransform || !topTransform ? "bottomTransform or topTransform is not assigned"
                        : !parentPlayerController           ? "Parent does not have TovPlayerController"
                                                            : nullptr;
    if (!fault) return;
    Log::Error("[TovPlayerRepulsion] {} on {}!", fault, Object().name);
    SetEnabled(false);
}

void TovPlayerRepulsion::OnUpdate() {
    TovPlayerController* controller = parentPlayerController;
    // The controller runs on this peer's own player alone, and wakes this when it is enabled.
    if (!controller->IsEnabled()) return SetResting(true);
    if (!controller->blocker.CanSimulate()) return;

    const Vec3 center = capsuleCollider->WorldBounds().Center();
    Physics::Current().OverlapCapsule(bottomTransform->Position(), topTransform->Position(), detectionRadius, colliders,
                                      playerLayerMask);
    for (const Collider* other : colliders) {
        // The query can return the player's own colliders, which must not repel it.
        if (&other->Object() == &controller->Object()) continue;
        const Vec3 away = center - other->WorldBounds().Center();
        // Two who were put on the very same spot need some way to part.
        const Vec3 direction =
            Length(Flat(away)) > 0.002f ? Normalized(away) : Normalized(Flat(Random::OnUnitSphere()));
        // The floor keeps the multiplier from dividing by zero. With the defaults, 0.5 m gives 1 /
        // 0.25 = 4, so 0.4 m/s; from 0.25 m inward the cap of 16 holds it at 1.6 m/s.
        const float distance = std::max(Length(away), minDistance);
        controller->EnqueueAdditionalVelocity(direction * coefficient * CalculateRepulsionMultiplier(distance));
    }
}

} // namespace Roviraz
