#pragma once

#include "engine/core/singleton.hpp"

namespace Roviraz {

/// The part of the terminal behind screening, as boxes in world space.
class SecureZoneManager final : public Component, public Singleton<SecureZoneManager> {
public:
    std::optional<Bounds> secureZoneCollider;
    /// They belong to the zone, but nobody picks them as a place to stroll to.
    std::vector<Bounds> subtractBoxColliders;

    bool IsPointInSecureZone(Vec3 point) const { return secureZoneCollider && secureZoneCollider->Contains(point); }
    bool IsPointInSubtractZone(Vec3 point) const;
    Vec3 RandomPointInBounds() const;

    void OnCreate() override { ClaimInstanceOrDestroy(); }
};

} // namespace Roviraz
