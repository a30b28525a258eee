/*
 * Checks instants and timers against a World whose clock is stepped by hand, and a delay counted
 * in frames. Game time follows the time scale and real time does not, so a timer must keep to the
 * clock it was made with.
 */
#include "helpers/tov_timer.hpp"

#include <gtest/gtest.h>

#include "engine/core/world.hpp"
#include "helpers/tov.hpp"

namespace Roviraz {
namespace {

TEST(TovInstant, AnUnsetOneIsOutsideEveryCooldownAndCannotBeRead) {
    World world;
    // Offsetting an unset instant must leave it unset, not turn it into a real time of 5.
    const TovInstant unset = TovInstant().Offset(5);
    EXPECT_TRUE(unset.IsOutsideCooldown(100));
    EXPECT_FALSE(unset.IsInsideCooldown(100));
    EXPECT_THROW(unset.ElapsedSeconds(), std::logic_error);
    EXPECT_THROW(TovTimer().IsRunning(), std::logic_error);
}

TEST(TovTimer, RunsOnTheClockThatItWasSetOn) {
    World world;
    const TovInstant now = TovInstant::Time();
    const TovTimer game = TovTimer::SetForTime(0.25), real = TovTimer::SetUntilRealtime(0.25);
    // At the very same moment even a cooldown of 0 still counts as inside.
    EXPECT_TRUE(now.IsInsideCooldown(0));

    Time::SetScale(0.5f);
    // At half speed this step is 0.25 s of real time but 0.125 s of game time: the real timer is
    // done, and the game timer is halfway.
    world.Step(0.25f);
    EXPECT_TRUE(now.IsOutsideCooldown(0));
    EXPECT_TRUE(real.HasElapsed());
    EXPECT_TRUE(game.IsRunning());
    EXPECT_EQ(game.Progress(), 0.5f);
    world.Step(0.25f);
    world.Step(0.25f);
    EXPECT_EQ(game.ProgressClamped(), 1);
    // Three steps make 0.375 s of game time, so the remainder goes negative, 0.25 - 0.375, while
    // the clamped progress stops at 1.
    EXPECT_EQ(game.RemainingSeconds(), -0.125);
}

TEST(Tov, CoDelayLetsThatManyFramesPass) {
    World world;
    uint64_t actedIn = 0;
    world.Step(0.01f);
    world.Create("Owner").Add<Component>().Start(Tov::CoDelay([&] { actedIn = Time::Frame(); }, 3));
    const uint64_t started = Time::Frame();
    // Runs past the third frame, so an action that comes late shows its actual frame and not just
    // 0.
    for (int frame = 0; frame < 6; ++frame) world.Step(0.01f);
    EXPECT_EQ(actedIn, started + 3);
}

} // namespace
} // namespace Roviraz
