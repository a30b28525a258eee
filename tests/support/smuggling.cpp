/*
 * Each scripted action drives a peer through the party's own input and stepping. Hiding in a bag
 * chains giving, walking up and pressing, then steps on so that the flight is over at return.
 */
#include "support/smuggling.hpp"

#include "engine/physics/collider.hpp"

namespace Roviraz {

BagInteractable& SpawnBag(Party& party, const Template& source, Vec3 position) {
    // Throws `std::bad_cast` if the template does not spawn a bag.
    auto& bag = dynamic_cast<BagInteractable&>(SpawnItem(party, source, position));
    party.Step(0.3);
    return bag;
}

void UseItem(Party& party, Peer& peer, const HeldItemInteractable& item) {
    Approach(party, peer, item.Object().Get<Collider>()->WorldBounds().Center());
    HoldFor(party, peer, Actions::Interact);
}

void HideInBag(Party& party, Peer& peer, const Template& item, const BagInteractable& bag) {
    GiveItem(party, peer, item);
    UseItem(party, peer, bag);
    party.Step(0.3);
}

void HideInBody(Party& party, Peer& peer, const Template& item) {
    const int stars = GiveItem(party, peer, item).itemContrabandStars;
    // Each star lengthens the hold: two stars need 0.6 + 0.7 = 1.3 seconds.
    HoldFor(party, peer, Actions::Boof, 0.6 + 0.35 * stars);
    party.Step(0.2);
}

std::vector<HeldItemInteractable*> ItemsOf(Peer& peer, const Template& source) {
    std::vector<HeldItemInteractable*> items = peer.FindAll<HeldItemInteractable>();
    // Templates are compared by address, so an equal copy would not match.
    std::erase_if(items, [&](const HeldItemInteractable* item) { return item->Object().Source() != &source; });
    return items;
}

} // namespace Roviraz
