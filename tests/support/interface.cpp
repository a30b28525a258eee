/*
 * Finds and clicks what is on a world's screen, and leads a game through its screens for a visitor
 * to look at. `TourScreens` starts a party of three, stages the lobby, match and pause screens on
 * the host, then stops the session and goes through the main menu. Clicks are only fed to the
 * input, so a step has to follow before their effect can be seen. The clicks rest on `FindText`,
 * which in turn reads the laid-out widgets through `VisibleTexts`.
 */
#include "support/interface.hpp"

#include "ads/cross_promo_controller.hpp"
#include "ads/hide_banner_handler.hpp"
#include "ads/qe_loading.hpp"
#include "engine/input/input.hpp"
#include "engine/widgets/text.hpp"
#include "engine/widgets/widget_screen.hpp"
#include "match/log/log_manager.hpp"
#include "match/player_mode_manager.hpp"
#include "match/player_name.hpp"
#include "net/menu/join_button_prefab.hpp"
#include "net/menu/join_public_logic.hpp"
#include "net/menu/main_menu_singleton.hpp"
#include "npc/dog/cupcake_warning_text.hpp"
#include "platform/preferences.hpp"
#include "platform/settings.hpp"

#include "content/screens/screens.hpp"
#include "content/templates/bags.hpp"
#include "content/templates/contraband_items.hpp"
#include "content/templates/weapons.hpp"
#include "player/actions.hpp"
#include "player/player_ragdoll_manager.hpp"
#include "player/player_stamina.hpp"
#include "replication/network_manager.hpp"
#include "support/play.hpp"
#include "ui/agent_ui_singleton.hpp"
#include "ui/connecting_text.hpp"
#include "ui/hiding_in_bag_ui.hpp"
#include "ui/local_announcement_text.hpp"
#include "ui/struggling_and_give_up_ui.hpp"
#include "ui/tov_cursor_net_debug.hpp"
#include "ui/ui_handler.hpp"
#include "ui/ui_text_manager.hpp"
#include "ui/you_cannot_enter_this_area.hpp"

#include <ranges>
#include <stdexcept>

namespace Roviraz {
namespace {

using Visit = std::function<void(const std::string&)>;

/// As long as a name may be, to show that every screen makes room for it.
const std::string LongestName = "Maximiliana Featherstonehaugh-Wu";
// `sizeof` counts the closing null too: 33 - 1 = 32.
static_assert(sizeof("Maximiliana Featherstonehaugh-Wu") - 1 == 32);

/// Stages the screens on the host of a party of three.
struct Tour {
    Party& party;
    Visit visit;
    Peer& host = party.Host();

    // The banner is raised after the steps, once the screen has had time to appear, because a
    // screen may carry an object that puts banners away.
    void Show(const std::string& screen, double afterSeconds = 0.3) {
        party.Step(afterSeconds);
        ShowTopBanner(host.GetWorld());
        visit(screen);
    }
    void Tap(const ActionBinding& action) {
        host.Tap(action);
        party.StepFrames(2);
    }
    // Throws through `Click` when the text is not visible, so a tour stops at the first screen
    // that failed to open.
    void Press(std::string_view text) {
        Click(host.GetWorld(), text);
        party.StepFrames(2);
    }

    /// Each peer goes by a name that a player might have, and is seen to join by it: the lines of their first names,
    /// which the harness gives, have gone by then.
    void Name() {
        const std::string names[] = {"Ana", LongestName, "Björn"};
        party.Step(11);
        // Only the second use moves `index` on, so both calls speak of the same name: the host is
        // "Ana", the first guest has the longest name and the second is "Björn".
        for (int index = 0; Peer & peer : party.Everyone()) {
            peer.Local<PlayerName>().CmdSetPlayerName(names[index % 3], 0);
            host.Find<LogManager>().RpcAppendPlayerJoined(names[index++ % 3], false);
        }
        party.Step(0.5);
    }

    void Lobby() {
        Name();
        host.Find<UiHandler>().startText->SetActive(true);
        Show("lobby", 1);
        Tap(Actions::Manual);
        Show("manual");
        Tap(Actions::Manual);
    }

    void Match() {
        host.Local<PlayerModeManager>().ServerSetIsAgent(true);
        StartMatch(party);
        Show("objective", 1);
        // Lets the messages of the match's start pass before the display is filled.
        party.Step(6);

        host.Find<GameManager>().ServerAddToContrabandBar(13);
        host.Local<PlayerName>().ServerCreditWithMoney(12500);
        host.Local<PlayerStamina>().DecreaseStamina(45);
        LogManager& log = host.Find<LogManager>();
        log.RpcAppendPlayerMessagePlayer("Ana", true, " arrested ", LongestName, false);
        log.RpcAppendCivilianAttacked("Ana", true, "", "tased", 3);
        log.RpcAppendSwitchTeams("Björn", false);
        log.RpcAppendPlayerJoined("Chidi", false);
        log.RpcAppendLockdownBegin("Ana", true);
        // Both last 2 s, and the "hud" visit comes after 0.9 s, while they still run. The "money"
        // visit follows 3.8 s later, well after them.
        host.Find<UiHandler>().ShowSpottedIconForSeconds(2);
        host.Find<UiHandler>().StartCooldownBar(2);
        host.Find<AgentUISingleton>().thumbsDownImages[0]->SetActive(true);
        Show("hud", 0.9);
        Show("money", 3.8);

        // A duffle has the longest description and a full row of stars over it.
        const HeldItemInteractable& duffle = SpawnItem(party, DuffleTemplate(), QuietSpot + Vec3(0, 0.2f, 0));
        party.Step(1);
        Approach(party, host, duffle.Object().Position());
        // The role changes for the "hover" visit alone, and is back before the taser is handed
        // over.
        host.Local<PlayerModeManager>().ServerSetIsAgent(false);
        Show("hover");
        host.Local<PlayerModeManager>().ServerSetIsAgent(true);
        GiveItem(party, host, TaserTemplate());
        host.Find<UiTextManager>().SetIsShowingInterrogatorRevealed(true);
        // Outlasts the 0.3 s that `Show` steps by default, so the notice is still up at the visit.
        host.Find<YouCannotEnterThisArea>().DisplayForSeconds(0.5f);
        Show("hints");

        // Far longer than the visit needs. `ServerRecover` ends it early, so that the next screen
        // is not shown from the floor.
        host.Local<PlayerRagdollManager>().ServerBeginRagdoll({}, 30);
        host.Find<StrugglingAndGiveUpUi>().isLocalPlayerBitten = true;
        host.Find<LocalAnnouncementText>().DisplayForSeconds("You're Not The Host!", 1);
        // A smuggler whom a handler's dog has bitten is mostly still revealed to it, so the warning shows too.
        host.Find<CupcakeWarningText>().warningText->SetEnabled(true);
        Show("struggle", 1);
        host.Local<PlayerRagdollManager>().ServerRecover();
        host.Find<HidingInBagUi>().SetOverlayShown(true);
        Show("hiding", 2);
        // Taken off again, as it would otherwise lie over the menus that come next.
        host.Find<HidingInBagUi>().SetOverlayShown(false);
    }

    void Menus() {
        Tap(Actions::Scoreboard);
        Show("scoreboard");
        Tap(Actions::Scoreboard);
        Tap(Actions::Pause);
        Show("pause");
        Press("Settings");
        Show("settings");
        Press("Voice Chat");
        Press("Auto");
        Show("settings-voice");
        Press("Players");
        Show("settings-players");
        Press("Bans");
        Show("settings-bans");
        // Pause is tapped once more at the end, as the settings were reached through it.
        Tap(Actions::Pause);
    }
};

// Fills the list directly from the browser's own row prefab, so no lobby has to be found on a
// network. It makes eleven rows: three special ones and "Gate 1" to "Gate 8".
void AddLobbyRows(JoinPublicLogic& browser) {
    const auto add = [&](std::string name, int players) -> JoinButtonPrefab& {
        SceneObject& object =
            browser.GetWorld().Instantiate(*browser.joinButtonPrefab, {}, browser.lobbiesContentTransform);
        JoinButtonPrefab& row = *object.Get<JoinButtonPrefab>();
        row.SetLobbyName(name + "'s Roviraz");
        row.SetPlayerCount(players);
        return row;
    };
    add("Marta", 7);
    // With "'s Roviraz" behind it, the 32-character name makes a title of 42, beside a count of
    // three digits.
    add(LongestName, 250);
    add("Ignatius", 2).SetVersionMismatch("9.0");
    // The number serves as both name and player count, so the rows can be told apart.
    for (int lobby = 1; lobby <= 8; ++lobby) add(fmt::format("Gate {}", lobby), lobby);
}

void ClickClose(World& world) {
    ClickAt(world, world.FindByName("close")->Get<Widget>()->ScreenRect().Center());
}

// Steps this one world by itself. The guests and the simulated network's clock stand still
// meanwhile, so nothing here may wait for another peer.
void TourMainMenu(World& world, const Visit& visit) {
    const auto show = [&](const std::string& screen) {
        // Twenty frames of 0.02 s give each screen 0.4 s to settle, laid out every time as it
        // would be when drawn.
        for (int frame = 0; frame < 20; ++frame) {
            world.Step(0.02f);
            world.Service<WidgetScreen>().LayOut();
        }
        visit(screen);
    };
    // The menu may be switched off in the loaded level, so the search includes inactive objects.
    SceneObject& menu = world.Find<MainMenuSingleton>(Inactive::Include)->Object();
    menu.SetActive(true);
    // 300 frames of 0.05 s, or 15 s, for the menu's opening to run its course.
    for (int frame = 0; frame < 300; ++frame) world.Step(0.05f);
    show("menu");
    Click(world, "Host a game");
    show("host");
    ClickClose(world);
    // The click on "close" takes effect in this step, before the next text is looked for.
    world.Step(0.02f);
    Click(world, "Find a game");
    show("browser-empty");
    AddLobbyRows(*world.Find<JoinPublicLogic>());
    show("browser");
    menu.SetActive(false);
    world.Find<ConnectingText>()->OverrideConnectingAndShowVersionAuthFailed("2.0", "1.0");
    show("version-mismatch");
}

} // namespace

// Looks for the banner anew at each call and can be repeated freely. It also hides a banner shown
// earlier when the present screen has a `HideBanner`, and then returns null.
Widget* ShowTopBanner(World& world) {
    if (!world.Service<Settings>().phone) return nullptr;
    // Null in a world without the kit, which the next lines let pass quietly.
    const IH_AdsManager* registry = world.Find<IH_AdsManager>(Inactive::Include);
    CrossPromoController* banner = registry ? registry->InHouseBannerOne.Get() : nullptr;
    if (!banner || !banner->PromoWindow) return nullptr;
    // Screens that must stay clear of banners put them away.
    const bool shown = !world.Find<HideBanner>();
    if (banner->AppOpenAppName) banner->AppOpenAppName->text = "Parcel Panic";
    banner->PromoWindow->SetActive(shown);
    return shown ? banner->PromoWindow->Get<Widget>() : nullptr;
}

// Lays the screen out afresh, so the result fits the world as it is now. The pointers belong to
// the world, and should not be kept over a step that may destroy widgets.
std::vector<Text*> VisibleTexts(World& world) {
    const World::Scope scope(world);
    std::vector<Text*> texts;
    for (const Canvas::Placed& placed : world.Service<WidgetScreen>().LayOut())
        if (auto* text = dynamic_cast<Text*>(placed.widget);
            text && text->IsEnabled() && text->color.a > 0 && !text->text.empty())
            texts.push_back(text);
    return texts;
}

Text* FindText(World& world, std::string_view text) {
    const std::vector<Text*> texts = VisibleTexts(world);
    // Searches from the back of the list, which is the front of the screen, so of two equal texts
    // the upper one wins. The whole text must match: "Join" does not find "Join code".
    const auto found = std::ranges::find(texts.rbegin(), texts.rend(), text, &Text::text);
    return found == texts.rend() ? nullptr : *found;
}

// Feeds the press and the release together without stepping, so the caller decides when the click
// is dealt with.
void ClickAt(World& world, Vec2 pixel) {
    Input& input = world.Service<Input>();
    input.FeedMouse(pixel);
    input.FeedKey(Key::MouseLeft, true);
    input.FeedKey(Key::MouseLeft, false);
}

void Click(World& world, std::string_view text) {
    const Text* found = FindText(world, text);
    if (!found) throw std::runtime_error(fmt::format("\"{}\" is not on the screen.", text));
    ClickAt(world, found->ScreenRect().Center());
}

void TourScreens(const std::string& language, const std::function<void(World&)>& prepare,
                 const std::function<void(World&, const std::string& screen)>& visit) {
    Party party({.guests = 2, .prepare = [&](World& world, int index) {
                     // Only the host, index 0, is shown, so the guests keep their own preferences.
                     if (index > 0) return;
                     Preferences& preferences = world.Service<Preferences>();
                     preferences.SetInt("IsLanguageManagerInit", 1);
                     preferences.SetInt("TotalPlaytimeInSeconds", 600);
                     preferences.SetInt("Max FPS", -2);
                     preferences.SetString("Language", language);
                     preferences.SetString("Voice Chat Mode", "Voice Activation");
                     // Runs after the defaults above and can therefore replace them. `Party` calls
                     // this before it loads the scene, so the level starts with these values.
                     prepare(world);
                 }});
    const Visit visitHost = [&](const std::string& screen) { visit(party.Host().GetWorld(), screen); };
    Tour tour{party, visitHost};
    // A level loaded straight away has none of the kit that the phone's splash leaves.
    if (World& world = party.Host().GetWorld(); world.Service<Settings>().phone) {
        world.Build([&] { AddAdKit(world); });
        world.Find<QeLoading>()->Loading->Object().SetActive(false);
    }
    tour.Lobby();
    tour.Match();
    tour.Menus();

    World& world = party.Host().GetWorld();
    // The session must end before the level is loaded again, as the main menu is toured without
    // one. The single step after loading lets the new objects start before they are searched for.
    party.Host().Manager().StopHost();
    world.LoadScene("Level 1");
    world.Step(0.02f);
    TourMainMenu(world, visitHost);
}

} // namespace Roviraz
