/*
 * Plays a host and its guests at the wager, coin and shell tables and checks where the money goes.
 * A test gives a player money on the host, stakes it by holding a button on the guest or by adding
 * it straight to the host's pot, lets the party settle, then reads either side's copy of the
 * table. Adding to a pot directly does not charge the player, so tests whose sums must balance
 * take the stake from the player's name first. The last test checks that balance over a long
 * random run of stakes, withdrawals and departures.
 */
#include <gmock/gmock.h>

#include "engine/physics/rigidbody.hpp"
#include "engine/widgets/text.hpp"
#include "facilities/casino/chip_stack_interactable.hpp"
#include "facilities/casino/cup_manager.hpp"
#include "facilities/casino/gambling_button.hpp"
#include "facilities/casino/gambling_coin_net.hpp"
#include "facilities/casino/gambling_coin_stack_net.hpp"
#include "facilities/casino/solo_cup.hpp"
#include "facilities/casino/table_money_counter.hpp"
#include "match/game_manager.hpp"
#include "match/player_mode_manager.hpp"
#include "match/player_name.hpp"
#include "player/interaction/player_interactor.hpp"
#include "support/play.hpp"

namespace Roviraz {
namespace {

// Looks among inactive objects too, and throws when the name is missing, so a renamed table fails
// its test with a message instead of a null dereference.
SceneObject& Table(Peer& peer, std::string_view name) {
    SceneObject* table = peer.GetWorld().FindByName(name, Inactive::Include);
    if (!table) throw std::runtime_error(fmt::format("No {} here.", name));
    return *table;
}

// Gives this peer's own copy of the pot. Changes are made on the host's; a guest's follows after
// the party has settled.
TableMoneyCounter& Pot(Peer& peer, std::string_view table) {
    return *Table(peer, table).Get<TableMoneyCounter>();
}

// Reads the host's copy whoever is asked about, so money checked through it is what the server
// holds and not what a guest believes.
PlayerName& NameOf(Party& party, Peer& whose) {
    return party.Host().View<PlayerName>(whose);
}

void GiveMoney(Party& party, Peer& whose, int amount) {
    NameOf(party, whose).ServerCreditWithMoney(amount);
    party.Settle();
}

/// Stands before the table and points at one of its things.
void PointAt(Party& party, Peer& peer, SceneObject& thing) {
    const SceneObject& table = thing.Root();
    // Stands 1.6 out in front of the table and shifts by 0.3 of the thing's offset from its
    // middle, so a button 1 to the side moves the player 0.3 that way.
    PlaceAt(party, peer,
            Flat(table.Position() + table.Forward() * 1.6f + (thing.Position() - table.Position()) * 0.3f));
    LookAt(party, peer, thing.Position() + Axis::Up * 0.03f);
}

// Searches direct children only and takes the first of that name.
SceneObject& Child(SceneObject& table, std::string_view name) {
    for (SceneObject* child : table.Children())
        if (child->name == name) return *child;
    throw std::runtime_error(fmt::format("No {} on the table.", name));
}

// Counts come largest chip first: 100, 25, 10, 5. The expected lists below rely on that order.
std::vector<int> ChipCounts(Peer& peer) {
    std::vector<int> counts;
    for (const int value : {100, 25, 10, 5})
        counts.push_back(
            Child(Table(peer, "Wager table"), fmt::format("Chips {}", value)).Get<ChipStackInteractable>()->chipCount);
    return counts;
}

// The party comes first because the two references are taken from it as the fixture is built.
class Casino : public testing::Test {
protected:
    Party party;
    Peer& host = party.Host();
    Peer& guest = party.Guest();
};

TEST_F(Casino, HoldingABetButtonStakesFasterAndFasterAndTheChipsShowThePot) {
    GiveMoney(party, guest, 1000);
    SceneObject& bet = Child(Table(guest, "Wager table"), "Bet 5");
    PointAt(party, guest, bet);
    HoldFor(party, guest, Actions::Interact, 1.02);
    // The press and four held bets, at 0.5, 0.71, 0.87 and 1 s.
    EXPECT_EQ(Pot(guest, "Wager table").TotalMoney(), 25);
    EXPECT_EQ(NameOf(party, guest).Money(), 975);

    // This adds to the stake without charging the guest, who still holds 975 and gets the whole
    // 347 on withdrawing.
    Pot(host, "Wager table").ServerAddMoney(&NameOf(party, guest), 322);
    party.Settle();
    // 347 is 3 x 100, 1 x 25 and 2 x 10, with 2 left over. That remainder is less than a 5 chip
    // but still shows as one, so a small rest stays visible on the table.
    EXPECT_THAT(ChipCounts(guest), testing::ElementsAre(3, 1, 2, 1));
    EXPECT_TRUE(Shows(guest, "$347"));

    // Taking one stack withdraws the player's whole stake, not just the chips of that value.
    Child(Table(host, "Wager table"), "Chips 5")
        .Get<ChipStackInteractable>()
        ->ServerInteract(host.View<PlayerInteractor>(guest));
    party.Settle();
    EXPECT_THAT(ChipCounts(guest), testing::ElementsAre(0, 0, 0, 0));
    EXPECT_EQ(NameOf(party, guest).Money(), 975 + 347);
}

TEST_F(Casino, AHeldButtonWaitsWhileThePlayerCannotPay) {
    GiveMoney(party, guest, 25);
    PointAt(party, guest, Child(Table(guest, "Wager table"), "Bet 10"));
    // Two bets of 10 leave 5, too little for a third. Two seconds is long enough for more held
    // bets than that, so it is the money that stops them.
    HoldFor(party, guest, Actions::Interact, 2);
    EXPECT_EQ(Pot(guest, "Wager table").TotalMoney(), 20);
    EXPECT_EQ(NameOf(party, guest).Money(), 5);
}

TEST_F(Casino, TheWagerIsSharedAmongTheWinningSideAtTheEndOfTheMatch) {
    Peer& second = party.Join();
    Peer& smuggler = party.Join();
    MakeOfficer(party, guest);
    MakeOfficer(party, second);
    TableMoneyCounter& pot = Pot(host, "Wager table");
    const std::pair<Peer*, int> stakes[] = {{&guest, 10}, {&second, 20}, {&smuggler, 35}};
    for (const auto& [who, stake] : stakes) {
        // The player receives the stake and pays it again, ending at 0, so what they hold after
        // the cash-out came from the pot alone.
        GiveMoney(party, *who, stake);
        NameOf(party, *who).ServerCreditWithMoney(-stake);
        pot.ServerAddMoney(&NameOf(party, *who), stake);
    }
    pot.ServerCashOutWinningWagerInvestors(true);
    party.Settle();
    // The losing 35 is split evenly between the two officers however much each staked: 17 each,
    // and the odd one goes to the guest. Each also gets their own stake back, so 28 + 37 accounts
    // for all 65.
    EXPECT_EQ(NameOf(party, guest).Money(), 18 + 10);
    EXPECT_EQ(NameOf(party, second).Money(), 17 + 20);
    EXPECT_EQ(NameOf(party, smuggler).Money(), 0);
    EXPECT_EQ(Pot(guest, "Wager table").TotalMoney(), 0);
}

TEST_F(Casino, TheWagerOnTheMatchIsSettledWhenItEnds) {
    MakeOfficer(party, guest);
    // The match has to start before the stakes go in, because its start clears the pots.
    StartMatch(party);
    TableMoneyCounter& pot = Pot(host, "Wager table");
    for (const auto& [who, stake] : {std::pair(&guest, 10), std::pair(&host, 30)}) {
        GiveMoney(party, *who, 50);
        NameOf(party, *who).ServerCreditWithMoney(-stake);
        pot.ServerAddMoney(&NameOf(party, *who), stake);
    }
    party.Settle();
    EXPECT_EQ(Pot(guest, "Wager table").moneyText->text, "$40");
    host.Find<GameManager>().ServerTimeWarpEndGameCopsWin();
    ASSERT_TRUE(party.StepUntil([&] { return pot.TotalMoney() == 0; }, 10));
    party.Settle();
    // The officer's own 10 and the smuggler's 30, besides whatever the match pays.
    EXPECT_GE(NameOf(party, guest).Money(), 40 + 40);
    EXPECT_EQ(Pot(guest, "Wager table").moneyText->text, "");
}

TEST_F(Casino, MultipliersCutTowardZeroAndNeverOverflow) {
    TableMoneyCounter& pot = Pot(host, "Coin table");
    PlayerName& mine = host.Local<PlayerName>();
    PlayerName& theirs = NameOf(party, guest);
    pot.ServerAddMoney(&mine, 3);
    pot.ServerAddMoney(&theirs, 1);
    // The product is cut, not rounded: 3 x 1.5 = 4.5 pays 4, and 1 x 1.5 pays 1.
    pot.ServerApplyMultiplier(1.5f);
    EXPECT_EQ(pot.GetPlayerMoney(&mine), 4);
    EXPECT_EQ(pot.GetPlayerMoney(&theirs), 1);
    // Now 4 becomes 2 and 1 becomes 0. A stake that reaches 0 loses its entry, which leaves one
    // player in the pot.
    pot.ServerApplyMultiplier(0.5f);
    EXPECT_EQ(pot.GetPlayerMoney(&theirs), 0);
    EXPECT_EQ(pot.PlayerMoneyByPlayer().Count(), 1);

    pot.ServerAddMoney(&theirs, std::numeric_limits<int>::max() - 10);
    // Both the single stake and the sum over players stop at the largest int. The host's own 2
    // becomes 8.
    pot.ServerApplyMultiplier(4);
    EXPECT_EQ(pot.GetPlayerMoney(&theirs), std::numeric_limits<int>::max());
    EXPECT_EQ(pot.TotalMoney(), std::numeric_limits<int>::max());
    EXPECT_FALSE(pot.ServerAddMoney(&mine, -5));
    // A negative multiplier is ignored, as the negative stake was refused just before, so the 8
    // stands.
    pot.ServerApplyMultiplier(-1);
    EXPECT_EQ(pot.GetPlayerMoney(&mine), 8);
}

TEST_F(Casino, TheCoinFliesByPhysicsLandsAndPaysByItsFaceWhileNoStakesAreTaken) {
    GiveMoney(party, guest, 500);
    SceneObject& table = Table(host, "Coin table");
    TableMoneyCounter& pot = *table.Get<TableMoneyCounter>();
    auto& coin = *table.GetInChildren<GamblingCoinFxNet>();
    pot.ServerAddMoney(&NameOf(party, guest), 347);
    party.Settle();
    auto& pile = *Table(guest, "Coin table").GetInChildren<GamblingCoinStackNet>();
    // The pile shows whole hundreds as coins and the rest as cents: 347 is 3 and 47.
    EXPECT_EQ(pile.coinCount, 3);
    EXPECT_EQ(pile.centCount, 47);

    PointAt(party, guest, Table(guest, "Coin table").GetInChildren<GamblingCoinFxNet>()->Object());
    // Taken before the flip, as the height in flight is measured from here.
    const Vec3 rest = coin.Object().Position();
    HoldFor(party, guest, Actions::Interact);
    EXPECT_TRUE(coin.isFlipping);
    party.Step(0.3);
    EXPECT_GT(coin.Object().Position().y, rest.y + 1);
    EXPECT_GT(Table(guest, "Coin table").GetInChildren<GamblingCoinFxNet>()->Object().Position().y, rest.y + 1);
    // While the coin is in the air, neither a new stake nor a withdrawal from the pile is allowed,
    // so the sum being played for cannot change.
    EXPECT_FALSE(pot.ServerAddMoney(&NameOf(party, guest), 5));
    EXPECT_FALSE(pile.CanInteract(guest.Local<PlayerInteractor>()));

    ASSERT_TRUE(party.StepUntil([&] { return !coin.isFlipping; }, 20));
    party.Settle();
    // The throw is left to physics, so the expected payout is worked out from the face that came
    // up: nothing for tails, double for heads or the side.
    const auto face = coin.GetOrientation();
    const int expected = face == GamblingCoinFxNet::CoinOrientation::Tails ? 0 : 347 * 2;
    EXPECT_EQ(Pot(guest, "Coin table").TotalMoney(), expected);
    EXPECT_EQ(Table(guest, "Coin table").Get<GamblingCoinNet>()->level,
              face == GamblingCoinFxNet::CoinOrientation::Heads  ? 1
              : face == GamblingCoinFxNet::CoinOrientation::Side ? 3
                                                                 : 0);
    // The coin that guests see lies where the host's came to rest.
    EXPECT_LT(Length(Table(guest, "Coin table").GetInChildren<GamblingCoinFxNet>()->Object().Position() -
                     coin.Object().Position()),
              0.05f);
}

TEST_F(Casino, ACoinThatNeverComesToRestIsPutBackWithNoResult) {
    SceneObject& table = Table(host, "Coin table");
    TableMoneyCounter& pot = *table.Get<TableMoneyCounter>();
    auto& coin = *table.GetInChildren<GamblingCoinFxNet>();
    const Vec3 rest = coin.Object().Position();
    pot.ServerAddMoney(&host.Local<PlayerName>(), 40);
    coin.ServerFlip();
    party.Step(0.1);
    host.GetWorld();
    // Without gravity and with a steady spin the coin cannot settle, so only the time limit can
    // end the flip. It is still flying about 10 s in and has been put back by about 16 s.
    coin.Object().Get<Rigidbody>()->useGravity = false;
    coin.Object().Get<Rigidbody>()->SetAngularVelocity({0, 3, 0});
    party.Step(10);
    EXPECT_TRUE(coin.isFlipping);
    party.Step(6);
    EXPECT_FALSE(coin.isFlipping);
    EXPECT_EQ(pot.TotalMoney(), 40);
    EXPECT_LT(Length(coin.Object().Position() - rest), 0.03f);
}

TEST_F(Casino, HeadsAndTailsMoveTheStreakAndAFreshStakeStartsItAgain) {
    SceneObject& table = Table(host, "Coin table");
    TableMoneyCounter& pot = *table.Get<TableMoneyCounter>();
    auto& streak = *table.Get<GamblingCoinNet>();
    PlayerName& mine = host.Local<PlayerName>();
    pot.ServerAddMoney(&mine, 10);
    for (int flip = 0; flip < 5; ++flip) streak.ServerOnCoinFlipped(GamblingCoinFxNet::CoinOrientation::Heads);
    EXPECT_EQ(streak.level, 3);
    // The five heads multiply by 2, 2, 2.5, 3 and 3, taking 10 to 20, 40, 100, 300 and 900. The
    // level stops at 3, and so does the multiplier.
    EXPECT_EQ(pot.TotalMoney(), 10 * 2 * 2 * 2.5 * 3 * 3);
    pot.ServerAddMoney(&mine, 1);
    EXPECT_EQ(streak.level, 0);
    // Landing on its side takes the streak straight to 3 from any level, here from 0.
    streak.ServerOnCoinFlipped(GamblingCoinFxNet::CoinOrientation::Side);
    EXPECT_EQ(streak.level, 3);
    streak.ServerOnCoinFlipped(GamblingCoinFxNet::CoinOrientation::Tails);
    EXPECT_EQ(streak.level, 0);
    EXPECT_EQ(pot.TotalMoney(), 0);
}

std::vector<Vec3> CupPlaces(Peer& peer) {
    std::vector<Vec3> places;
    // Positions are local to the cups' parent and in the order of soloCups, so the same index can
    // be compared between peers.
    for (SoloCup* cup : Table(peer, "Shell table").GetInChildren<CupManager>()->soloCups)
        places.push_back(cup->Object().LocalPosition());
    return places;
}

void ExpectSamePlaces(const std::vector<Vec3>& a, const std::vector<Vec3>& b) {
    // Stops this helper before it indexes past the shorter list. It does not stop the test that
    // called it.
    ASSERT_EQ(a.size(), b.size());
    for (size_t i = 0; i < a.size(); ++i) EXPECT_LT(Length(a[i] - b[i]), 0.001f) << "cup " << i;
}

TEST_F(Casino, TheShellGameShufflesAlikeEverywhereAndPaysARightPick) {
    GiveMoney(party, guest, 100);
    PointAt(party, guest, Child(Table(guest, "Shell table"), "Bet 10"));
    // A single bet is enough to start the game, and the table takes no more money until it is
    // over.
    HoldFor(party, guest, Actions::Interact);
    auto& game = *Table(host, "Shell table").Get<CupManager>();
    EXPECT_TRUE(game.isGameRunning);
    EXPECT_FALSE(Pot(host, "Shell table").CanAddMoney());
    // Waits on the guest's copy, since it is the guest who picks and their game may reach this
    // point after the host's.
    ASSERT_TRUE(party.StepUntil([&] { return Table(guest, "Shell table").Get<CupManager>()->canGuess.Get(); }, 12));
    party.Step(0.5);
    ExpectSamePlaces(CupPlaces(host), CupPlaces(guest));

    const auto& cups = Table(guest, "Shell table").Get<CupManager>()->soloCups;
    SoloCup& pick = *cups.front();
    PointAt(party, guest, pick.Object());
    HoldFor(party, guest, Actions::Interact);
    party.Step(1);
    const int money = NameOf(party, guest).Money();
    // The pick is the first cup, right or not. After staking 10 of 100 the guest has 90; a right
    // pick returns double the stake, 90 + 20 = 110.
    EXPECT_THAT(money, testing::AnyOf(90, 110));
    EXPECT_EQ(Pot(guest, "Shell table").TotalMoney(), 0);
    EXPECT_FALSE(game.isGameRunning);
    EXPECT_TRUE(Pot(host, "Shell table").CanAddMoney());
}

TEST_F(Casino, AnOddStakeIsGivenBackAndAMatchStartingMidGamePutsTheCupsBack) {
    const auto before = CupPlaces(guest);
    TableMoneyCounter& pot = Pot(host, "Shell table");
    PlayerName& theirs = NameOf(party, guest);
    GiveMoney(party, guest, 7);
    theirs.ServerCreditWithMoney(-7);
    pot.ServerAddMoney(&theirs, 7);
    // The table refuses to hold 7 and pays it back itself, which undoes the charge made two lines
    // above.
    EXPECT_EQ(pot.TotalMoney(), 0);
    EXPECT_EQ(theirs.Money(), 7);

    theirs.ServerCreditWithMoney(-5);
    pot.ServerAddMoney(&theirs, 5);
    // A second stake in the same frame is refused, so the table cannot stay blocked.
    EXPECT_FALSE(pot.ServerAddMoney(&theirs, 5));
    party.Step(3);
    StartMatch(party);
    party.Settle();
    for (Peer& peer : party.Everyone()) {
        EXPECT_FALSE(Table(peer, "Shell table").Get<CupManager>()->isGameRunning);
        ExpectSamePlaces(CupPlaces(peer), before);
    }
    EXPECT_TRUE(pot.CanAddMoney());
    // Of the 7, the 5 staked on the running game has been taken and 2 remain.
    EXPECT_EQ(theirs.Money(), 2);
}

TEST_F(Casino, MoneyIsNeitherMadeNorLostByStakingWithdrawingLeavingAndJoining) {
    std::vector<Peer*> players = {&guest, &party.Join(), &party.Join()};
    // The shell table is left out because its game pays out or takes stakes. No coin is flipped
    // here either, so every sum has to balance.
    std::vector<TableMoneyCounter*> pots = {&Pot(host, "Wager table"), &Pot(host, "Coin table")};
    std::mt19937 draw(7);
    int64_t given = 0, departed = 0, leftInPots = 0;
    // Adds up what departed players took along, what those present hold and what lies in the pots.
    // It must equal the money given so far after every round.
    const auto total = [&] {
        int64_t sum = departed;
        for (Peer& peer : party.Everyone()) sum += NameOf(party, peer).Money();
        for (const TableMoneyCounter* pot : pots) sum += pot->TotalMoney();
        return sum;
    };
    const auto give = [&](Peer& peer) {
        GiveMoney(party, peer, 300);
        given += 300;
    };
    for (Peer* peer : players) give(*peer);
    for (int round = 0; round < 90; ++round) {
        const size_t who = draw() % players.size();
        PlayerName& name = NameOf(party, *players[who]);
        TableMoneyCounter& pot = *pots[draw() % pots.size()];
        // Of eight draws, one makes the player leave, two withdraw their stake and the other five
        // try a random button.
        switch (draw() % 8) {
        case 0: {
            // A player who leaves takes their money along and leaves their stakes behind.
            departed += name.Money();
            // Read before Leave, after which `name` must not be used. The newcomer's name is
            // looked up again below.
            for (const TableMoneyCounter* table : pots) leftInPots += table->GetPlayerMoney(&name);
            party.Leave(*players[who]);
            party.Step(0.5);
            players[who] = &party.Join();
            EXPECT_EQ(NameOf(party, *players[who]).Money(), 0);
            give(*players[who]);
            break;
        }
        case 1:
        case 2: pot.ServerCashOutPlayer(&name); break;
        default: {
            auto buttons = pot.Object().GetAllInChildren<GamblingButton>();
            buttons[draw() % buttons.size()]->TryPurchase(&host.View<PlayerInteractor>(*players[who]), &name, true);
        }
        }
        party.StepFrames(3);
        ASSERT_EQ(total(), given) << "round " << round;
    }
    // The match's start gives every stake back to whoever is still there; the stakes of those who left are gone.
    StartMatch(party);
    for (const TableMoneyCounter* pot : pots) EXPECT_EQ(pot->TotalMoney(), 0);
    // Guards the test itself: with no stake left behind by a leaver, the last check would prove
    // nothing about them.
    EXPECT_GT(leftInPots, 0);
    EXPECT_EQ(total(), given - leftInPots);
}

} // namespace
} // namespace Roviraz
