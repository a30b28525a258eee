#include <gtest/gtest.h>

#include "facilities/chair_interactable.hpp"
#include "player/body/sit_animator.hpp"
#include "player/interaction/player_interactor.hpp"
#include "support/play.hpp"

namespace Roviraz {
namespace {

/// The host's copy of the seat nearest the middle of the first seating.
ChairInteractable& FirstSeat(Party& party) {
    const Vec3 middle = PlanOf(party.Host().GetWorld()).seating.front().middle.position;
    ChairInteractable* nearest = nullptr;
    for (ChairInteractable* chair : party.Host().FindAll<ChairInteractable>())
        if (!nearest || Distance(chair->Object().Position(), middle) < Distance(nearest->Object().Position(), middle))
            nearest = chair;
    return *nearest;
}

void UseSeat(Party& party, Peer& peer, const ChairInteractable& chair) {
    const SceneObject& exit = *chair.exitPoint;
    PlaceAt(party, peer, Flat(exit.Position() + chair.Object().Forward() * 0.5f));
    LookAt(party, peer, chair.Object().Position() + Axis::Up * 0.8f);
    HoldFor(party, peer, Actions::Interact);
}

bool LooksSeated(Peer& viewer, Peer& whom) {
    return viewer.View<SitAnimator>(whom).isSitting;
}

TEST(Seat, ASmugglerSitsEveryoneSeesItAndAJumpOrTheSeatGetsThemUp) {
    Party party;
    Peer& guest = party.Guest();
    ChairInteractable& chair = FirstSeat(party);
    for (const bool byJumping : {true, false}) {
        UseSeat(party, guest, chair);
        ASSERT_EQ(chair.sitter.Get(), &party.Host().View<PlayerInteractor>(guest));
        party.Step(1);
        EXPECT_TRUE(LooksSeated(party.Host(), guest));
        EXPECT_TRUE(LooksSeated(guest, guest));
        EXPECT_LT(Distance(guest.Player().Position(), chair.sitPoint->Position()), 0.05f);

        Peer& joiner = party.Join();
        party.Settle();
        EXPECT_TRUE(LooksSeated(joiner, guest));

        if (byJumping) {
            guest.Tap(Actions::Jump);
        } else {
            LookAt(party, guest, chair.Object().Position() + Axis::Up * 0.8f);
            HoldFor(party, guest, Actions::Interact);
        }
        party.Settle();
        EXPECT_FALSE(chair.sitter);
        EXPECT_FALSE(LooksSeated(joiner, guest));
        EXPECT_LT(Distance(guest.Player().Position(), chair.exitPoint->Position()), 0.3f);
        party.Leave(joiner);
        party.Settle();
    }
}

TEST(Seat, AnOfficerMayNotSitAndAMatchStartGetsEveryoneUp) {
    Party party({.guests = 2});
    Peer &smuggler = party.Guest(0), &officer = party.Guest(1);
    MakeOfficer(party, officer);
    ChairInteractable& chair = FirstSeat(party);
    UseSeat(party, officer, chair);
    EXPECT_FALSE(chair.sitter);
    PlaceAt(party, officer, QuietSpot);

    UseSeat(party, smuggler, chair);
    ASSERT_TRUE(chair.sitter);
    StartMatch(party);
    EXPECT_FALSE(chair.sitter);
    EXPECT_FALSE(LooksSeated(party.Host(), smuggler));
}

} // namespace
} // namespace Roviraz
