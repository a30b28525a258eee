#pragma once

#include "helpers/tov_timer.hpp"

namespace Roviraz {

/// A push of `vector` × `force` metres a second that fades out over `duration` seconds from the moment it is made.
struct TovPlayerKnockbackEnvelope {
    Vec3 vector;
    float force = 0;
    float duration = 0;
    /// Below 1 the push drops off early; above 1 it holds on.
    float power = 0.5f;
    TovTimer timer = TovTimer::SetForTime(duration);

    bool IsComplete() const { return !timer.IsRunning(); }
    float GetForceMultiplier(float t) const { return 1 - std::pow(t, power); }
    Vec3 GetVelocity() const { return IsComplete() ? Vec3() : vector * force * GetForceMultiplier(timer.Progress()); }
};

} // namespace Roviraz
