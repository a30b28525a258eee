#include <gtest/gtest.h>

#include "content/templates/bags.hpp"
#include "engine/input/input.hpp"
#include "match/player_name.hpp"
#include "net/developer/networking_dev_menu.hpp"
#include "platform/settings.hpp"
#include "player/tov_player_controller.hpp"
#include "support/interface.hpp"
#include "support/smuggling.hpp"

namespace Roviraz {
namespace {

TEST(DeveloperWindow, OpensOnlyForADeveloperAndItsButtonsWork) {
    Party party({.prepare = [](World& world, int index) { world.Service<Settings>().editor = index == 0; }});
    Peer &developer = party.Host(), &guest = party.Guest();
    for (Peer& peer : party.Everyone()) peer.Service<Input>().FeedKey(Key::Slash, true);
    party.StepFrames(3);
    EXPECT_FALSE(developer.Local<TovPlayerController>().blocker.CanTakeInput());
    EXPECT_TRUE(guest.Local<TovPlayerController>().blocker.CanTakeInput());

    const Vec2 timeScaleButton{280, developer.Service<Input>().ScreenSize().y - 152};
    ClickAt(developer.GetWorld(), timeScaleButton);
    party.StepFrames(3);
    EXPECT_EQ(developer.GetWorld().clocks.scale, 5);
    developer.Find<NetworkingDevMenu>().SetEnabled(false);
    EXPECT_EQ(developer.GetWorld().clocks.scale, 1);

    for (Peer& peer : party.Everyone()) {
        peer.GetWorld();
        NetworkingDevMenu::RequestCreditAllPlayers(100);
        NetworkingDevMenu::RequestSpawnPrefab(DuffleTemplate());
    }
    party.Settle();
    EXPECT_EQ(guest.Local<PlayerName>().Money(), 100);
    EXPECT_EQ(ItemsOf(guest, DuffleTemplate()).size(), 1u);
}

} // namespace
} // namespace Roviraz
