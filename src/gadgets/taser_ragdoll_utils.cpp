/*
 * Each jolt reverses the direction of the last and is weaker, with random strength and pauses so
 * that no two runs look alike.
 */
#include "gadgets/taser_ragdoll_utils.hpp"

#include "engine/core/random.hpp"
#include "player/ragdoll_handler.hpp"

namespace Roviraz {

Routine TaserRagdollUtils::CoTaser(Ref<RagdollHandler> handler) {
    Vec3 direction = Random::OnUnitSphere();
    // The height is limited before normalising, which keeps most jolts closer to level.
    direction = Normalized(Vec3(direction.x, Clamp(direction.y, -0.25f, 0.25f), direction.z));
    float magnitude = Random::Range(40, 80);
    // The handler is tested again after each pause, since the body may have gone meanwhile.
    for (int jolts = Random::RangeInt(8, 12); jolts > 0 && handler; --jolts) {
        handler->ServerFishFlopWithVector(magnitude * Random::Range(0.85f, 1.15f), direction);
        direction = -direction;
        magnitude *= Random::Range(0.8f, 0.92f);
        co_await Seconds(Random::Range(0.03f, 0.08f));
    }
}

} // namespace Roviraz
