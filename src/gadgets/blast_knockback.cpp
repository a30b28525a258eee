/*
 * Turns the level offset from blast to player into a push 45 degrees upward, as outward and up
 * weigh the same.
 */
#include "gadgets/blast_knockback.hpp"

#include "player/tov_player.hpp"

namespace Roviraz {

void ServerBlastKnockback(const TovPlayer& player, Vec3 blast, float force, bool forwardWhenAbove) {
    constexpr float KnockbackSeconds = 0.75f;
    constexpr float RightOver = 0.0001f;
    const Vec3 away = Flat(player.Object().Position() - blast);
    // RightOver is a squared length, so it means within one centimetre.
    const Vec3 outward = forwardWhenAbove && SqrLength(away) <= RightOver ? Axis::Forward : Normalized(away);
    player.TargetKnockback(Normalized(outward + Axis::Up), force, KnockbackSeconds, true);
}

} // namespace Roviraz
