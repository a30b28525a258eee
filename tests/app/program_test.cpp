/*
 * Runs the game as a process and checks how it ends: with one line and exit code 1 where there is
 * no display, and with exit code 0 after an interrupt.
 */
#include "support/game_process.hpp"

#include <gmock/gmock.h>

#include <thread>

namespace Roviraz {
namespace {

using testing::HasSubstr;
using testing::Optional;

TEST(Program, WithoutADisplaySaysSoInOneLineAndFails) {
    GameProcess game(GameProcess::Display::None, {});
    EXPECT_THAT(game.ReadLine(), Optional(HasSubstr("no display")));
    EXPECT_EQ(game.ReadLine(), std::nullopt);
    EXPECT_EQ(game.Wait().exitCode, 1);
}

TEST(Program, EndsCleanlyWhenInterrupted) {
    GameProcess game(GameProcess::Display::Offscreen, {"--width", "320", "--height", "200"});
    // The account is made once the window is open.
    for (int tries = 0; tries < 6000 && std::filesystem::is_empty(game.data.path); ++tries)
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    // Reached after at most 6000 waits of 20 ms, two minutes.
    game.Interrupt();
    EXPECT_EQ(game.Wait().exitCode, 0);
}

} // namespace
} // namespace Roviraz
