/*
 * Compares a claimed touch with the sender's distance, allowing for lag.
 */
#include "player/reach.hpp"

#include "player/movement_speed_constants.hpp"
#include "replication/connection.hpp"

namespace Roviraz {
namespace {

constexpr float Margin = 3;
/// A sprinting jump on a speed boost.
constexpr float FastestRunner =
    2 * (MovementSpeedConstants::SPRINT_SPEED + MovementSpeedConstants::AIRBORNE_SPEED_BOOST);

} // namespace

// A sender without a player is refused. A reach of 2 with no lunge or lag allows 2 + 3 = 5 metres.
bool IsWithinReach(const Connection& sender, Vec3 point, float reach, float lunge) {
    const SceneObject* player = sender.Player();
    return player &&
           Distance(player->Position(), point) <= reach + Margin + lunge + FastestRunner * sender.LagSeconds();
}

} // namespace Roviraz
