/*
 * Draws random places for travellers to head for: points in a level disc around a target's object,
 * or an entry from a configured list, which yields nothing when the list is empty.
 */
#include "npc/npc_targets.hpp"

#include "engine/core/random.hpp"

namespace Roviraz {

namespace {

/// Uniform over the disc, from exactly two draws, so that a seed gives the same point everywhere.
Vec3 PointInDisc(Vec3 centre, float radius) {
    const float u1 = Random::Value();
    const float u2 = Random::Value();
    // The root evens out the density: a quarter of the disc's area lies within half its radius,
    // and u1 = 0.25 gives exactly 0.5 * radius.
    const float distance = radius * std::sqrt(u1);
    const float angle = Tau * u2;
    return {centre.x + distance * std::cos(angle), centre.y, centre.z + distance * std::sin(angle)};
}

} // namespace

Vec3 NpcEnterTarget::GetPointInEnterTarget() const {
    return PointInDisc(Object().Position(), radius);
}

Vec3 NpcExitTarget::GetPointInExitTarget() const {
    return PointInDisc(Object().Position(), radius);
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
