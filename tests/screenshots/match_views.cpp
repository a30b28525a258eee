/*
 * Stages the match from lobby to finale: the kiosk and mirror, the lockdown, the gate, the arrest
 * of the losing side, a blast and each weapon in hand. The studio watches the guest, while the
 * host's objects drive events by calling server methods directly. Most pictures go through
 * ShootFrom, and places come from the level's plan, so they follow the plan when it moves.
 */
#include "content/levels/terminal_plan.hpp"
#include "content/templates/dynamite.hpp"
#include "content/templates/match_items.hpp"
#include "content/templates/weapons.hpp"
#include "engine/render/mesh_renderer.hpp"
#include "engine/render/screen_effect.hpp"
#include "facilities/break_room_door.hpp"
#include "gadgets/dynamite_interactable.hpp"
#include "match/game_manager.hpp"
#include "match/lockdown_button_interactable.hpp"
#include "player/player_ragdoll_manager.hpp"
#include "screenshots/studio.hpp"
#include "support/play.hpp"
#include "ui/fx/flash_volume_manager.hpp"

namespace Roviraz {
namespace {

const TerminalPlan& Plan() {
    return MainTerminalPlan();
}

/// The host and one guest, who is the one whose screen is shot.
PartyOptions InThe(Studio& studio) {
    return {.prepare =
                [&studio](World& world, int index) {
                    if (index == 1) studio.Attach(world);
                },
            .signIn = true};
}

/// Leaves out of the guest's picture whoever passes that close to its eyes, so that no stranger's head fills it.
void ClearTheLens(Party& party, float metres = 3.5f) {
    const SceneObject& viewer = party.Guest().Player();
    // Static level meshes and the guest's own body are kept, and distance is measured on the
    // ground, whatever the height. The renderers are switched off in the guest's world and nothing
    // here turns them on again, so call this after placing the guest and right before the last
    // picture.
    for (MeshRenderer* renderer : party.Guest().FindAll<MeshRenderer>()) {
        const SceneObject& root = renderer->Object().Root();
        if (!renderer->isStatic && &root != &viewer && Length(Flat(root.Position() - viewer.Position())) < metres)
            renderer->SetEnabled(false);
    }
}

// Places the guest first and aims second, since the aim depends on where the guest stands. It runs
// no time of its own, so callers step the party beforehand when something has to happen.
void ShootFrom(Studio& studio, Party& party, Vec3 feet, Vec3 at, const std::string& suffix) {
    PlaceAt(party, party.Guest(), feet);
    LookAt(party, party.Guest(), at);
    studio.Shoot(party.Guest().GetWorld(), suffix);
}

const Screenshot lobby("match-lobby", [](Studio& studio) {
    Party party(InThe(studio));
    const auto& room = Plan().lobby;
    // The log says who joined before the host picks a side, as it does when people come in one by one.
    party.Step(1);
    PlaceAt(party, party.Host(), Flat(room.copZone.Center()) + Vec3(2, 0, -2));
    party.Step(1);
    ShootFrom(studio, party, room.kiosk.position + Vec3(1, 0, -8), room.kiosk.position + Vec3(-1, 1.8f, 0), "kiosk");
    ShootFrom(studio, party, room.mirror.position + Vec3(-2.6f, 0, 0.3f), room.mirror.position + Axis::Up * 1.6f,
              "mirror");
});

const Screenshot security("match-security", [](Studio& studio) {
    Party party(InThe(studio));
    MakeOfficer(party, party.Guest());
    StartMatch(party);
    party.Step(4);
    // The button's position is its height on the wall. Flat gives the floor below it for the
    // guest's feet, while the aim goes slightly above the button itself.
    const Vec3 button = Plan().post.lockdownButton.position;
    ShootFrom(studio, party, Flat(button) + Vec3(0.5f, 0, 1.9f), button + Axis::Up * 0.15f, "button");
    ShootFrom(studio, party, {-2, 0, 12}, {-8, 3, 0}, "shutter-up");
    // Works the door behind the lockdown button directly, so no player has to walk up and press
    // it. The picture before and the one after use the same feet and aim, so they can be laid side
    // by side.
    party.Host().Find<LockdownButtonInteractable>().door->ServerOpenWithTimer();
    party.Step(1);
    ShootFrom(studio, party, {-2, 0, 12}, {-8, 3, 0}, "lockdown");
    ShootFrom(studio, party, Plan().breakRoom.door.pose.position + Vec3(2, 0, 6),
              Plan().breakRoom.door.pose.position + Axis::Up * 2.f, "door");
    // Starts from the far corner of the cell's bounds and steps outwards on x and z, which keeps
    // the guest outside the cell, looking in at its centre.
    ShootFrom(studio, party, Flat(Plan().cell.room.max) + Vec3(2.5f, 0, 6), Plan().cell.room.Center(), "cell");
});

const Screenshot gate("match-gate", [](Studio& studio) {
    Party party(InThe(studio));
    StartMatch(party, true);
    const Vec3 door = Plan().gate.door.pose.position;
    party.Step(5);
    ShootFrom(studio, party, door + Vec3(3, 0, -8), door + Axis::Up * 2.f, "shut");
    // Waits on the guest's copy of the flag, because the picture is the guest's. The result is
    // ignored, so if the window hasn't opened when the limit of 200 runs out, the picture is still
    // taken.
    std::ignore = party.StepUntil([&] { return party.Guest().Find<GameManager>().isBoardingWindow.Get(); }, 200);
    party.Step(4);
    // These are the steps of ShootFrom written out, because the lens has to be cleared between
    // placing the guest and shooting: the distance is measured from where the guest stands.
    PlaceAt(party, party.Guest(), door + Vec3(6, 0, -9));
    LookAt(party, party.Guest(), door + Axis::Up * 1.6f);
    ClearTheLens(party);
    studio.Shoot(party.Guest().GetWorld(), "boarding");
});

const Screenshot finale("match-finale", [](Studio& studio) {
    Party party(InThe(studio));
    MakeOfficer(party, party.Host());
    StartMatch(party);
    party.Step(8);
    // Adds 20 to the contraband bar on the host, which moves the match on to its ending without
    // anyone carrying a bag.
    party.Host().Find<GameManager>().ServerAddToContrabandBar(20);
    party.Step(0.8);
    const Vec3 losers = Plan().cabin.losersPoint.position;
    LookAt(party, party.Guest(), losers + Axis::Up * 1.5f);
    studio.Shoot(party.Guest().GetWorld());
    studio.Look(party.Host().GetWorld(), losers + Vec3(-14, 2, 0.4f), losers + Axis::Up * 1.4f, 45);
    // Sets the weight of every screen effect in the host's world to 0, so that no flash lies over
    // the cabin. The guest's picture above is taken first and keeps its effects.
    for (ScreenEffect* flash : party.Host().FindAll<ScreenEffect>()) flash->weight = 0;
    studio.ShootBare(party.Host().GetWorld(), "cabin");
});

const Screenshot blast("weapons-blast", [](Studio& studio) {
    Party party(InThe(studio));
    StartMatch(party, true);
    party.Step(60);
    const Vec3 middle{0, 0.3f, -36};
    // The blast sits 0.3 metres up, and the offset of -0.3 takes that off again: the guest's feet
    // come to (7, 0, -45).
    PlaceAt(party, party.Guest(), middle + Vec3(7, -0.3f, -9));
    LookAt(party, party.Guest(), middle + Axis::Up * 2.f);
    party.Host().GetWorld();
    DynamiteInteractable::ServerBlastAt(DynamiteTemplate(), {middle});
    // A third of a second lets the fireball grow before the still is taken.
    party.Step(0.35);
    ClearTheLens(party);
    // On screen the flash whites the fireball out for a moment and then fades; a still keeps a glimmer of it.
    party.Guest().Find<FlashVolumeManager>().Object().Get<ScreenEffect>()->weight = 0.12f;
    studio.Shoot(party.Guest().GetWorld());
});

const Screenshot weapons("weapons-in-hand", [](Studio& studio) {
    Party party(InThe(studio));
    Peer& officer = party.Guest();
    MakeOfficer(party, officer);
    StartMatch(party);
    party.Step(4);
    for (auto* weapon : {TranquilliserGunTemplate, TaserTemplate, StunBatonTemplate, ShotgunTemplate}) {
        // The host is put back at the same spot for each weapon, since the last shot may have
        // moved them.
        PlaceAt(party, party.Host(), {0, 0, 26});
        GiveItem(party, officer, weapon());
        Approach(party, officer, ChestOf(officer, party.Host()), 2.4f);
        party.Step(0.5);
        // Only the first four letters go into the file name: "Shotgun" would give "Shot" and
        // "Shot-fired". Weapon names must differ within those letters, or one picture's name
        // repeats another's.
        studio.Shoot(officer.GetWorld(), weapon().name.substr(0, 4));
        // The taser's trigger is held for 0.7 seconds and the others' for 0.1, and the picture
        // follows straight after.
        HoldFor(party, officer, Actions::Attack, weapon == TaserTemplate ? 0.7 : 0.1);
        studio.Shoot(officer.GetWorld(), weapon().name.substr(0, 4) + "-fired");
        // Five seconds let the host recover and the effects fade before the next weapon.
        party.Step(5);
    }
});

} // namespace
} // namespace Roviraz
