#pragma once

#include "content/templates/bags.hpp"
#include "content/templates/contraband_items.hpp"
#include "contraband/bag_interactable.hpp"
#include "contraband/butt_storage.hpp"
#include "player/actions.hpp"
#include "support/play.hpp"

// What smugglers do, in the manner of play.hpp.
namespace Roviraz {

/// The host's copy of a bag that has come to rest there.
BagInteractable& SpawnBag(Party& party, const Template& source, Vec3 position);
/// The peer walks up to the host's copy of an item and presses Interact on it.
void UseItem(Party& party, Peer& peer, const HeldItemInteractable& item);
/// The peer is handed an item, and uses it on the bag or holds the store key. Both return once it has flown in.
void HideInBag(Party& party, Peer& peer, const Template& item, const BagInteractable& bag);
void HideInBody(Party& party, Peer& peer, const Template& item);
/// The peer's copies of every item of that template.
std::vector<HeldItemInteractable*> ItemsOf(Peer& peer, const Template& source);

} // namespace Roviraz
