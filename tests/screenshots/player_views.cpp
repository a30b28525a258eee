/*
 * Stages what players see of themselves and each other: the cameras, a tackle from three sides,
 * the touch controls and the loose props. InStudio attaches the studio to every world of the
 * party, so a view can shoot from the host or either guest, or use the host's world as a side
 * camera. Scenes are built in a lane at LaneStart, and later pictures in a view start from where
 * the earlier ones ended.
 */
#include "content/levels/terminal_plan.hpp"
#include "content/templates/match_items.hpp"
#include "engine/input/input.hpp"
#include "platform/settings.hpp"
#include "player/player_ragdoll_manager.hpp"
#include "player/tov_player_controller.hpp"
#include "player/tov_player_pushable.hpp"
#include "screenshots/studio.hpp"
#include "support/lane.hpp"

namespace Roviraz {
namespace {

PartyOptions InStudio(Studio& studio, bool isPhone = false) {
    return {.guests = 2,
            .prepare =
                [&studio, isPhone](World& world, int) {
                    studio.Attach(world);
                    // Both flags are set together, since the phone setting alone doesn't tell the
                    // input that there is a touch screen.
                    world.Service<Settings>().phone = world.Service<Input>().isTouchScreen = isPhone;
                },
            .signIn = true};
}

const Screenshot cameras("player_cameras", [](Studio& studio) {
    Party party(InStudio(studio));
    Peer& guest = party.Guest();
    EnterLane(party, guest);
    GiveItem(party, guest, RubberDuckTemplate());
    MakeOfficer(party, party.Host());
    EnterLane(party, party.Host(), {4, 0, 1});
    GiveItem(party, party.Host(), ToyPlaneTemplate());
    LookAt(party, party.Host(), LaneStart + Vec3(0, 2, -2));
    party.Step(0.5);
    studio.Shoot(guest.GetWorld(), "first_person");
    HoldFor(party, guest, Actions::ThirdPersonToggle, 0.5);
    studio.Shoot(guest.GetWorld(), "shoulder");
    // This camera is shot while the key is down, so the release has to wait until after the
    // picture.
    guest.Press(Actions::BehindCamToggle);
    party.Step(0.5);
    studio.Shoot(guest.GetWorld(), "behind");
    guest.Release(Actions::BehindCamToggle);

    const Bounds& stash = MainTerminalPlan().stash.room;
    // Puts the guest 1.05 metres from the edge of the stash room, which leaves the shoulder camera
    // little room.
    PlaceAt(party, guest, {stash.max.x - 1.05f, 0, stash.Center().z - 2});
    guest.Local<TovPlayerController>().polarTransform->SetRotation(Euler(0, 90, 0));
    party.Step(0.5);
    studio.Shoot(guest.GetWorld(), "shoulder_in_a_narrow_passage");
    // Toggles back out of the shoulder view, because the next pictures are first-person ones.
    HoldFor(party, guest, Actions::ThirdPersonToggle, 0.5);
    PlaceAt(party, party.Host(), LaneStart);
    for (const auto& [metres, name] :
         {std::pair{1.3f, "first_person_behind_someone"}, {0.4f, "first_person_up_against_someone"}}) {
        // The host stands at the lane's start and the guest this many metres behind, facing the
        // host's back: first 1.3, then 0.4.
        PlaceAt(party, guest, LaneStart - LaneDirection * metres);
        guest.Local<TovPlayerController>().polarTransform->SetRotation(LookRotation(LaneDirection));
        // Levels the view, so a tilt left over from before doesn't change the picture.
        guest.Local<TovPlayerController>().SetLookY(0);
        // Two frames are enough to update the camera and leave the two bodies little time to drift
        // from their places.
        party.StepFrames(2);
        studio.Shoot(guest.GetWorld(), name);
    }
});

const Screenshot tackle("player_tackle", [](Studio& studio) {
    Party party(InStudio(studio));
    Peer& officer = party.Guest();
    Peer& smuggler = party.Guest(1);
    MakeOfficer(party, officer);
    EnterLane(party, officer);
    EnterLane(party, smuggler, LaneDirection * 4.5f);
    // The host takes no part in the tackle, so that world serves as a camera beside the lane.
    World& side = party.Host().GetWorld();
    studio.Look(side, LaneStart + Vec3(4, 2, -5.5f), LaneStart + Vec3(4, 1, 0));
    officer.Tap(Actions::Tackle);
    // A quarter of a second catches the dive; two more seconds pass before the carrying pictures.
    party.Step(0.25);
    studio.ShootBare(side, "dive");
    party.Step(2);
    studio.ShootBare(side, "carried");
    studio.Shoot(officer.GetWorld(), "officers_view");
    studio.Shoot(smuggler.GetWorld(), "victims_view");
    // Holding Block for 1.5 seconds is what makes the officer let go of the smuggler.
    HoldFor(party, officer, Actions::Block, 1.5);
    studio.ShootBare(side, "dropped");
});

const Screenshot touch("player_touch_controls", [](Studio& studio) {
    Party party(InStudio(studio, true));
    MakeOfficer(party, party.Host());
    StartMatch(party);
    EnterLane(party, party.Guest());
    GiveItem(party, party.Guest(), TeddyBearTemplate());
    studio.Shoot(party.Guest().GetWorld());
});

const Screenshot props("player_props", [](Studio& studio) {
    Party party(InStudio(studio));
    World& world = party.Host().GetWorld();
    for (Vec3 at = LaneStart; const char* name : {"Luggage Trolley", "Wet Floor Sign", "Wheelie Bin", "Beach Ball"})
        world.FindByName(name)->SetPose({at += Axis::Right * 1.5f, Euler(0, 140, 0)});
    studio.Look(world, LaneStart + Vec3(3.75f, 1.7f, -4), LaneStart + Vec3(3.75f, 0.5f, 0));
    party.Step(1);
    studio.ShootBare(world);
});

} // namespace
} // namespace Roviraz
