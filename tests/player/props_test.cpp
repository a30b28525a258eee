/*
 * A guest walks into props that the host has set down on the lane, and the host's position is
 * compared with the guest's copy. A second test sends the push command directly, without being
 * near the prop.
 */
#include <gtest/gtest.h>

#include "player/tov_player_rb_pusher.hpp"
#include "support/lane.hpp"

namespace Roviraz {
namespace {

TEST(Props, AGuestShovesEachKindAlongAndTheMatchPutsThemBack) {
    Party party({.delay = 0.05});
    Peer& guest = party.Guest();
    for (const char* name : {"Luggage Trolley", "Wet Floor Sign", "Wheelie Bin", "Beach Ball"}) {
        SceneObject& prop = *party.Host().GetWorld().FindByName(name);
        const Vec3 home = prop.Position();
        const Vec3 ahead = LaneStart + LaneDirection * 3.f;
        // Moved on the host, 3 m ahead of where the guest starts.
        prop.SetPose({ahead, {}});
        EnterLane(party, guest);
        guest.Hold(Actions::Move, {0, 1});
        party.Step(2.5);
        guest.Release(Actions::Move);
        // Time to come to rest, so that the guest's copy can agree within 0.2 m.
        party.Step(6);
        EXPECT_GT(Distance(prop.Position(), ahead), 1) << name;
        EXPECT_LT(Distance(prop.Position(), ahead), 40) << name;
        const SceneObject& copy = guest.Copy(*prop.Get<TovPlayerPushable>())->Object();
        EXPECT_LT(Distance(copy.Position(), prop.Position()), 0.2f) << name;

        // The first three are put back by hand to clear the lane. The ball has to stay last in the
        // list, as its turn starts the match that must carry it home.
        if (prop.name != "Beach Ball") {
            prop.SetPosition(home);
            continue;
        }
        StartMatch(party);
        EXPECT_LT(Distance(copy.Position(), home), 0.1f);
    }
}

TEST(Props, CannotBePushedFromAfar) {
    Party party;
    Peer& guest = party.Guest();
    const auto& prop = party.Host().Find<TovPlayerPushable>();
    const Vec3 home = prop.Object().Position();
    // One point is on the prop but far from the guest, the other at the guest but far from the
    // prop. Neither may move it.
    for (const Vec3& hitPoint : {home, guest.Player().Position()})
        guest.Local<TovPlayerRbPusher>().CmdPush(guest.Copy(prop), Axis::Forward, {0, 0, 50}, hitPoint);
    party.Step(1);
    EXPECT_LT(Distance(prop.Object().Position(), home), 0.05f);
}

} // namespace
} // namespace Roviraz
