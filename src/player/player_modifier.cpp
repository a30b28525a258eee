/*
 * Applies two timed effects to a player, each held by a task that a new call stops and replaces.
 * The speed is queued again every frame until its time is up, while drunkenness is a flag on the
 * ragdoll manager, cleared by a timer.
 */
#include "player/player_modifier.hpp"

#include "player/player_ragdoll_manager.hpp"
#include "player/tov_player_controller.hpp"

namespace Roviraz {

void PlayerModifier::MultiplySpeed(float speed, float timeWithEffect) {
    speedRoutine.Stop();
    speedRoutine = Start(CoMultiplySpeed(speed, Time::Now() + timeWithEffect));
}

Routine PlayerModifier::CoMultiplySpeed(float speed, double until) {
    // Waiting first keeps a replaced effect and its successor out of the same move.
    for (co_await EndOfFrame(); Time::Now() < until && controller; co_await EndOfFrame())
        controller->EnqueueAdditionalSpeed(speed);
}

void PlayerModifier::ServerSetDrunk(float seconds) {
    // An older timer left running would end the new drunkenness early.
    soberUp.Stop();
    SetDrunk(true);
    soberUp = After(Clamp(seconds, 0, maxDrunkSeconds), [this] { SetDrunk(false); });
}

void PlayerModifier::SetDrunk(bool drunk) {
    if (auto* body = Object().Get<PlayerRagdollManager>()) body->isDrunk = drunk;
}

} // namespace Roviraz
