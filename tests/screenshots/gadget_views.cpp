/*
 * Stages the gadgets: laid out in a row, on the counter of each level, in use, and worn or flown
 * by a player. Most views start a party through InThe, which attaches the studio to the first
 * guest, so the host usually does something and the guest looks on. The long in-use view keeps one
 * party for all its pictures, so each scene begins from the places and held items the last one
 * left, and the waits between them let the earlier effect pass.
 */
#include "content/levels/terminal_plan.hpp"
#include "content/templates/gadgets.hpp"
#include "engine/render/screen_effect.hpp"
#include "gadgets/c4_detonator_held_item.hpp"
#include "gadgets/pepper_spray_blur.hpp"
#include "gadgets/smoke_bomb_interactable.hpp"
#include "match/game_manager.hpp"
#include "player/interaction/player_interactor.hpp"
#include "screenshots/studio.hpp"
#include "support/play.hpp"
#include "ui/ui_handler.hpp"

namespace Roviraz {
namespace {

/// The host and one guest, who is the one whose screen is shot.
PartyOptions InThe(Studio& studio, std::string scene = "Level 1") {
    // The callback holds the studio by reference, so the studio has to outlive the party made from
    // these options.
    return {.scene = std::move(scene),
            .prepare =
                [&studio](World& world, int index) {
                    if (index == 1) studio.Attach(world);
                },
            .signIn = true};
}

const Screenshot lineup("gadgets", [](Studio& studio) {
    // With no guests there is no index 1 to wait for, so the host's own world is attached by hand.
    Party party({.guests = 0, .signIn = true});
    World& world = party.Host().GetWorld();
    studio.Attach(world);
    float x = -1.9f;
    for (auto* gadget :
         {SmokeBombTemplate, PepperSprayTemplate, EnergyDrinkTemplate, C4DetonatorTemplate, C4ChargeTemplate,
          BomberVestTemplate, DroneTemplate, JavelinTemplate, ExtensionLadderTemplate}) {
        Network::Spawn(gadget(), {QuietSpot + Vec3(x, 0, 0.6f), Euler(0, 160, 0)});
        // The javelin is followed by a wider gap. Starting from -1.9 in steps of 0.55 it lies at x
        // = 1.95, and the ladder after it at 2.95 instead of 2.5.
        x += gadget == JavelinTemplate ? 1 : 0.55f;
    }
    party.StepFrames(2);
    studio.Look(world, QuietSpot + Vec3(0, 1.6f, -2.2f), QuietSpot + Vec3(0, 0.4f, 0.8f), 50);
    studio.ShootBare(world);
});

/// The counter by the stash, as a smuggler finds it when a match starts.
void ShootCounter(Studio& studio, const std::string& scene) {
    Party party(InThe(studio, scene));
    StartMatch(party);
    party.Step(6);
    const TerminalPlan::Stash& stash = PlanOf(party.Host().GetWorld()).stash;
    // Takes the middle spot by whole-number division, for example index 2 of five or index 3 of
    // six. The list must hold at least one spot.
    const Vec3 middle = stash.gadgetSpots[stash.gadgetSpots.size() / 2].position;
    // Flat takes the counter's height out of the position, so the guest is put on the floor, while
    // the aim below keeps the true height.
    PlaceAt(party, party.Guest(), Flat(middle) + Vec3(3.2f, 0, -1.5f));
    LookAt(party, party.Guest(), middle);
    studio.Shoot(party.Guest().GetWorld());
}

const Screenshot counter("gadgets-counter", [](Studio& studio) { ShootCounter(studio, "Level 1"); });
const Screenshot islandCounter("gadgets-counter-island", [](Studio& studio) { ShootCounter(studio, "Level 2"); });

const Screenshot inUse("gadgets-in-use", [](Studio& studio) {
    Party party(InThe(studio));
    Peer& guest = party.Guest();
    Peer& host = party.Host();

    // A smoke cloud between the guest and the host.
    PlaceAt(party, host, QuietSpot + Vec3(0, 0, 6));
    // The guest stands at the quiet spot and the host 6 metres ahead, so a bomb spawned at 3
    // metres goes off halfway between them.
    PlaceAt(party, guest, QuietSpot);
    LookAt(party, guest, ChestOf(guest, host));
    host.GetWorld();
    // The bomb is activated directly on the spawned object, so nobody has to hold or throw it.
    SpawnItem(party, SmokeBombTemplate(), QuietSpot + Vec3(0, 0, 3))
        .Object()
        .Get<SmokeBombInteractable>()
        ->ServerActivate(true);
    party.Step(5);
    studio.Shoot(guest.GetWorld(), "smoke");
    // The cloud gets 30 more seconds to clear, since the pepper picture is taken from the same
    // spot.
    party.Step(30);

    // The guest sprayed in the face.
    GiveItem(party, host, PepperSprayTemplate());
    Approach(party, host, ChestOf(host, guest), 1.6f);
    // Attack stays down for a second and a half of spraying. The guest is turned to the host only
    // afterwards, just before the picture.
    host.Press(Actions::Attack);
    party.Step(1.5);
    host.Release(Actions::Attack);
    LookAt(party, guest, ChestOf(guest, host));
    studio.Shoot(guest.GetWorld(), "pepper");
    party.Step(6);

    // The javelin's missile on its way across the hall, seen from beside it.
    PlaceAt(party, host, QuietSpot);
    GiveItem(party, host, JavelinTemplate());
    LookAt(party, host, {-6, 0, -30});
    // The guest moves well off to the side of the line from the quiet spot to the host's target,
    // and looks across it.
    PlaceAt(party, guest, {-28.5f, 0, -4.5f});
    LookAt(party, guest, {-17, 3, -19});
    HoldFor(party, host, Actions::Attack);
    // A short wait catches the missile in flight; the 12 seconds after the picture let it finish
    // before the next scene.
    party.Step(0.3);
    studio.Shoot(guest.GetWorld(), "javelin");
    party.Step(12);

    // The guest drunk on an energy drink, the hall swaying before them.
    GiveItem(party, guest, EnergyDrinkTemplate());
    HoldFor(party, guest, Actions::Attack);
    HoldFor(party, guest, Actions::Attack);
    party.Step(2);
    studio.Shoot(guest.GetWorld(), "drunk");
    party.Step(12);

    // Two charges placed, with the counter.
    PlaceAt(party, guest, QuietSpot);
    GiveItem(party, guest, C4DetonatorTemplate());
    // Each round aims at a different point on the floor, 1.6 metres ahead, and holds Attack once,
    // so the two charges end up 0.9 metres apart.
    for (const float x : {-0.5f, 0.4f}) {
        LookAt(party, guest, QuietSpot + Vec3(x, 0, 1.6f));
        HoldFor(party, guest, Actions::Attack);
        party.Step(0.3);
    }
    LookAt(party, guest, QuietSpot + Vec3(0, 0, 2.5f));
    party.Step(0.2);
    studio.Shoot(guest.GetWorld(), "c4");

    // The ladder extended in the host's hands.
    host.View<PlayerInteractor>(guest).ServerDestroyHeldItem();
    PlaceAt(party, host, QuietSpot + Vec3(4, 0, 0));
    GiveItem(party, host, ExtensionLadderTemplate());
    HoldFor(party, host, Actions::Attack);
    party.Step(0.4);
    PlaceAt(party, guest, QuietSpot + Vec3(4, 0, -4.5f));
    LookAt(party, guest, host.Player().Position() + Axis::Up * 1.8f);
    studio.Shoot(guest.GetWorld(), "ladder");
});

const Screenshot drone("gadgets-drone", [](Studio& studio) {
    Party party(InThe(studio));
    Peer& pilot = party.Guest();
    PlaceAt(party, pilot, QuietSpot);
    PlaceAt(party, party.Host(), QuietSpot + Vec3(-3, 0, -4));
    // The host faces the pilot and the pilot then looks back towards the host, so the flying
    // picture has a person in it.
    LookAt(party, party.Host(), pilot.Player().Position() + Axis::Up);
    GiveItem(party, pilot, DroneTemplate());
    LookAt(party, pilot, QuietSpot + Vec3(-3, 1, -4));
    party.Step(0.3);
    studio.Shoot(pilot.GetWorld(), "in-hand");
    HoldFor(party, pilot, Actions::Attack);
    // Jump is held for 0.9 seconds after the drone is put to use and let go a tenth of a second
    // before the picture.
    pilot.Press(Actions::Jump);
    party.Step(0.9);
    pilot.Release(Actions::Jump);
    party.Step(0.1);
    studio.Shoot(pilot.GetWorld(), "flying");
});

const Screenshot vest("gadgets-vest", [](Studio& studio) {
    Party party(InThe(studio));
    Peer& wearer = party.Guest();
    StartMatch(party);
    PlaceAt(party, wearer, QuietSpot);
    PlaceAt(party, party.Host(), QuietSpot + Vec3(0, 0, 3));
    GiveItem(party, wearer, BomberVestTemplate());
    LookAt(party, wearer, ChestOf(wearer, party.Host()));
    party.Step(1.5);
    UiHandler* hud = UiHandler::Instance();
    // Sets the charge bar to 45 percent by hand. Only one frame runs before the picture, which
    // leaves the game little time to change it; without a HUD the picture is taken all the same.
    if (hud) hud->UpdateChargeFill(0.45f);
    party.StepFrames(1);
    studio.Shoot(wearer.GetWorld());
    // Wearers don't see their own vest from outside, so the host gets one too. The camera stands
    // at z = 5, beyond the host at z = 3, and looks back at the host's chest.
    GiveItem(party, party.Host(), BomberVestTemplate());
    studio.Look(wearer.GetWorld(), QuietSpot + Vec3(1.2f, 1.6f, 5), ChestOf(wearer, party.Host()), 45);
    party.Step(0.5);
    studio.ShootBare(wearer.GetWorld(), "worn");
});

} // namespace
} // namespace Roviraz
