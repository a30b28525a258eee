/*
 * Sticks a spawned object to a guest's player, moves that player and lets the guest leave, then
 * compares the object's place on the peers that remain.
 */
#include "net/sticky_network_transform.hpp"

#include <gtest/gtest.h>

#include "player/tov_player.hpp"
#include "support/play.hpp"

namespace Roviraz {
namespace {

const Template Limpet("Limpet", [](SceneObject& root) { root.Add<StickyNetworkTransform>(); });

TEST(StickyNetworkTransform, RidesAlongOnEveryPeerAndStaysPutWhenItsTargetGoes) {
    Party party({.guests = 2, .prepare = [](World& world, int) { world.catalog.Add(Limpet); }});
    Peer& carrier = party.Guest(1);
    PlaceAt(party, carrier, QuietSpot);
    auto& target = party.Host().View<TovPlayer>(carrier);
    auto& limpet = *Network::Spawn(Limpet, {QuietSpot + Axis::Up}).Get<StickyNetworkTransform>();
    limpet.ServerStickToNetworkTransform(&target);
    party.Settle();
    // This peer joins after the sticking, so it has to learn of it from the object's state and not
    // from the moment it happened.
    party.Join();

    const Vec3 elsewhere = QuietSpot + Axis::Left * 3.f;
    PlaceAt(party, carrier, elsewhere);
    party.Leave(carrier);
    party.Settle();
    for (Peer& peer : party.Everyone())
        EXPECT_LT(Distance(peer.Copy(limpet)->Object().Position(), elsewhere + Axis::Up), 0.15f);
}

} // namespace
} // namespace Roviraz
