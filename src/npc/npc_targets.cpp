#include "npc/npc_targets.hpp"

#include "engine/core/random.hpp"

namespace Roviraz {

Vec3 NpcEnterTarget::GetPointInEnterTarget() const {
    return Object().Position() + RandomPlanarOffset(radius);
}

Vec3 NpcExitTarget::GetPointInExitTarget() const {
    return Object().Position() + RandomPlanarOffset(radius);
}

std::optional<Vec3> NpcShoppingTargets::GetRandomShoppingTarget() const {
    if (!shoppingTargets.empty()) return Random::Pick(shoppingTargets);
    Log::Warning("[NpcShoppingTargets] No shopping targets configured.");
    return std::nullopt;
}

Vec3 RandomPlanarOffset(float radius) {
    const Vec2 point = radius * Random::InsideUnitCircle();
    return {point.x, 0, point.y};
}

} // namespace Roviraz
