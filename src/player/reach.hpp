#pragma once

#include "engine/core/math.hpp"

namespace Roviraz {

class Connection;

/// The host's check on a client's claim to have touched something at `point`: whether the sender's player, as the host
/// sees it, is within `reach` metres, give or take what it can have run while the claim was on its way. `lunge` is the
/// length of any dash that it may have made in that time.
bool IsWithinReach(const Connection& sender, Vec3 point, float reach, float lunge = 0);

} // namespace Roviraz
