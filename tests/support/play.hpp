#pragma once

#include "content/levels/terminal_plan.hpp"
#include "player/actions.hpp"
#include "player/interaction/held_item_interactable.hpp"
#include "support/party.hpp"

// What players do, for tests and screenshots to be written in. Each steps the party for as long as it needs.
namespace Roviraz {

/// Open floor on the landside of "Level 1", away from where travellers gather.
inline constexpr Vec3 QuietSpot{-26, 0, -8};

void MakeOfficer(Party& party, Peer& peer);
/// The host starts the match; it returns once everybody stands at a team spawn. Without `crowd` no travellers come.
void StartMatch(Party& party, bool crowd = false);

/// It returns once every peer sees the player there.
void PlaceAt(Party& party, Peer& peer, Vec3 feet);
void LookAt(Party& party, Peer& peer, Vec3 point);
/// Stands the player that far from the point on its -z side, looking at it.
void Approach(Party& party, Peer& peer, Vec3 point, float metres = 1.8f);
/// Presses the action for that long, and lets its effects reach everybody.
void HoldFor(Party& party, Peer& peer, const ActionBinding& action, double seconds = 0.05);
/// Where somebody's chest is, as `viewer` sees them.
Vec3 ChestOf(Peer& viewer, Peer& whose);

/// These two return the host's copy.
HeldItemInteractable& SpawnItem(Party& party, const Template& source, Vec3 position);
HeldItemInteractable& GiveItem(Party& party, Peer& peer, const Template& source);

/// The rows of the peer's event log, oldest first, without their tags; a star reads "*".
std::vector<std::string> EventLog(Peer& peer);
/// Whether some text that the peer has on show contains these words.
bool Shows(Peer& peer, std::string_view words);
/// Whether some text that the peer has on show holds a run of exactly that many of the mark, as a meter draws it.
bool ShowsRunOf(Peer& peer, char mark, int count);
/// How far across the floor the peer's own player is from the object with that tag.
float DistanceToTag(Peer& peer, std::string_view tag);
/// Degrees that somebody, as `viewer` sees them, is turned away from the way that the object with that tag faces.
float TurnFromTag(Peer& viewer, Peer& whose, std::string_view tag);
/// How far a side's spawn spreads a handful of players about its point.
inline constexpr float SpawnReach = 4;
bool IsInLobby(Peer& peer);
/// The plan of the level that the world has loaded.
const TerminalPlan& PlanOf(const World& world);

} // namespace Roviraz
