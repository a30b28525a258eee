/*
 * Follows one spectator from joining, through watching and free flight, to removal by the host's
 * setting. The guest stands at the start of the lane, which gives the flight a known origin.
 */
#include <gtest/gtest.h>

#include "engine/input/input.hpp"
#include "player/spectator.hpp"
#include "replication/network_client.hpp"
#include "replication/network_manager.hpp"
#include "support/lane.hpp"
#include "ui/dropdown_setting.hpp"
#include "ui/settings_ui.hpp"
#include "ui/ui_handler.hpp"

namespace Roviraz {
namespace {

TEST(Spectator, WheelsThroughThePlayersFliesAndIsThrownOutWithTheSetting) {
    Party party;
    EnterLane(party, party.Guest());
    // The host has to accept spectators before the peer joins, and the peer asks for the mode
    // before its player arrives.
    party.Host().Manager().canSpectate = [](Connection&) { return true; };
    Peer& spectator = party.Join(false);
    spectator.Service<NetworkClient>().isSpectatorModeEnabled = true;
    ASSERT_TRUE(party.StepUntil([&] { return spectator.HasPlayer(); }));
    party.Settle();
    EXPECT_FALSE(spectator.Find<UiHandler>().Object().IsActiveInHierarchy());
    const size_t rows = EventLog(party.Guest()).size();

    const SceneObject& eye = spectator.Local<Spectator>().Object();
    // The last two notches both go up, from guest to host and back to guest, so the choice wraps
    // round. One frame must be enough for the eye to arrive.
    for (const auto& [notches, watched] :
         {std::pair{-1.f, &party.Guest()}, {1.f, &party.Host()}, {1.f, &party.Guest()}}) {
        spectator.Service<Input>().FeedScroll(notches);
        party.StepFrames();
        EXPECT_LT(Distance(eye.Position(), ChestOf(spectator, *watched)), 0.1f);
    }
    spectator.Hold(Actions::Move, {0, 1});
    party.Step(1);
    EXPECT_GT(Dot(eye.Position() - LaneStart, LaneDirection), 6);

    party.Host().Find<SettingsUi>().devSpectateSetting->SetValue("Off");
    party.Step(0.5);
    EXPECT_FALSE(spectator.HasPlayer());
    EXPECT_EQ(EventLog(party.Guest()).size(), rows + 1);
}

} // namespace
} // namespace Roviraz
