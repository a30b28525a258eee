/*
 * Finds random points by rejection: it draws inside the zone's box and draws again while a
 * subtract box contains the point.
 */
#include "npc/secure_zone_manager.hpp"

#include "engine/core/random.hpp"

namespace Roviraz {

bool SecureZoneManager::IsPointInSubtractZone(Vec3 point) const {
    return std::ranges::any_of(subtractBoxColliders, [&](const Bounds& box) { return box.Contains(point); });
}

Vec3 SecureZoneManager::RandomPointInBounds() const {
    if (!secureZoneCollider) {
        Log::Warning("SecureZoneCollider is not assigned.");
        return {};
    }
    constexpr int MostDraws = 100;
    // This loop tests 99 draws; the hundredth, below, is returned untested and may lie in a
    // subtract box.
    for (int draw = 1; draw < MostDraws; ++draw)
        if (const Vec3 point = Random::Inside(*secureZoneCollider); !IsPointInSubtractZone(point)) return point;
    Log::Warning("RandomPointInBounds exceeded max attempts. Returning last generated point.");
    return Random::Inside(*secureZoneCollider);
}

} // namespace Roviraz
