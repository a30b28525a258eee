/*
 * Exercises the departures board at three depths: its static text and time helpers as plain
 * functions, one board alone in a bare World, and the boards placed in two levels. The lone board
 * writes its rows into the Text on its own object, so the tests compare LiveRows with that string.
 * Emptying the comment lists between reads shows which parts of the output depend on them.
 */
#include <gmock/gmock.h>

#include "engine/core/world.hpp"
#include "engine/widgets/text.hpp"
#include "facilities/fake_flight_board.hpp"
#include "support/play.hpp"

namespace Roviraz {
namespace {

using namespace std::chrono;

// Whitespace runs shrink to one space, ends are trimmed and letters raised, so the first row
// yields 13 characters, within its limit of 14. Angle brackets go but the tag's letters and slash
// stay, giving BOHIO/B. A lone character yields nothing.
TEST(DeparturesBoard, CleansWhatIsSubmittedForTheBoard) {
    const struct {
        const char* raw;
        int limit;
        const char* clean;
    } cases[] = {{"  bag \t check   air ", 14, "BAG CHECK AIR"},
                 {"x", 20, ""},
                 {"<b>ohio</b>", 20, "BOHIO/B"},
                 {"\n\r  ", 20, ""},
                 {"the very long way to the backrooms", 20, "THE VERY LONG WAY TO"},
                 {"ab  c", 2, "AB"}};
    for (const auto& row : cases) EXPECT_EQ(FakeFlightBoard::CleanForBoard(row.raw, row.limit), row.clean) << row.raw;
    EXPECT_THAT(FakeFlightBoard::ParseSeedText(" OHIO, ;AREA 51|\nGOTHAM,, "),
                testing::ElementsAre("OHIO", "AREA 51", "GOTHAM"));
    // Delta Connection gives DL, not its first two letters; a short name is padded with X.
    EXPECT_EQ(FakeFlightBoard::TwoLettersFromAirline("rizz air"), "RI");
    EXPECT_EQ(FakeFlightBoard::TwoLettersFromAirline("Delta Connection"), "DL");
    EXPECT_EQ(FakeFlightBoard::TwoLettersFromAirline("Q"), "QX");
    EXPECT_EQ(FakeFlightBoard::TwoLettersFromAirline(" "), "XX");
}

TEST(DeparturesBoard, ReadsTimesOnTheDayAndWrapsPastMidnight) {
    // Midnight plus seven hours, so 07:00 is what unreadable parts fall back to: "xx:99" keeps
    // hour 07 and holds the minutes at 59.
    const auto day = FakeFlightBoard::DateTime{floor<days>(system_clock::now()).time_since_epoch()} + hours(7);
    EXPECT_EQ(FakeFlightBoard::FormatHHmm(FakeFlightBoard::ParseHHmm("23:50", day) + minutes(20)), "00:10");
    EXPECT_EQ(FakeFlightBoard::ParseHHmm("nonsense", day), day);
    EXPECT_EQ(FakeFlightBoard::FormatHHmm(FakeFlightBoard::ParseHHmm("xx:99", day)), "07:59");
}

TEST(DeparturesBoard, ListsTheSubmittedPlacesInGreenAndTheRealOnesWithoutTheTag) {
    World world;
    world.Build([&] {
        SceneObject& screen = world.Create("Board");
        screen.Add<Text>();
        auto& board = screen.Add<FakeFlightBoard>();
        board.useRealClock = false;
    });
    auto& board = *world.Find<FakeFlightBoard>();
    const std::string& shown = world.Find<Text>()->text;
    EXPECT_THAT(shown, testing::StartsWith("<b>DEPARTURES</b>\n<size=65%>LIVE BOARD • DESTINATIONS + AIRLINES"));
    EXPECT_THAT(shown, testing::HasSubstr(FakeFlightBoard::HeaderLine() + "\n" + std::string(63, '-') + "\n"));
    EXPECT_EQ(board.LiveRows().size(), 14u);
    EXPECT_THAT(shown, testing::HasSubstr("CHAT"));
    for (const auto& row : board.LiveRows()) {
        EXPECT_TRUE(row.fromCommentsAirline && row.fromCommentsDestination);
        EXPECT_EQ(row.flightNo.size(), 6u);
    }

    // With both lists empty, rows must draw on the built-in Cities and Airlines, and the CHAT tag
    // goes while the SUBMITTED BY COMMENTS line stays.
    board.SetCommentDestinations({}, false);
    board.SetCommentAirlines({}, true);
    EXPECT_THAT(world.Find<Text>()->text, testing::Not(testing::HasSubstr("CHAT")));
    for (const auto& row : board.LiveRows()) {
        EXPECT_THAT(FakeFlightBoard::Cities, testing::Contains(row.destination));
        EXPECT_THAT(FakeFlightBoard::Airlines, testing::Contains(row.airline));
    }
    EXPECT_THAT(world.Find<Text>()->text, testing::HasSubstr("SUBMITTED BY COMMENTS"));
}

TEST(DeparturesBoard, EveryLevelsBoardsTickOver) {
    for (const char* level : {"Level 1", "Level 2"}) {
        SCOPED_TRACE(level);
        Party party({.guests = 0, .scene = level});
        auto boards = party.Host().FindAll<FakeFlightBoard>();
        ASSERT_GE(boards.size(), 4u);
        // Copied, not referenced, so the later text has something to differ from.
        const std::string before = boards.front()->Object().Get<Text>()->text;
        party.Step(20);
        EXPECT_NE(boards.front()->Object().Get<Text>()->text, before);
    }
}

} // namespace
} // namespace Roviraz
