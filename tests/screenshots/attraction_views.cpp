/*
 * Photographs a terminal's attractions from the guest's screen, first standing idle and then in
 * use. ShootAt places the guest by a pose from the level's plan, lets the party catch up and takes
 * the picture. Whatever changes a machine or table is done on the host, whose state then reaches
 * the guest as the party steps. Since stepping and placing can leave another peer's world current,
 * the host's is taken up again before its server functions are called.
 */
#include "content/levels/terminal_plan.hpp"
#include "facilities/casino/cup_manager.hpp"
#include "facilities/casino/gambling_button.hpp"
#include "facilities/casino/gambling_coin_fx_net.hpp"
#include "facilities/casino/table_money_counter.hpp"
#include "facilities/golden_vending_machine.hpp"
#include "facilities/vending_machine_interactable.hpp"
#include "match/player_name.hpp"
#include "player/interaction/player_interactor.hpp"
#include "screenshots/studio.hpp"
#include "support/play.hpp"

namespace Roviraz {
namespace {

/// The guest's screen, in a match on that level.
PartyOptions InThe(Studio& studio, const std::string& level) {
    return {.scene = level,
            .prepare =
                [&studio](World& world, int index) {
                    // Index 0 is the host and 1 the guest, so only the guest's world is drawn.
                    if (index == 1) studio.Attach(world);
                },
            .signIn = true};
}

/// Stands the guest in front of the pose's +z, looking at a point above it.
void ShootAt(Studio& studio, Party& party, const Pose& subject, Vec3 from, float height, const std::string& suffix) {
    // The offset turns with the subject, so {0, 0, 2.3} is 2.3 in front of it whichever way it
    // faces. The height of the point looked at is along the world's up.
    PlaceAt(party, party.Guest(), subject.position + subject.rotation * from);
    LookAt(party, party.Guest(), subject.position + Axis::Up * height);
    party.Step(0.3);
    studio.Shoot(party.Guest().GetWorld(), suffix);
}

/// Some money on every table, as a busy evening leaves it.
void StakeOnEveryTable(Party& party) {
    Peer& host = party.Host();
    // Enough for 347 on the first table and 215 on up to three more, 992 in all.
    host.Local<PlayerName>().ServerCreditWithMoney(1000);
    auto& name = host.Local<PlayerName>();
    int amount = 347;
    for (TableMoneyCounter* pot : host.FindAll<TableMoneyCounter>()) {
        // Money on this table sets its cup game going, as ShootAttractionsInUse does on purpose,
        // and the idle pictures need it still.
        if (pot->Object().name == "Shell table") continue;
        pot->ServerAddMoney(&name, amount);
        amount = 215;
    }
    party.Settle();
}

// Expects a plan with at least one vending machine, three casino tables and one flight screen.
// Shop tills may be missing, and their picture is then left out.
void ShootAttractions(Studio& studio, const std::string& level, const TerminalPlan& plan) {
    Party party(InThe(studio, level));
    StartMatch(party);
    const auto& attractions = plan.attractions;
    ShootAt(studio, party, attractions.vendingMachines.front(), {0.6f, 0, 3.4f}, 1.2f, "vending");
    const auto& golden = party.Guest().Find<GoldenVendingMachine>().Object();
    ShootAt(studio, party, golden.WorldPose(), {-0.8f, 0, 3}, 1.1f, "golden");
    if (!attractions.shopTills.empty()) {
        const Pose till = attractions.shopTills.front().till;
        // Only the position goes through Flat; the till's rotation still decides which side is its
        // front.
        ShootAt(studio, party, Pose{Flat(till.position), till.rotation}, {0.4f, 0, 2.4f}, 1.1f, "shop-till");
    }
    StakeOnEveryTable(party);
    const Pose middle = attractions.casinoTables[1];
    ShootAt(studio, party, middle, {0, 0, 5.5f}, 1, "casino");
    for (int i = 0; i < 3; ++i)
        ShootAt(studio, party, attractions.casinoTables[size_t(i)], {0, 0, 2.3f}, 1.2f, fmt::format("table-{}", i));
    ShootAt(studio, party, attractions.flightScreens.back(), {0, 0, 3.6f}, 3.3f, "departures");
    ShootAt(studio, party, plan.lobby.outfitShop, {0.5f, 0, 3}, 1.2f, "outfit-shop");
}

/// The guest shakes a jammed machine, tosses the coin and watches the cups, each caught in the middle.
void ShootAttractionsInUse(Studio& studio) {
    Party party(InThe(studio, "Level 1"));
    StartMatch(party);
    Peer& host = party.Host();
    const auto& attractions = MainTerminalPlan().attractions;
    auto& snacks = *host.GetWorld().FindByName("SNAX machine")->Get<VendingMachineInteractable>();
    // A chance of 1 makes the item stick on every run.
    snacks.stuckItemChance = 1;
    // Server functions take the host's copy of the guest's interactor, not the guest's own.
    snacks.ServerInteract(host.View<PlayerInteractor>(party.Guest()));
    const Pose& machine = snacks.Object().WorldPose();
    PlaceAt(party, party.Guest(), Flat(machine.position + machine.rotation * Vec3(0.8f, 0, 2.6f)));
    LookAt(party, party.Guest(), machine.position + Axis::Up * 1.1f);
    party.Step(1.2);
    host.GetWorld();
    for (int shake = 0; shake < 4; ++shake) snacks.ServerInteract(host.View<PlayerInteractor>(party.Guest()));
    // Short enough to catch the machine still shaking.
    party.Step(0.15);
    studio.Shoot(party.Guest().GetWorld(), "jammed");

    host.GetWorld();
    host.Local<PlayerName>().ServerCreditWithMoney(500);
    auto& name = host.Local<PlayerName>();
    SceneObject& coinTable = *host.GetWorld().FindByName("Coin table");
    coinTable.Get<TableMoneyCounter>()->ServerAddMoney(&name, 120);
    const Pose table = attractions.casinoTables[1];
    PlaceAt(party, party.Guest(), table.position + table.rotation * Vec3(0.6f, 0, 3.2f));
    LookAt(party, party.Guest(), table.position + Axis::Up * 2.6f);
    host.GetWorld();
    // Flipped directly on the host, so the picture need not wait for a round to start by itself;
    // 0.3 seconds later the coin is in the air.
    coinTable.GetInChildren<GamblingCoinFxNet>()->ServerFlip();
    party.Step(0.3);
    studio.Shoot(party.Guest().GetWorld(), "coin-toss");

    host.GetWorld();
    SceneObject& shellTable = *host.GetWorld().FindByName("Shell table");
    // The stake starts the round. After 0.9 seconds the prize is shown, and 2.4 seconds later, 3.3
    // in all, the cups are being shuffled.
    shellTable.Get<TableMoneyCounter>()->ServerAddMoney(&name, 25);
    party.Step(0.9);
    const Pose shell = attractions.casinoTables[2];
    PlaceAt(party, party.Guest(), shell.position + shell.rotation * Vec3(0, 0, 2.1f));
    LookAt(party, party.Guest(), shell.position + Axis::Up * 1.1f);
    studio.Shoot(party.Guest().GetWorld(), "prize-shown");
    party.Step(2.4);
    studio.Shoot(party.Guest().GetWorld(), "shuffle");
}

const Screenshot inUse("attractions-in-use", ShootAttractionsInUse);
// Level name and plan have to belong together, as the guest is placed by the plan inside the level
// that was loaded.
const Screenshot main("attractions", [](Studio& studio) { ShootAttractions(studio, "Level 1", MainTerminalPlan()); });
const Screenshot island("attractions-island",
                        [](Studio& studio) { ShootAttractions(studio, "Level 2", IslandTerminalPlan()); });

} // namespace
} // namespace Roviraz
