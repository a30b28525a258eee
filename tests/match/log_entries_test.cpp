/*
 * Checks the wording of the event log's rows and how long they stay. The first two tests build
 * entries directly in a bare prepared world, without players. The last two run a party and read
 * the log as the guest sees it, so a row has to travel from the host before it counts.
 */
#include <gmock/gmock.h>

#include "content/game_world.hpp"
#include "content/templates/bags.hpp"
#include "content/templates/match_items.hpp"
#include "match/log/escape_log_entries.hpp"
#include "match/log/log_manager.hpp"
#include "replication/network_manager.hpp"
#include "support/play.hpp"

namespace Roviraz {
namespace {

using testing::EndsWith;
using testing::HasSubstr;

TEST(LogEntries, ASeedPicksTheSameWordsEverywhere) {
    World world;
    PrepareGameWorld(world);
    EXPECT_EQ(EscapeLogEntry("Ann", Colors::Red, 1).ToRichText(),
              "<#FF0000><i>Ann</i><color=\"white\"> said nothing came free with the ticket.");
    const uint32_t duck = RubberDuckTemplate().assetId;
    // Seed 1 must lead to phrase 60 of this list, so adding or reordering phrases can change the
    // expected index.
    EXPECT_THAT(ItemEscapeLogEntry("Ann", {}, duck, {}, 0, 1).ToRichText(),
                EndsWith(std::string(ItemEscapeLogEntry::phrases[60].b)));
    EXPECT_THAT(BoofEscapeLogEntry("Ann", {}, duck, {}, 0, 1).ToRichText(),
                EndsWith(std::string(BoofEscapeLogEntry::phrases[32].b)));
    EXPECT_THAT(CupcakeLogEntry(" ", {}, {}, true, 1).ToRichText(),
                HasSubstr(std::string(CupcakeLogEntry::civilians[9])));
    EXPECT_LT(ItemEscapeLogEntry("Ann", {}, 12345u, {}, 2'000'000'000, 1).ToRichText().size(), 2000u);
}

TEST(LogEntries, ABagIsNamedWithItsContentsInCatalogOrder) {
    World world;
    PrepareGameWorld(world);
    const uint32_t bag = HandbagTemplate().assetId, duck = RubberDuckTemplate().assetId,
                   ball = FootballTemplate().assetId;
    const auto name = [](uint32_t container, std::vector<uint32_t> items) {
        return BagEscapeLogEntry::ToItemName(container, items, 1);
    };
    // Equal ids are merged and counted, and the order of the input is ignored: ball, duck, ball
    // puts the duck first.
    EXPECT_EQ(name(bag, {ball, duck, ball}), "a handbag with a rubber duck, and two footballs");
    EXPECT_EQ(name(bag, std::vector(21, duck)), "a handbag with 21 rubber ducks");
    // An id that names no item is left out of the list, while an unknown container gives NULL for
    // the whole name.
    EXPECT_EQ(name(bag, {777}), "a handbag with nothing");
    EXPECT_EQ(name(777, {duck}), "NULL");
}

TEST(EventLog, KeepsTenRowsForTenSeconds) {
    Party party;
    // Twelve seconds outlast the rows about joining, which would otherwise be counted among the
    // ten.
    party.Step(12);
    for (int line = 0; line < 11; ++line) party.Host().Find<LogManager>().RpcAppendSimple(std::to_string(line));
    party.Step(1.5);
    EXPECT_EQ(EventLog(party.Guest()).size(), 10u);
    EXPECT_EQ(EventLog(party.Guest()).front(), "1");
    party.Step(10);
    EXPECT_TRUE(EventLog(party.Guest()).empty());
}

TEST(EventLog, EachPlayerJoinsOnceAndNotAgainAtEverySceneChange) {
    Party party;
    const auto joined = [&] {
        return std::ranges::count_if(EventLog(party.Guest()),
                                     [](const std::string& row) { return row.ends_with(" joined the game."); });
    };
    party.Step(2);
    EXPECT_EQ(joined(), 2);
    // The two earlier rows expire here, so a count of 0 after the scene change means that nobody
    // was announced again.
    party.Step(11);
    party.Host().Manager().ServerChangeScene("Level 2");
    party.Step(3);
    ASSERT_EQ(party.Host().GetWorld().SceneName(), "Level 2");
    EXPECT_EQ(joined(), 0);
    party.Join();
    party.Step(2);
    EXPECT_EQ(joined(), 1);
}

} // namespace
} // namespace Roviraz
