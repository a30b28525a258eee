#include <gtest/gtest.h>

#include "facilities/vent_interactable.hpp"
#include "player/interaction/interactor.hpp"
#include "support/play.hpp"

namespace Roviraz {
namespace {

TEST(Vent, AKickedCoverFliesOffShrinksAwayOnEveryPeerAndLetsASmugglerThrough) {
    Party party({.guests = 2});
    Peer &kicker = party.Guest(0), &watcher = party.Guest(1);
    const TerminalPlan::Opening& vent = PlanOf(kicker.GetWorld()).attractions.vents.front();
    const Vec3 landside = vent.pose.position - vent.pose.rotation * Axis::Forward * 1.5f;
    auto& cover = party.Host().Find<VentInteractable>();
    const Vec3 size = cover.Object().LocalScale();

    PlaceAt(party, kicker, landside);
    LookAt(party, kicker, vent.pose.position + Axis::Up * 1.2f);
    HoldFor(party, kicker, Actions::Interact);
    ASSERT_TRUE(cover.isPickedUp);
    EXPECT_TRUE(watcher.Copy(cover)->isPickedUp);
    EXPECT_FALSE(watcher.Copy(cover)->CanInteract(watcher.Local<Interactor>()));
    party.Step(2);
    EXPECT_GT(Dot(watcher.Copy(cover)->Object().Position() - vent.pose.position, vent.pose.rotation * Axis::Forward),
              0.5f);

    party.Step(7);
    EXPECT_EQ(cover.Object().LocalScale(), size);
    party.Step(2.5);
    EXPECT_LT(watcher.Copy(cover)->Object().LocalScale().x, size.x * 0.8f);
    party.Step(2);
    EXPECT_TRUE(watcher.FindAll<VentInteractable>().empty());

    LookAt(party, kicker, vent.pose.position + vent.pose.rotation * Axis::Forward * 3.f + Axis::Up * 1.8f);
    kicker.Hold(Actions::Move, {0, 1});
    EXPECT_TRUE(party.StepUntil([&] { return kicker.Player().Position().z > vent.pose.position.z + 1.5f; }, 4));
}

} // namespace
} // namespace Roviraz
