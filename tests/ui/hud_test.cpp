/*
 * Checks what the in-game interface shows by stepping a host and a guest and searching the texts
 * and pictures of their worlds. Each test gets a fresh party from the `Hud` fixture. State is
 * mostly changed on the host, often through its view of the guest's player, and then looked for on
 * the guest's screen, so a step has to come between the two. Many checks depend on where an
 * animation stands, which makes the stepped times matter as much as the calls.
 */
#include "ui/ui_handler.hpp"

#include "content/templates/match_items.hpp"
#include "content/templates/weapons.hpp"
#include "engine/input/input.hpp"
#include "engine/render/screen_effect.hpp"
#include "engine/widgets/button.hpp"
#include "engine/widgets/picture.hpp"
#include "engine/widgets/text.hpp"
#include "match/player_name.hpp"
#include "platform/settings.hpp"
#include "player/player_ragdoll_manager.hpp"
#include "support/interface.hpp"
#include "support/play.hpp"
#include "ui/fx/damage_flash_volume_manager.hpp"
#include "ui/local_announcement_text.hpp"
#include "ui/money_ui.hpp"
#include "ui/struggling_and_give_up_ui.hpp"
#include "voice/mute_and_deafen.hpp"

#include <gtest/gtest.h>

namespace Roviraz {
namespace {

struct Hud : testing::Test {
    // Looks at the guest's screen only; tests about the host's call `FindText` with its world.
    bool Sees(std::string_view text) { return FindText(guest.GetWorld(), text); }

    // Only the peer with index 0, the host, runs as in the editor; the test of hiding the
    // interface relies on the guest not doing so.
    Party party{{.prepare = [](World& world, int index) { world.Service<Settings>().editor = index == 0; }}};
    Peer& host = party.Host();
    Peer& guest = party.Guest();
};

TEST_F(Hud, EveryPeerFlashesTheAlertWhenContrabandGetsThrough) {
    StartMatch(party);
    host.Find<GameManager>().ServerAddToContrabandBar(3);
    // The alert must still stand at 2.9 s and be gone by 3.4 s.
    party.Step(2.9);
    for (Peer& peer : party.Everyone()) EXPECT_TRUE(FindText(peer.GetWorld(), "CONTRABAND DETECTED!"));
    party.Step(0.5);
    EXPECT_FALSE(Sees("CONTRABAND DETECTED!"));
}

TEST_F(Hud, AChargeReplacesACooldownAndTheBaseColourComesBack) {
    UiHandler& hud = guest.Find<UiHandler>();
    const Picture &bar = *hud.tazerBar, &ghost = *hud.tazerBarGhost;
    // The bar is transparent when it has nothing to show, as at the end of this test, so only its
    // colour is compared and the alpha is set to 1.
    const Color base = bar.color.WithAlpha(1);
    hud.StartCooldownBar(0.5f);
    party.Step(0.3);
    // Starts 0.3 s into a cooldown of 0.5 s. The 2 s that follow run well past the cooldown's end,
    // so anything left of it would by then have emptied, hidden or recoloured the bar.
    guest.Find<UiHandler>().StartChargeBar(1, Colors::Green);
    party.Step(2);
    EXPECT_EQ(bar.color, Colors::Green);
    EXPECT_EQ(ghost.color, Colors::Green.WithAlpha(0.125f));
    EXPECT_EQ(bar.fillAmount, 1);

    // Resumed half full for 2 s, the bar stands at 0.5 + 0.5 / 2 = 0.75 halfway through. The 2.28
    // s stepped in all go past the end, when it must have faded out.
    guest.Find<UiHandler>().ResumeCooldownBar(2, 0.5f);
    party.Step(1.08);
    EXPECT_EQ(bar.color, base);
    EXPECT_NEAR(bar.fillAmount, 0.75f, 0.02f);
    party.Step(1.2);
    EXPECT_EQ(bar.color.a, 0);
}

TEST_F(Hud, HintsFollowTheRoleAndWhatIsHeld) {
    // The guest is no officer yet, so the duck brings the hint for hiding it but neither of the
    // officer's hints.
    GiveItem(party, guest, RubberDuckTemplate());
    EXPECT_FALSE(Sees("Swap Hip Item"));
    EXPECT_FALSE(Sees("Tackle"));
    EXPECT_TRUE(Sees("Boof Item"));
    HoldFor(party, guest, Actions::Interact);
    EXPECT_FALSE(Sees("Boof Item"));

    MakeOfficer(party, guest);
    GiveItem(party, guest, TaserTemplate());
    EXPECT_TRUE(Sees("Swap Hip Item"));
    EXPECT_TRUE(Sees("Tackle"));
    HoldFor(party, guest, Actions::Tackle);
    EXPECT_FALSE(Sees("Tackle"));
    // The same hint comes back once the tackle may be made again.
    EXPECT_TRUE(party.StepUntil([&] { return Sees("Tackle"); }, 30));
}

TEST_F(Hud, AGainCountsUpAndEndsOnTheNewTotal) {
    party.Step(2);
    host.View<PlayerName>(guest).ServerCreditWithMoney(100);
    // Lets the display of the first gain finish, since it counts up too and its "+1" could be
    // taken for the second one's.
    party.Step(5);
    host.View<PlayerName>(guest).ServerCreditWithMoney(20);
    // Each stage is waited for in turn, which proves the order as well: the gain counts to +20,
    // then the old total appears and rises to the new one.
    for (const char* stage : {"+1", "+10", "+20", "$100", "$120"})
        EXPECT_TRUE(party.StepUntil([&] { return Sees(stage); }, 2)) << stage;
    party.Step(2);
    EXPECT_FALSE(Sees("$120"));
}

TEST_F(Hud, SpendingInTheMiddleOfAGainDoesNotAddTheGainTwice) {
    party.Step(2);
    host.View<PlayerName>(guest).ServerCreditWithMoney(600);
    party.Step(1);
    // Comes while the gain of 600 is still being counted up. The total must end at 600 - 50 = 550;
    // adding the gain once more would make it 1150.
    host.View<PlayerName>(guest).ServerCreditWithMoney(-50);
    party.Step(7);
    EXPECT_EQ(guest.Find<MoneyUI>().TotalAmount(), 550);
}

TEST_F(Hud, TheEscapePromptShowsEvenWhenTheBiteIsHeardOfBeforeTheFall) {
    StrugglingAndGiveUpUi& panel = guest.Find<StrugglingAndGiveUpUi>();
    const ScreenEffect& flash = *guest.Find<DamageFlashVolumeManager>().Object().Get<ScreenEffect>();
    // Set by hand on the guest before the ragdoll begins, to stage the order in which the bite
    // arrives first. Alone it must not open the prompt.
    panel.isLocalPlayerBitten = true;
    party.Step(0.2);
    EXPECT_FALSE(Sees("Mash to break free!"));

    // 30 s keeps the player down for the whole test, so that only the recovery below can close the
    // prompt.
    host.View<PlayerRagdollManager>(guest).ServerBeginRagdoll({}, 30);
    EXPECT_TRUE(party.StepUntil([&] { return flash.weight == 1; }));
    // Five quick presses set the struggle text moving and the flash going; 0.3 s later the text
    // must be back at its resting place and the flash at 0.
    for (int press = 0; press < 5; ++press) HoldFor(party, guest, Actions::Jump, 0.02);
    party.Step(0.3);
    EXPECT_TRUE(Sees("Mash to break free!") && Sees("Struggle") && Sees("Hold to give up"));
    EXPECT_EQ(panel.struggleText->LocalPosition(), Vec3());
    EXPECT_EQ(flash.weight, 0);

    host.View<PlayerRagdollManager>(guest).ServerRecover();
    party.Settle();
    EXPECT_FALSE(Sees("Mash to break free!") || Sees("Struggle") || Sees("Hold to give up"));
}

TEST_F(Hud, OnlyADeveloperHidesItAndNothingComesBackFrozen) {
    // Press and release are both fed before the step, so one call is one keystroke.
    const auto pressU = [&](Peer& peer) {
        peer.Service<Input>().FeedKey(Key::U, true);
        peer.Service<Input>().FeedKey(Key::U, false);
        party.Step(0.3);
    };
    pressU(guest);
    EXPECT_TRUE(Sees("Emote"));

    host.Find<UiHandler>().PlayContrabandAlert("Alert");
    // Only 0.9 s pass between this call and the last check, so the notice's second is not yet
    // over. If it is missing then, hiding the interface has ended it and not its own timer.
    host.Find<LocalAnnouncementText>().DisplayForSeconds("Notice", 1);
    party.Step(0.3);
    pressU(host);
    EXPECT_EQ(VisibleTexts(host.GetWorld()).size(), 0u);
    pressU(host);
    EXPECT_TRUE(FindText(host.GetWorld(), "Emote"));
    EXPECT_FALSE(FindText(host.GetWorld(), "Alert") || FindText(host.GetWorld(), "Notice"));
}

TEST_F(Hud, TheScoreboardListsEveryoneAndOnlyTheHostKicksOthers) {
    // Counts texts that match in full, so each row's button counts once.
    const auto count = [](Peer& peer, std::string_view text) {
        return std::ranges::count(VisibleTexts(peer.GetWorld()), text, &Text::text);
    };
    // The name holds a markup tag, which must be shown as typed and not applied; `LiteralText`
    // gives the form to look for.
    party.Join().Local<PlayerName>().CmdSetPlayerName("<b>Zoë", 0);
    host.View<PlayerName>(guest).ServerCreditWithMoney(1234567);
    for (Peer& peer : party.Everyone()) HoldFor(party, peer, Actions::Scoreboard);
    EXPECT_TRUE(Sees(LiteralText("<b>Zoë")) && Sees("$1,234,567"));
    EXPECT_EQ(count(guest, "Kick") + count(guest, "Ban"), 0);
    // Three players but two buttons: the host gets none for itself.
    EXPECT_EQ(count(host, "Ban"), 2);

    Click(host.GetWorld(), "Kick");
    party.Step(0.5);
    EXPECT_FALSE(party.Guest(1).HasPlayer());
    EXPECT_FALSE(Sees(LiteralText("<b>Zoë")));
    EXPECT_EQ(count(host, "Kick"), 1);
}

TEST_F(Hud, TheHeadphonesButtonTakesClicksWhileTheScoreboardIsOpen) {
    MuteAndDeafen& panel = guest.Find<MuteAndDeafen>();
    // These buttons are found by the place of their picture, not by a text as `Click` does.
    const auto click = [&](const Ref<Button>& button) {
        ClickAt(guest.GetWorld(), button->Object().Get<Picture>()->ScreenRect().Center());
        party.StepFrames(3);
    };
    HoldFor(party, guest, Actions::Scoreboard);
    // The screen is laid out once the pointer has moved.
    guest.Service<Input>().FeedMouse({1, 1});
    party.StepFrames(2);
    click(panel.deafenButton);
    EXPECT_EQ(panel.State(), MuteAndDeafenState::Deafened);
    click(panel.muteButton);
    EXPECT_EQ(panel.State(), MuteAndDeafenState::Deafened) << "without a microphone there is nothing to mute";
    click(panel.deafenButton);
    EXPECT_EQ(panel.State(), MuteAndDeafenState::None);
}

TEST_F(Hud, TheWheelReachesTheLastRowOfAFullScoreboard) {
    // With the fixture's guest this makes 15 guests, so the last to join is `Guest(14)`.
    for (int joined = 0; joined < 14; ++joined) party.Join();
    HoldFor(party, host, Actions::Scoreboard);
    Input& input = host.Service<Input>();
    // The pointer is put over the list before the wheel turns, and the scroll is far longer than
    // needed, to end at the bottom.
    input.FeedMouse(input.ScreenSize() / 2.f);
    input.FeedScroll(-50);
    party.StepFrames(2);
    Click(host.GetWorld(), "Kick");
    party.Step(0.5);
    EXPECT_FALSE(party.Guest(14).HasPlayer());
}

} // namespace
} // namespace Roviraz
