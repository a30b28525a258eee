/*
 * Photographs ladders, escalators, lifts, vents, bins, seats, wardrobes and the segway, often with
 * the host using them and the guest looking on. Each view builds its party from InThe's options,
 * and ShootFrom moves the guest, turns it and shoots its screen with the interface. Positions are
 * worked out from the level's plan or from objects found in the world, so one function can serve
 * both levels. The host acts between pictures, so the order of calls within a view matters.
 */
#include "content/levels/terminal_plan.hpp"
#include "content/templates/dynamite.hpp"
#include "engine/input/input.hpp"
#include "facilities/chair_interactable.hpp"
#include "facilities/elevator_call_button_interactable.hpp"
#include "facilities/ladder_interactable.hpp"
#include "facilities/segway_interactable.hpp"
#include "gadgets/dynamite_interactable.hpp"
#include "platform/settings.hpp"
#include "screenshots/studio.hpp"
#include "support/play.hpp"

namespace Roviraz {
namespace {

constexpr double RideSecondsOfTheLift = 4;

/// The host and one guest, who is the one whose screen is shot.
PartyOptions InThe(Studio& studio, std::string scene) {
    // The guest has index 1. The host's world is left unattached, as no picture is taken of it.
    return {.scene = std::move(scene),
            .prepare =
                [&studio](World& world, int index) {
                    if (index == 1) studio.Attach(world);
                },
            .signIn = true};
}

void ShootFrom(Studio& studio, Party& party, Vec3 feet, Vec3 at, const std::string& suffix) {
    // The guest is placed before it looks, because the aim depends on where it stands.
    PlaceAt(party, party.Guest(), feet);
    LookAt(party, party.Guest(), at);
    studio.Shoot(party.Guest().GetWorld(), suffix);
}

/// The host half way up the open ladder, seen from the floor and from the deck, the escalators beside the stairs, and a
/// bin.
void ShootLadders(Studio& studio, const std::string& scene) {
    Party party(InThe(studio, scene));
    Peer& host = party.Host();
    LadderInteractable* ladder = nullptr;
    // There is no break, so with several open ladders the last one found is used. The level needs
    // at least one, as the pointer is read straight after.
    for (LadderInteractable* each : host.FindAll<LadderInteractable>())
        if (!each->isCopOnlyLadder) ladder = each;
    const Vec3 foot = ladder->startTransform->Position(), outward = ladder->Object().Forward();
    PlaceAt(party, host, foot + outward * 1.2f);
    LookAt(party, host, foot + Axis::Up * 1.4f);
    HoldFor(party, host, Actions::Interact);
    // Interact has put the host on the ladder, and Move climbs for 1.2 seconds. The second after
    // letting go leaves the host at rest part way up for both ladder pictures.
    host.Hold(Actions::Move, {0, 1});
    party.Step(1.2);
    host.Release(Actions::Move);
    party.Step(1);
    // Sideways along the ladder's wall: with outward (0, 0, 1) the cross product gives (1, 0, 0).
    const Vec3 side = Cross(Axis::Up, outward);
    ShootFrom(studio, party, foot + outward * 4.5f + side * 2.5f, foot + Axis::Up * 2.5f, "ladder");
    // Seen from behind the ladder's top, 2.5 in from its end and looking out over the floor.
    ShootFrom(studio, party, ladder->endTransform->Position() - outward * 2.5f, foot + outward * 9.f + Axis::Up * 3.f,
              "ladder-top");

    const Pose& escalator = PlanOf(host.GetWorld()).attractions.escalators.front().foot;
    const Vec3 up = escalator.rotation * Axis::Forward, right = escalator.rotation * Axis::Right;
    ShootFrom(studio, party, escalator.position - up * 2.f - right * 6.f,
              escalator.position + up * 5.f + Axis::Up * 2.f, "escalators");

    const Pose& lift = PlanOf(host.GetWorld()).attractions.lift;
    const Vec3 out = lift.rotation * Axis::Forward, along = lift.rotation * Axis::Right;
    ShootFrom(studio, party, lift.position + out * 5.5f + along * 2.5f, lift.position + Axis::Up * 2.2f, "lift");
    // The host rides up from inside the car; it is seen half way, with the car's doors shut.
    for (ElevatorCallButtonInteractable* button : host.FindAll<ElevatorCallButtonInteractable>())
        if (button->Object().name == "Call up" && button->Object().Parent()->name == "Car") {
            // The parent's name is checked as well as the button's, so only a button inside the
            // car gets here.
            PlaceAt(party, host, Flat(lift.position - along * 0.3f));
            LookAt(party, host, button->Object().Position());
            HoldFor(party, host, Actions::Interact);
        }
    // With a ride of 4 seconds this waits 3.5: 1.5 for the car to get under way and 2 for half the
    // ride.
    party.Step(1.5 + RideSecondsOfTheLift / 2);
    ShootFrom(studio, party, lift.position + out * 9.f + along * 3.f, lift.position + Axis::Up * 3.f, "lift-riding");

    const TerminalPlan::Opening& vent = PlanOf(host.GetWorld()).attractions.vents.front();
    const Vec3 through = vent.pose.rotation * Axis::Forward, beside = vent.pose.rotation * Axis::Right;
    ShootFrom(studio, party, vent.pose.position - through * 4.f - beside * 1.5f, vent.pose.position + Axis::Up * 1.2f,
              "vent");

    const Pose& bin = PlanOf(host.GetWorld()).attractions.trashCans.back();
    // The offset is turned with the bin, so the guest ends up 2.4 in front and 1 to the side
    // whichever way the bin faces.
    ShootFrom(studio, party, Flat(bin.position + bin.rotation * Vec3(1, 0, 2.4f)), bin.position + Axis::Up * 0.6f,
              "trash-can");
}

/// A seat of the first seating pointed at, and then the host sat on it.
void ShootSeats(Studio& studio, const std::string& scene) {
    Party party(InThe(studio, scene));
    Peer& host = party.Host();
    const Vec3 middle = PlanOf(host.GetWorld()).seating.front().middle.position;
    ChairInteractable* chair = nullptr;
    // Keeps the nearest chair so far, starting with the first one found, and so ends with the one
    // closest to the seating's middle.
    for (ChairInteractable* each : host.FindAll<ChairInteractable>())
        if (!chair || Distance(each->Object().Position(), middle) < Distance(chair->Object().Position(), middle))
            chair = each;
    ShootFrom(studio, party, Flat(chair->exitPoint->Position() + chair->Object().Forward() * 0.6f),
              chair->Object().Position() + Axis::Up * 0.8f, "seat-pointed-at");
    PlaceAt(party, host, chair->exitPoint->Position());
    LookAt(party, host, chair->Object().Position() + Axis::Up * 0.8f);
    HoldFor(party, host, Actions::Interact);
    party.Step(1.5);
    const Vec3 front = chair->Object().Forward(), side = chair->Object().Right();
    ShootFrom(studio, party, Flat(chair->Object().Position() + front * 2.6f + side * 1.2f),
              chair->Object().Position() + Axis::Up * 1.1f, "seated");
    // The host has to leave the chair before taking a turn at the booth.
    host.Tap(Actions::Jump);
    party.Settle();

    const Pose& booth = PlanOf(host.GetWorld()).lobby.wardrobe;
    const Vec3 before = Flat(booth.position + booth.rotation * Vec3(0.6f, 0, 3.2f));
    // The guest goes first and shoots its own screen from inside, then jumps out and waits at the
    // viewing point. The host follows and stays in the booth while the guest shoots from outside.
    // The other way round, the host would still be in the booth when the guest's turn came.
    for (Peer* peer : {&party.Guest(), &host}) {
        PlaceAt(party, *peer, Flat(booth.position + booth.rotation * Axis::Forward * 1.6f));
        LookAt(party, *peer, booth.position + Axis::Up * 1.3f);
        HoldFor(party, *peer, Actions::Interact);
        party.Step(1);
        if (peer == &host) {
            ShootFrom(studio, party, before, booth.position + Axis::Up * 1.6f, "wardrobe");
        } else {
            studio.Shoot(peer->GetWorld(), "wardrobe-inside");
            peer->Tap(Actions::Jump);
            party.Step(1);
            PlaceAt(party, *peer, before);
        }
    }
}

/// The booth's card on the phone build, which has touch buttons in place of keys.
void ShootWardrobeOnPhone(Studio& studio, const std::string& scene) {
    PartyOptions options = InThe(studio, scene);
    // This replaces the callback that InThe set, so it has to attach the guest's world itself.
    options.prepare = [&studio](World& world, int index) {
        if (index != 1) return;
        studio.Attach(world);
        world.Service<Settings>().phone = world.Service<Input>().isTouchScreen = true;
    };
    Party party(std::move(options));
    Peer& guest = party.Guest();
    const Pose& booth = PlanOf(guest.GetWorld()).lobby.wardrobe;
    PlaceAt(party, guest, Flat(booth.position + booth.rotation * Axis::Forward * 1.6f));
    LookAt(party, guest, booth.position + Axis::Up * 1.3f);
    HoldFor(party, guest, Actions::Interact);
    party.Step(1);
    studio.Shoot(guest.GetWorld(), "wardrobe-inside-phone");
}

/// The host on the segway, and then the segway blown apart.
void ShootSegway(Studio& studio, const std::string& scene) {
    Party party(InThe(studio, scene));
    Peer& host = party.Host();
    auto& segway = host.Find<SegwayInteractable>();
    // Copied before anyone rides, so the later viewpoints stay put if the segway moves.
    const Vec3 at = segway.Object().Position();
    PlaceAt(party, host, Flat(at - segway.Object().Forward() * 1.4f));
    LookAt(party, host, at);
    HoldFor(party, host, Actions::Interact);
    party.Step(1);
    const Vec3 side = segway.Object().Right();
    ShootFrom(studio, party, Flat(at + side * 3.f + segway.Object().Forward() * 1.5f), at + Axis::Up * 0.9f, "ridden");
    // The guest is moved off before the blast, which goes off 2 to the side of the segway. From
    // there the guest is 12 across and 5 ahead, or 13 away, if the segway has not moved.
    PlaceAt(party, party.Guest(), Flat(at + side * 14.f + segway.Object().Forward() * 5.f));
    host.GetWorld();
    DynamiteInteractable::ServerBlastAt(DynamiteTemplate(), {segway.Object().Position() + side * 2.f});
    // Once the smoke has thinned, from nearer, where the pieces lie.
    party.Step(2.5);
    ShootFrom(studio, party, Flat(at + side * 6.f + segway.Object().Forward() * 3.f), at, "wrecked");
}

const Screenshot segway("segway", [](Studio& studio) { ShootSegway(studio, "Level 1"); });
const Screenshot seats("seats", [](Studio& studio) { ShootSeats(studio, "Level 1"); });
const Screenshot phoneWardrobe("seats-phone", [](Studio& studio) { ShootWardrobeOnPhone(studio, "Level 1"); });
const Screenshot main("ways-around", [](Studio& studio) { ShootLadders(studio, "Level 1"); });
const Screenshot island("ways-around-island", [](Studio& studio) { ShootLadders(studio, "Level 2"); });

} // namespace
} // namespace Roviraz
