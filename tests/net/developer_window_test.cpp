/*
 * Plays small parties of peers and works the developer tools by key presses, clicks and requests,
 * then reads the outcome from each peer's own world. The prepare callback sets the editor flag as
 * a world is made, and that flag is what sets the developer apart from a plain guest. Requests
 * need time to take effect, so stepping or settling comes between asking and checking. Static
 * requests go through the current world, so the right peer's world has to be selected just before
 * them.
 */
#include <gtest/gtest.h>

#include <tuple>

#include "content/templates/bags.hpp"
#include "engine/input/input.hpp"
#include "engine/render/camera.hpp"
#include "match/player_name.hpp"
#include "net/developer/networking_dev_menu.hpp"
#include "platform/settings.hpp"
#include "player/tov_player_controller.hpp"
#include "support/interface.hpp"
#include "support/play.hpp"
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

    // The button is found by its place, so a change to the window's layout breaks this click. The
    // y is counted back from the screen's height: on a screen 1080 high it would be 928.
    const Vec2 timeScaleButton{280, developer.Service<Input>().ScreenSize().y - 152};
    ClickAt(developer.GetWorld(), timeScaleButton);
    party.StepFrames(3);
    EXPECT_EQ(developer.GetWorld().clocks.scale, 5);
    // Closing the window must also undo its effect: the scale of 5 falls back to 1.
    developer.Find<NetworkingDevMenu>().SetEnabled(false);
    EXPECT_EQ(developer.GetWorld().clocks.scale, 1);

    for (Peer& peer : party.Everyone()) {
        // The result is dropped on purpose: the call makes this peer's world current, so that the
        // two static requests below come from this peer.
        peer.GetWorld();
        NetworkingDevMenu::RequestCreditAllPlayers(100);
        NetworkingDevMenu::RequestSpawnPrefab(DuffleTemplate());
    }
    party.Settle();
    // Both peers asked, but only the developer's request may count. Had the guest's been honoured
    // too, there would be 200 credits and two bags.
    EXPECT_EQ(guest.Local<PlayerName>().Money(), 100);
    EXPECT_EQ(ItemsOf(guest, DuffleTemplate()).size(), 1u);
}

TEST(DeveloperWindow, SpawnsAnItemInTheDevelopersPictureWhicheverWayTheCameraLooks) {
    Party party({.guests = 0, .prepare = [](World& world, int) { world.Service<Settings>().editor = true; }});
    Peer& developer = party.Host();
    PlaceAt(party, developer, QuietSpot);
    // With the player turned a quarter circle, a spawn offset along fixed world axes would land
    // outside the picture.
    developer.Local<TovPlayerController>().polarTransform->SetRotation(Euler(0, 90, 0));
    const auto isInThePicture = [&] {
        // In viewport space z is the distance in front of the camera, and x and y run from 0 to 1
        // across the picture. A point behind the camera can still have x and y in range, so z is
        // tested too. The second check sees two bags, and back() picks the last.
        const Vec3 seen =
            Camera::Main()->WorldToViewportPoint(ItemsOf(developer, DuffleTemplate()).back()->Object().Position());
        return seen.z > 0 && seen.x > 0 && seen.x < 1 && seen.y > 0 && seen.y < 1;
    };

    developer.Local<PlayerName>().CmdDevSpawnInteractable(DuffleTemplate().name);
    party.Settle();
    EXPECT_TRUE(isInThePicture()) << "asked for over the link";

    // The camera in front, looking back at the player.
    developer.Press(Actions::BehindCamToggle);
    party.Step(0.5);
    NetworkingDevMenu::RequestSpawnPrefab(DuffleTemplate());
    party.Settle();
    EXPECT_TRUE(isInThePicture()) << "from the window, looking back";
}

TEST(DeveloperWindow, MAndYDownTogetherSwitchMapsOnceWhicheverComesFirst) {
    Party party({.prepare = [](World& world, int index) { world.Service<Settings>().editor = index == 0; }});
    Peer &developer = party.Host(), &guest = party.Guest();
    Input& keys = developer.Service<Input>();
    using Scenes = std::pair<std::string, std::string>;
    const auto scenes = [&] { return std::pair(developer.GetWorld().SceneName(), guest.GetWorld().SceneName()); };
    // Waits until both peers are in the same scene, so a switch that reaches only the host does
    // not pass.
    const auto settled = [&](const char* scene) {
        return party.StepUntil([&] { return scenes() == Scenes(scene, scene); });
    };
    ASSERT_TRUE(settled("Level 1"));

    // A frame or more apart, as hands press them, and held for a while after.
    for (const auto& [first, second, scene] :
         {std::tuple(Key::M, Key::Y, "Level 2"), std::tuple(Key::Y, Key::M, "Level 1")}) {
        keys.FeedKey(first, true);
        party.StepFrames(2);
        keys.FeedKey(second, true);
        EXPECT_TRUE(settled(scene));
        // The keys stay down for another second. If the chord fired for as long as it is held, the
        // map would have switched again by now.
        party.Step(1);
        EXPECT_EQ(scenes().first, scene);
        keys.FeedKey(first, false);
        keys.FeedKey(second, false);
        party.StepFrames(2);
    }

    // One key let go before the other goes down is no chord, and a guest who is no developer has none.
    for (Key key : {Key::M, Key::Y}) {
        keys.FeedKey(key, true);
        // The frames in between let the press be seen before the release, so the keys are down one
        // after the other and not together.
        party.StepFrames(2);
        keys.FeedKey(key, false);
        party.StepFrames(2);
    }
    for (Key key : {Key::M, Key::Y}) guest.Service<Input>().FeedKey(key, true);
    party.Step(1);
    // This one check covers both the single presses and the guest's chord, since any switch would
    // have left Level 1.
    EXPECT_EQ(scenes(), Scenes("Level 1", "Level 1"));
}

} // namespace
} // namespace Roviraz
