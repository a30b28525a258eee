/*
 * Rides the lift through button presses and follows it on the host, a guest and a late joiner. A
 * press makes a call, the doors shut, the platform moves, and the doors of the landing it reaches
 * open; the tests sample the state between these stages, so their waits are tied to that order.
 * Travel runs from 0 at the floor to 1 at the deck. The last test drives a bare pair of doors
 * directly, without a lift around them.
 */
#include <gtest/gtest.h>

#include "engine/render/mesh.hpp"
#include "engine/render/mesh_renderer.hpp"
#include "facilities/elevator_call_button_interactable.hpp"
#include "facilities/elevator_door.hpp"
#include "facilities/simple_elevator_platform.hpp"
#include "player/tov_player.hpp"
#include "support/play.hpp"

namespace Roviraz {
namespace {

/// The button of that name, on the car or on the shaft.
ElevatorCallButtonInteractable& ButtonOf(Peer& peer, std::string_view name, bool onTheCar) {
    for (ElevatorCallButtonInteractable* button : peer.FindAll<ElevatorCallButtonInteractable>())
        if (button->Object().name == name && (button->Object().GetInParent<SimpleElevatorPlatform>() != nullptr) &&
            (button->Object().Parent()->name == "Car") == onTheCar)
            return *button;
    throw std::runtime_error("no such button");
}

// Keeps the button's own height, less 1.15 m, instead of dropping to the floor, so the peer's feet
// are placed relative to the button wherever it hangs.
void Press(Party& party, Peer& peer, const ElevatorCallButtonInteractable& button, float metres = 1.1f) {
    const Vec3 front = button.Object().Position() + button.Object().Forward() * metres;
    PlaceAt(party, peer, {front.x, button.Object().Position().y - 1.15f, front.z});
    LookAt(party, peer, button.Object().Position());
    HoldFor(party, peer, Actions::Interact);
}

TEST(Lift, EachCallButtonShowsWhichWayItCalls) {
    Party party;
    const auto buttons = party.Host().FindAll<ElevatorCallButtonInteractable>();
    ASSERT_EQ(buttons.size(), 4u);
    for (const ElevatorCallButtonInteractable* button : buttons) {
        const auto& materials = button->Object().Get<MeshRenderer>()->GetMesh()->Materials();
        EXPECT_TRUE(
            std::ranges::any_of(materials, [](const Material& material) { return material.name == "Lettering"; }))
            << button->Object().name << " has no arrow";
    }
}

TEST(Lift, AGuestRidesItUpAndALateJoinerSeesItThere) {
    Party party;
    Peer& guest = party.Guest();
    auto& lift = party.Host().Find<SimpleElevatorPlatform>();
    const float deck = PlanOf(guest.GetWorld()).attractions.mezzanine.max.y;
    ASSERT_TRUE(lift.lowerDoorsOpen);
    EXPECT_FALSE(lift.upperDoorsOpen);

    // Called to where it stands, it only buzzes.
    Press(party, guest, ButtonOf(party.Host(), "Call down", false));
    EXPECT_FALSE(ButtonOf(party.Host(), "Call down", false).IsBusy());

    // The guest has to stand inside the car to be carried, hence 0.6 m from the button instead of
    // the usual 1.1.
    Press(party, guest, ButtonOf(party.Host(), "Call up", true), 0.6f);
    ASSERT_TRUE(ButtonOf(party.Host(), "Call up", true).IsBusy());
    // The landing doors count as shut at once, but the target stays the lower floor for another
    // 1.4 s: the lift gives the doors time to close before it sets off.
    EXPECT_FALSE(lift.lowerDoorsOpen);
    party.Step(1.4);
    EXPECT_TRUE(lift.targetIsLower);
    ASSERT_TRUE(party.StepUntil([&] { return lift.upperDoorsOpen.Get(); }, 8));
    party.Settle();
    EXPECT_NEAR(guest.Player().Position().y, deck, 0.1f);
    EXPECT_NEAR(party.Host().View<TovPlayer>(guest).Object().Position().y, deck, 0.15f);
    EXPECT_FALSE(ButtonOf(party.Host(), "Call up", true).IsBusy());

    // This peer joined after the ride, so it saw none of the motion; position and doors must come
    // from the state it is given on joining.
    Peer& joiner = party.Join();
    party.Settle();
    const auto& seen = joiner.Find<SimpleElevatorPlatform>();
    EXPECT_EQ(seen.Travel(), 1);
    EXPECT_NEAR(seen.platformVisual->Position().y, lift.platformVisual->Position().y, 1e-3f);
    EXPECT_TRUE(seen.upperDoorsOpen);
}

TEST(Lift, ACallFromTheOtherFloorDuringARideTurnsItBack) {
    Party party;
    Peer& guest = party.Guest();
    auto& lift = party.Host().Find<SimpleElevatorPlatform>();
    Press(party, guest, ButtonOf(party.Host(), "Call up", false));
    // The first 1.5 s covers the wait for the doors and the second gets the car under way, so the
    // opposite call arrives in mid-ride.
    party.Step(1.5 + 1.5);
    ASSERT_TRUE(lift.IsMoving());
    Press(party, guest, ButtonOf(party.Host(), "Call down", false));
    EXPECT_TRUE(ButtonOf(party.Host(), "Call down", false).IsBusy());
    party.Step(1.5);
    EXPECT_TRUE(lift.targetIsLower);
    ASSERT_TRUE(party.StepUntil([&] { return !lift.IsMoving(); }, 8));
    // Leaves a couple of frames after the motion ends for the doors and buttons to catch up.
    party.StepFrames(2);
    EXPECT_EQ(lift.Travel(), 0);
    EXPECT_TRUE(lift.lowerDoorsOpen);
    // The call that was overridden must end as well, or its button would stay busy for a ride that
    // is not coming.
    EXPECT_FALSE(ButtonOf(party.Host(), "Call up", false).IsBusy());
    EXPECT_FALSE(ButtonOf(party.Host(), "Call down", false).IsBusy());
}

} // namespace
} // namespace Roviraz

namespace Roviraz {
namespace {

ElevatorDoor& CarDoors(Peer& peer, std::string_view name) {
    for (ElevatorDoor* doors : peer.FindAll<ElevatorDoor>())
        if (doors->Object().name == name) return *doors;
    throw std::runtime_error("no such doors");
}

TEST(Lift, TheCarsOwnDoorsShutBeforeItLeavesAndOpenOnTheLandingItComesToForEveryone) {
    Party party;
    Peer& guest = party.Guest();
    auto& lift = party.Host().Find<SimpleElevatorPlatform>();
    ElevatorDoor &toFloor = CarDoors(party.Host(), "Car doors to the floor"),
                 &toDeck = CarDoors(party.Host(), "Car doors to the deck");
    party.Step(1);
    EXPECT_TRUE(toFloor.IsOpen());
    EXPECT_FALSE(toDeck.IsOpen());

    Press(party, guest, ButtonOf(party.Host(), "Call up", false));
    // Falls inside the wait before departure: the car doors have finished closing and the platform
    // has yet to move.
    party.Step(1.2);
    EXPECT_FALSE(toFloor.IsOpen());
    EXPECT_FALSE(lift.IsMoving());
    ASSERT_TRUE(party.StepUntil([&] { return lift.upperDoorsOpen.Get(); }, 8));
    // The landing's flag flips first; the car's own leaves need this time to slide apart.
    party.Step(0.6);
    EXPECT_TRUE(toDeck.IsOpen());
    EXPECT_FALSE(toFloor.IsOpen());

    Peer& joiner = party.Join();
    party.Settle();
    for (Peer* peer : {&guest, &joiner}) {
        const ElevatorDoor& seen = CarDoors(*peer, "Car doors to the deck");
        // Local positions are compared, so the test measures the leaves within their frame,
        // whatever height the car is at.
        EXPECT_LT(Distance(seen.leftDoor->LocalPosition(), toDeck.leftOpenLocalPos), 0.01f);
        EXPECT_LT(Distance(seen.rightDoor->LocalPosition(), toDeck.rightOpenLocalPos), 0.01f);
    }
}

TEST(LiftDoor, OpensClosesAndOpensForAWhileFromWhereverItsLeavesAre) {
    Party party({.guests = 0});
    World& world = party.Host().GetWorld();
    SceneObject& frame = world.Create("Doors");
    // Made whole before it comes to life, as the level's are.
    frame.SetActive(false);
    auto& doors = frame.Add<ElevatorDoor>();
    doors.leftDoor = frame.AddChild("Left", {-0.5f, 0, 0});
    doors.rightDoor = frame.AddChild("Right", {0.5f, 0, 0});
    doors.leftOpenLocalPos = {-1.5f, 0, 0};
    doors.rightOpenLocalPos = {1.5f, 0, 0};
    frame.SetActive(true);
    // The first frame is when the doors record where the leaves stand as their closed positions,
    // so the leaves must be in place before it.
    party.StepFrames(1);
    EXPECT_EQ(doors.rightClosedLocalPos, Vec3(0.5f, 0, 0));

    // Closing doors that are already closed must not start a movement.
    doors.ServerClose();
    EXPECT_FALSE(doors.isMoving);
    doors.ServerOpen();
    party.Step(0.1);
    ASSERT_TRUE(doors.isMoving);
    const Vec3 halfway = doors.leftDoor->LocalPosition();
    // A repeated open in mid-slide carries on from where the leaves are. The left leaf runs from
    // -0.5 to -1.5, is past -0.6 after 0.1 s, and has to arrive by 0.4 s.
    doors.ServerOpen();
    party.Step(0.3);
    EXPECT_TRUE(doors.IsOpen());
    EXPECT_FALSE(doors.isMoving);
    EXPECT_EQ(doors.leftDoor->LocalPosition(), doors.leftOpenLocalPos);
    EXPECT_LT(halfway.x, -0.6f);

    doors.ServerClose();
    party.Step(0.15);
    // Interrupts a close half way. Counted from here, the doors are open at 0.2 s, still open at
    // 2.7 s and shut again at 3.7 s, so the timer runs out between the last two.
    doors.ServerOpenWithTimer();
    party.Step(0.2);
    EXPECT_TRUE(doors.IsOpen());
    party.Step(2.5);
    EXPECT_TRUE(doors.IsOpen());
    party.Step(1);
    EXPECT_FALSE(doors.IsOpen());
    EXPECT_EQ(doors.rightDoor->LocalPosition(), doors.rightClosedLocalPos);
}

} // namespace
} // namespace Roviraz
