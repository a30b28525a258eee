#pragma once

#include "engine/core/component.hpp"
#include "engine/core/event.hpp"
#include "engine/physics/layer_mask.hpp"

namespace Roviraz {

/// How a camera on a boom keeps out of walls: it is pulled in at once, and eases back out.
struct CameraBoom {
    LayerMask sphereCastLayerMask;
    float sphereCastRadius = 0.5f;
    /// Seconds.
    float sphereCastEaseOut = 0.25f;

    /// This frame's length for a boom that is `length` long now. It stops `standOff` short of what it hits.
    float Fit(Vec3 origin, Vec3 direction, float length, float maxLength, float standOff) const;
};

/// Keeps its object at the offset from its parent that it was built with, or nearer when a wall is in between.
class SphereCastCamera final : public Component, public CameraBoom {
public:
    static constexpr int ExecutionOrder = 3000;

    /// Metres from the pivot, nearer than which the camera is as good as at the pivot, inside whoever is there.
    float pulledInWithin = 0;
    /// Keeps out of walls only while something rides it (a camera put under it): a mount that carries nothing moves
    /// nothing that is seen. Taken up again, it is fitted at once, as if it had been kept fitted all along.
    bool fitsOnlyWhileRidden = false;
    Event<> onPulledInChanged;

    bool IsPulledIn() const { return isPulledIn; }

private:
    void OnCreate() override;
    void OnLateUpdate() override;

    Vec3 maxLocalPosition;
    float currentDistance = 0;
    bool isPulledIn = false;
    bool wasIdle = false;
};

} // namespace Roviraz
