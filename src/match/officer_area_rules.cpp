/*
 * Sends the local player back to its team spawn while it is an agent: on entering a trigger, with
 * a three second notice, or when a physics step finds it in a zone outside the boarding window.
 * Both paths start from LocalOfficer and stop on null.
 */
#include "match/officer_area_rules.hpp"

#include "engine/physics/collider.hpp"
#include "match/game_manager.hpp"
#include "match/player_mode_manager.hpp"
#include "match/player_teleporter.hpp"
#include "ui/you_cannot_enter_this_area.hpp"

namespace Roviraz {
namespace {

PlayerTeleporter* LocalOfficer() {
    const PlayerModeManager* role = PlayerModeManager::LocalPlayerInstance();
    return role && role->isAgent ? PlayerTeleporter::LocalPlayerInstance() : nullptr;
}

} // namespace

void TeleportLocalAgentsBackToSpawn::OnTriggerEnter(Collider& other) {
    PlayerTeleporter* officer = LocalOfficer();
    // Roots are compared because the collider may sit on a child of the player.
    if (!officer || &other.Object().Root() != &officer->Object()) return;
    officer->RequestOwnTeamSpawn();
    if (auto* notice = YouCannotEnterThisArea::Instance()) notice->DisplayForSeconds(3);
}

void TeleportLocalPlayerAgentIfStuck::OnPhysicsStep() {
    PlayerTeleporter* officer = LocalOfficer();
    if (officer && !GameManager::IsBoardingWindow() &&
        teleportZone->WorldBounds().Contains(officer->Object().Position()))
        officer->RequestOwnTeamSpawn();
}

} // namespace Roviraz
