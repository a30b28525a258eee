#include <thread>

#include "ads/ad_backends.hpp"
#include "ads/adds_calling.hpp"
#include "ads/ads_manager.hpp"
#include "ads/cross_promo_controller.hpp"
#include "ads/hide_banner_handler.hpp"
#include "ads/levels_ads_handler.hpp"
#include "ads/popup_view.hpp"
#include "ads/qe_loading.hpp"
#include "ads/test_ads.hpp"
#include "app/game.hpp"
#include "net/menu/join_public_logic.hpp"
#include "net/menu/main_menu_singleton.hpp"
#include "net/menu/main_menu_ui.hpp"
#include "platform/settings.hpp"
#include "screenshots/studio.hpp"
#include "support/https_server.hpp"
#include "support/promo_media.hpp"
#include "support/simulated_network.hpp"
#include "support/temporary_folder.hpp"
#include "ui/tov_cursor_net_debug.hpp"

namespace Roviraz {
namespace {

// Given both as the StoreID of the catalogue's games and as storeDeveloperId in the settings, so
// that the two agree.
constexpr const char* Publisher = "4242";

/// The publisher's catalogue of two other games, with pictures and a video.
void ServeCatalogue(HttpsServer& server) {
    // Doubled braces are fmt's way of writing one. The id comes first among the parameters but
    // last in the JSON, so the arguments to format are in another order.
    const auto app = [&](const char* id, const char* title, const std::string& url) {
        return fmt::format(R"({{"StoreID": "{}", "AppTitle": "{}", "IconUrl": "{}", "Id": "{}"}})", Publisher, title,
                           url, id);
    };
    server.Answer("/apps.json", fmt::format(R"({{"AppsList-Android": [{}, {}]}})",
                                            app("com.maker.parcels", "Parcel Panic", server.Url("/parcels.png")),
                                            app("com.maker.runway", "Runway Rush", server.Url("/runway.png"))));
    server.Answer("/videos.json", fmt::format(R"({{"AppsList-Android": [{}]}})",
                                              app("com.maker.parcels", "Parcel Panic", server.Url("/parcels.mp4"))));
    server.Answer("/parcels.png", PosterPng(480, 240, 0xFF7A3D, 0xFFCB2E));
    server.Answer("/runway.png", PosterPng(480, 240, 0x1FA7A8, 0x21386A));
    server.Answer("/parcels.mp4", FadingVideo(60));
}

/// Steps in 20 ms frames, letting the server on this machine answer meanwhile.
void Run(World& world, double seconds, const std::function<bool()>& done = {}) {
    const World::Scope scope(world);
    // The condition is tested before each step, so one that already holds costs no time. Running
    // out of time is not reported: the caller goes on either way. Seconds are simulated ones: 1.5
    // is about 75 frames, which sleep at least 22 ms in all.
    for (double waited = 0; waited < seconds && !(done && done()); waited += 0.02) {
        world.Step(0.02f);
        std::this_thread::sleep_for(std::chrono::microseconds(300));
    }
}

/// The phone build from its splash on: the loading screen, the menu with a banner, the stand-in networks' ads, and
/// the in-house promotions that stand in for them.
const Screenshot ads("ads", [](Studio& studio) {
    // Server and data folder are declared ahead of the world and so outlive it, as locals are
    // destroyed in reverse order.
    HttpsServer server;
    ServeCatalogue(server);
    TemporaryFolder data;
    World world;
    // Keeps this world current for the Instance() calls between the runs.
    const World::Scope scope(world);
    Settings settings;
    settings.phone = true;
    settings.noSteam = true;
    settings.dataFolder = data.path;
    settings.certificateFile = server.CertificateFile();
    settings.ads = {.backend = "test",
                    .promotionDescriptorUrl = server.Url("/apps.json"),
                    .promotionVideoDescriptorUrl = server.Url("/videos.json"),
                    .storeAppPageUrl = "https://store.example/details?id=",
                    .storeDeveloperId = Publisher};
    world.Service<Settings>() = settings;
    TestAds stand = TestAds::Of(world.Service<AdBackends>());
    // Replaced with nothing, so that no advertisement opens a browser.
    world.Service<AdBackends>().openLink = [](const std::string&) {};
    stand.device.reachable = true;
    SetUpWorld(world, settings, std::make_shared<SimulatedNetwork>());
    studio.Attach(world);
    Run(world, 1.5);
    studio.Shoot(world, "loading");
    // Waits for the prompt itself, since how long loading takes depends on real answers from the
    // server. The 1.2 seconds after it let the prompt settle.
    Run(world, 12, [] { return QeLoading::Instance()->ClickForContinue->IsActive(); });
    Run(world, 1.2);
    studio.Shoot(world, "prompt");
    // No click is sent; the run just goes on until the menu exists.
    Run(world, 30, [] { return MainMenuSingleton::Instance() != nullptr; });
    Run(world, 3);
    studio.Shoot(world, "banner");

    AdsManager::Interstitial_Ad();
    Run(world, 0.5);
    studio.Shoot(world, "interstitial");
    Run(world, 6);

    Run(world, 30, [] { return HideBannerHandler::Instance()->HideBannerTutorialPanel->IsActive(); });
    Run(world, 0.5);
    studio.Shoot(world, "tutorial");
    world.Find<MainMenuUI>()->OpenSettings();
    Run(world, 0.5);
    studio.Shoot(world, "tutorial-settings");
    TovCursorNetDebug::Instance()->escapeMenuOpen = false;
    Run(world, 0.3);

    AddsCalling& facade = *AddsCalling::Instance();
    facade.AdIsLoadingAD(3, false);
    // Shot while the countdown is still showing; the 12 seconds after it let the ad that follows
    // pass.
    Run(world, 2.2);
    studio.Shoot(world, "countdown");
    Run(world, 12);

    HideBannerHandler::Instance()->TutorialComplete();
    // With all three networks empty, the requests from here on fall back to the in-house
    // promotions.
    for (StandInAdNetwork* network : {&stand.firstNetwork, &stand.secondNetwork, &stand.mediationNetwork})
        network->hasAds = false;
    // Cleared first, since an ad shown earlier may have left the banner marked as hidden.
    facade.isBannerHiddenFromAd = false;
    facade.ShowBanner();
    Run(world, 2);
    studio.Shoot(world, "inhouse-banner");

    facade.InHouseAds();
    Run(world, 2.5);
    studio.Shoot(world, "inhouse-interstitial");
    IH_AdsManager::Instance()->InHouseAd->HideInhouseAd();

    facade.CanShowNativeAd = true;
    facade.ShowInHouseNativeAd();
    Run(world, 1);
    studio.Shoot(world, "inhouse-video");
    // Taken back together with the ad, so that it does not show up in the later pictures.
    facade.CanShowNativeAd = false;
    facade.HideNativeBanner();

    SceneObject& browser = *world.Find<JoinPublicLogic>(Inactive::Include)->Object().Parent();
    browser.SetActive(true);
    // The tile can exist before it has a place, so having a parent is what counts as being in the
    // list.
    Run(world, 8, [] {
        const LevelsAdsHandler* tile = World::Current().Find<LevelsAdsHandler>(Inactive::Include);
        return tile && tile->Object().Parent();
    });
    Run(world, 0.5);
    studio.Shoot(world, "browser-tile");
    browser.SetActive(false);

    PopupView::Instance()->ShowNativeRating();
    Run(world, 0.3);
    studio.Shoot(world, "rating");
});

} // namespace
} // namespace Roviraz
