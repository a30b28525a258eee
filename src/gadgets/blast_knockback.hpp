#pragma once

#include "engine/core/math.hpp"

namespace Roviraz {

class TovPlayer;

/// Pushes a player up and away from a blast, from the host, for three quarters of a second. A player right over the
/// blast goes straight up, or with `forwardWhenAbove` forward and up.
void ServerBlastKnockback(const TovPlayer& player, Vec3 blast, float force, bool forwardWhenAbove = false);

} // namespace Roviraz
