/*
 * Tests the in-house promotions, which stand in when the ad networks have nothing to show, and the
 * hiding of banners. PromotionKit serves JSON descriptors, icons and videos from a local server;
 * the kit downloads them as the world is stepped, and the controllers then show the apps that
 * arrived. Tests therefore wait for the downloads before they ask the AddsCalling facade for an
 * ad. The HideBanner tests use a plain KitWorld and check the banner views, the drawing order of
 * the widgets and the visible texts.
 */
#include <filesystem>

#include "ads/adds.hpp"
#include "ads/adds_calling.hpp"
#include "ads/cross_promo_controller.hpp"
#include "ads/hide_banner_handler.hpp"
#include "ads/levels_ads_handler.hpp"
#include "ads/promo_video_player.hpp"
#include "ads/promotion_catalogue.hpp"
#include "content/screens/controls.hpp"
#include "content/screens/screens.hpp"
#include "content/screens/style.hpp"
#include "engine/input/input.hpp"
#include "engine/render/texture.hpp"
#include "engine/widgets/picture.hpp"
#include "engine/widgets/text.hpp"
#include "engine/widgets/widget_screen.hpp"
#include "platform/preferences.hpp"
#include "platform/settings.hpp"
#include "support/ad_kit.hpp"
#include "support/https_server.hpp"
#include "support/interface.hpp"
#include "support/promo_media.hpp"
#include "support/temporary_folder.hpp"

#include <gmock/gmock.h>

namespace Roviraz {
namespace {

constexpr const char* Publisher = "4242";

// Makes one JSON entry; the doubled braces come out of fmt as single ones. The store defaults to
// the test's own publisher, so an entry belongs to a rival only when another store is named.
std::string App(std::string_view id, std::string_view title, std::string_view url, std::string_view store = Publisher) {
    return fmt::format(R"({{"StoreID": "{}", "AppTitle": "{}", "IconUrl": "{}", "Id": "{}"}})", store, title, url, id);
}

std::string Descriptor(const std::vector<std::string>& apps) {
    return fmt::format(R"({{"AppsList-Android": [{}], "other": 1}})", fmt::join(apps, ","));
}

/// The kit with a catalogue of the publisher's apps on a server of its own, and none of the networks filling.
struct PromotionKit {
    // Members are destroyed in reverse order, so the kit goes while its server and its data folder
    // still exist.
    TemporaryFolder data;
    HttpsServer server;
    std::unique_ptr<KitWorld> kit;

    explicit PromotionKit(const std::function<void(HttpsServer&)>& serve) {
        // The answers must be in place before the kit is built, since the kit is given the
        // server's URLs at construction and can start to fetch.
        serve(server);
        kit = std::make_unique<KitWorld>(AdKitSettings{.promotionDescriptorUrl = server.Url("/apps.json"),
                                                       .promotionVideoDescriptorUrl = server.Url("/videos.json"),
                                                       .storeWebUrl = "https://store.example",
                                                       .storeDeveloperId = Publisher},
                                         server.CertificateFile(), data.path);
        for (StandInAdNetwork* network : {&Ads().firstNetwork, &Ads().secondNetwork, &Ads().mediationNetwork})
            network->hasAds = false;
    }
    TestAds Ads() { return kit->Ads(); }
    IH_AdsManager& Registry() { return kit->Kit<IH_AdsManager>(); }
};

void ServeTwoApps(HttpsServer& server) {
    // The middle app's icon answers 404, so of three entries only two can be shown. Tests wait for
    // a list of two, with Parcel Panic at index 0 and Runway Rush at index 1.
    server.Answer("/apps.json", Descriptor({App("com.maker.one", "Parcel Panic", server.Url("/one.png")),
                                            App("com.maker.lost", "Gone", server.Url("/lost.png")),
                                            App("com.maker.two", "Runway Rush", server.Url("/two.png"))}));
    server.Answer("/one.png", SolidPng(8, 8, 0xFF0000));
    server.Answer("/two.png", SolidPng(8, 8, 0x00FF00));
    server.Answer("/lost.png", "", 404);
}

TEST(Promotions, OnlyThePublishersOtherAppsWithSafeIdsAreListed) {
    KitWorld kit({.packageId = "com.roviraz.game", .storeDeveloperId = Publisher});
    World::Scope scope(kit.world);
    // One of five entries survives. The others fall out because they name the game itself, belong
    // to store 99 instead of 4242, have an id that would climb out of a folder, or give no store
    // at all.
    const auto parsed = ParseResponse(
        Descriptor({App("com.maker.one", "One", "https://x/1.png"), App("com.roviraz.game", "Us", "https://x/2.png"),
                    App("com.rival.app", "Rival", "https://x/3.png", "99"),
                    App("../../settings", "Sneaky", "https://x/4.png"), R"({"AppTitle": "No store"})"}));
    ASSERT_TRUE(parsed);
    ASSERT_EQ(parsed->AppsCount, 1);
    EXPECT_EQ(parsed->Items[0].Id, "com.maker.one");
    // Unreadable text gives no result, whereas a readable descriptor without an Android list gives
    // a result with no apps.
    EXPECT_FALSE(ParseResponse("{not json"));
    EXPECT_EQ(ParseResponse(R"({"AppsList-iOS": []})")->AppsCount, 0);
}

TEST(Promotions, AnInHouseBannerStandsInForAMissingNetworkBannerAndRotatesThroughTheApps) {
    PromotionKit promotions(ServeTwoApps);
    KitWorld& kit = *promotions.kit;
    ASSERT_TRUE(kit.StepUntil([&] { return promotions.Registry().InHouseBannerOne->Apps.size() == 2; }, 60));
    CrossPromoController& banner = *promotions.Registry().InHouseBannerOne;
    {
        World::Scope scope(kit.world);
        kit.Kit<AddsCalling>().ShowBanner();
    }
    ASSERT_TRUE(kit.StepUntil([&] { return banner.IsShowing; }, 2));
    // The starting app is not fixed, so the checks work from whichever index came up: 1 - first is
    // the other of the two.
    const int first = banner.SelectedIndex;
    EXPECT_NE(banner.PromoImage->texture, nullptr);
    EXPECT_EQ(banner.AppOpenAppName->text, first == 0 ? "Parcel Panic" : "Runway Rush");
    EXPECT_FALSE(banner.AppOpenAppIcon->Object().IsActive());
    // The app changes every five seconds. The extra 0.1 puts each look just past a change: the
    // other app after 5.1 seconds, the first one again after 10.1.
    kit.Step(5.1);
    EXPECT_EQ(banner.SelectedIndex, 1 - first);
    kit.Step(5);
    EXPECT_EQ(banner.SelectedIndex, first);
    EXPECT_THAT(banner.downloadedFiles, testing::SizeIs(2));
}

TEST(Promotions, TheInHouseInterstitialCountsDownAndThenOpensTheAppsStorePageUnlessItWasHidden) {
    PromotionKit promotions(ServeTwoApps);
    KitWorld& kit = *promotions.kit;
    ASSERT_TRUE(kit.StepUntil([&] { return promotions.Registry().InHouseAd->Apps.size() == 2; }, 60));
    World::Scope scope(kit.world);
    CrossPromoController& interstitial = *promotions.Registry().InHouseAd;
    AddsCalling& facade = kit.Kit<AddsCalling>();
    facade.InterstitialAds(false);
    kit.Step(0.1);
    ASSERT_TRUE(interstitial.IsShowing);
    std::vector<std::string> countdown;
    // The label is read at 0.1, 1.1 and so on up to 6.1 seconds after the call, which catches the
    // 5 twice. When the loop ends 7.1 seconds have passed and no link may be open yet; it opens
    // within the next half second.
    for (int second = 0; second < 7; ++second) {
        countdown.push_back(interstitial.OkCountdown->text);
        kit.Step(1);
    }
    EXPECT_THAT(countdown, testing::ElementsAre("5", "5", "4", "3", "2", "1", "0"));
    EXPECT_TRUE(kit.openedLinks.empty());
    kit.Step(0.5);
    EXPECT_THAT(kit.openedLinks, testing::ElementsAre("https://store.example/store/apps/details?id=com.maker.one"));

    interstitial.HideInhouseAd();
    // This second ad is hidden two seconds into its count. The eight seconds after that would be
    // enough to open the page, so a count that outlived its ad would add a second link.
    facade.InterstitialAds(false);
    kit.Step(2);
    interstitial.HideInhouseAd();
    kit.Step(8);
    EXPECT_EQ(kit.openedLinks.size(), 1u);
}

TEST(Promotions, VideosThatDownloadPlayInTurnAndOneThatFailsIsPassedOverAndEveryFileGoesAtTheEnd) {
    // Declared outside the block so that the paths outlive the kit, after whose end the files must
    // be gone.
    std::vector<std::string> files;
    {
        PromotionKit promotions([](HttpsServer& server) {
            ServeTwoApps(server);
            server.Answer("/videos.json", Descriptor({App("com.maker.one", "Parcel Panic", server.Url("/one.mp4")),
                                                      App("com.maker.two", "Runway Rush", server.Url("/none.mp4")),
                                                      App("com.maker.three", "Gate Ghost", server.Url("/three.mp4"))}));
            server.Answer("/one.mp4", FadingVideo(20));
            server.Answer("/three.mp4", FadingVideo(20));
            server.Answer("/none.mp4", "", 500);
        });
        KitWorld& kit = *promotions.kit;
        World::Scope scope(kit.world);
        const IH_VideoAdsManager& videos = kit.Kit<IH_VideoAdsManager>();
        ASSERT_TRUE(kit.StepUntil([&] { return videos.downloadedFiles.size() == 2; }, 60));
        // Index 1 is the video answered with status 500, which must leave no file behind.
        EXPECT_FALSE(std::filesystem::exists(PromoFiles::VideoPath(1)));
        CrossPromoController& native = *promotions.Registry().Native;
        kit.Kit<AddsCalling>().CanShowNativeAd = true;
        kit.Kit<AddsCalling>().ShowInHouseNativeAd();
        ASSERT_TRUE(kit.StepUntil([&] { return native.IsShowing; }, 5));
        EXPECT_TRUE(native.m_VideoPlayer->IsPlaying());
        EXPECT_NEAR(native.m_VideoPlayer->Length(), 2, 0.15);
        std::vector<int> shown;
        // Each step of 2.1 seconds is a little longer than a video of about 2, so the player has
        // moved on between looks and four looks take in both videos.
        for (int step = 0; step < 4; ++step) {
            shown.push_back(native.SelectedIndex);
            kit.Step(2.1);
        }
        EXPECT_THAT(shown, testing::Contains(0));
        EXPECT_THAT(shown, testing::Contains(1));

        // A banner that plays a video pops the app's icon up beside it.
        CrossPromoController& banner = *promotions.Registry().InHouseBannerOne;
        kit.Kit<AddsCalling>().ShowInHouseBannerOne(false);
        ASSERT_TRUE(kit.StepUntil([&] { return banner.IsShowing; }, 5));
        // The icon starts at under half its size; a second later it must be within 0.06 of full
        // size.
        EXPECT_LT(banner.AppOpenAppIcon->Object().LocalScale().x, 0.5f);
        kit.Step(1);
        EXPECT_NEAR(banner.AppOpenAppIcon->Object().LocalScale().x, 1, 0.06f);
        // Copied while the kit still exists, because both lists go with it.
        files = videos.downloadedFiles;
        for (const std::string& image : native.downloadedFiles) files.push_back(image);
    }
    for (const std::string& file : files) EXPECT_FALSE(std::filesystem::exists(file)) << file;
}

/// Level tiles between two rows of a list, four of them where only three may be.
std::vector<CrossPromoController*> AddTiles(World& world, SceneObject*& rows) {
    // As the menu's scene builds them: each tile wakes once it is whole.
    world.Build([&] {
        rows = &AddScrollingColumn(AddGroup(world.Create("Screen"), "Games"), 6);
        rows->AddChild("First game");
        for (int tile = 0; tile < 4; ++tile) AddPromotionTile(*rows);
        rows->AddChild("Last game");
    });
    std::vector<CrossPromoController*> tiles;
    // The search covers the whole world, since waiting tiles hang outside the list. A destroyed
    // object can still be found until it is cleared away, so the doomed fourth tile is skipped.
    for (LevelsAdsHandler* handler : world.FindAll<LevelsAdsHandler>(Inactive::Include))
        if (!handler->Object().IsDoomed()) tiles.push_back(handler->Object().Get<CrossPromoController>());
    // Sorted so that tiles[n] is the tile numbered n, whatever order the search gave.
    std::ranges::sort(tiles, {}, [](const CrossPromoController* tile) {
        return tile->Object().Get<LevelsAdsHandler>()->InhouseIndex;
    });
    return tiles;
}

TEST(Promotions, LevelTilesWaitOutsideTheirListUntilTheyShowTheAppAndVideoOfTheirNumberAndAFourthGoesAtOnce) {
    PromotionKit promotions([](HttpsServer& server) {
        server.Answer("/apps.json", Descriptor({App("com.maker.one", "Parcel Panic", server.Url("/one.png")),
                                                App("com.maker.two", "Runway Rush", server.Url("/two.png"))}));
        server.Answer("/one.png", SolidPng(8, 8, 0xFF0000));
        server.Answer("/two.png", SolidPng(8, 8, 0x00FF00));
        // The only video sits at index 0 although it is for the second app. Tiles go by index, so
        // tile 0 plays it and tile 1 shows the picture of app 1.
        server.Answer("/videos.json", Descriptor({App("com.maker.two", "Runway Rush", server.Url("/two.mp4"))}));
        server.Answer("/two.mp4", FadingVideo(20));
    });
    KitWorld& kit = *promotions.kit;
    World::Scope scope(kit.world);
    // Tiles start from the catalogue that the icons fetched, and show the icons' pictures.
    ASSERT_TRUE(kit.StepUntil(
        [&] {
            return kit.Kit<IH_VideoAdsManager>().downloadedFiles.size() == 1 &&
                   promotions.Registry().Icon->downloadedFiles.size() == 2;
        },
        60));
    SceneObject* rows = nullptr;
    std::vector<CrossPromoController*> tiles = AddTiles(kit.world, rows);
    ASSERT_EQ(tiles.size(), 3u);
    for (int number = 0; number < 3; ++number) {
        EXPECT_EQ(tiles[number]->Object().Get<LevelsAdsHandler>()->InhouseIndex, number);
        // A tile that has nothing to show yet has no parent, so it leaves no gap in the list.
        EXPECT_EQ(tiles[number]->Object().Parent(), nullptr);
    }
    ASSERT_TRUE(kit.StepUntil([&] { return tiles[0]->IsShowing && tiles[1]->IsShowing; }, 5));
    EXPECT_EQ(tiles[0]->m_VideoPlayer->target->texture, tiles[0]->renderTexture);
    EXPECT_EQ(tiles[0]->renderTexture->Width(), 512);
    EXPECT_EQ(tiles[1]->SelectedIndex, 1);
    EXPECT_NE(tiles[1]->PromoImage->texture, nullptr);
    // The catalogue holds two apps, so the third tile has none of its own.
    kit.Step(6);
    EXPECT_FALSE(tiles[2]->IsShowing);
    EXPECT_EQ(tiles[2]->Object().Parent(), nullptr);
    // Long after its two-second video first ended, the tile still plays it from the start.
    const auto shade = [&] { return tiles[0]->renderTexture->Pixels().Pixels()[0]; };
    const auto earlier = shade();
    kit.Step(1);
    EXPECT_TRUE(tiles[0]->m_VideoPlayer->IsPlaying());
    EXPECT_NE(shade(), earlier);
    // Two rows and the two tiles that have an app. The tiles must go back to their place between
    // the rows, not to the end.
    EXPECT_THAT(rows->Children(), testing::SizeIs(4));
    EXPECT_EQ(rows->Children().front()->name, "First game");
    EXPECT_EQ(rows->Children().back()->name, "Last game");

    // Hiding takes away the waiting third tile too; the short step lets destroyed objects be
    // cleared.
    kit.Kit<AddsCalling>().HideAllAds();
    kit.Step(0.05);
    EXPECT_TRUE(kit.world.FindAll<LevelsAdsHandler>(Inactive::Include).empty());
}

TEST(HideBanner, TheTutorialIsFreeAndAfterItAHiddenBannerCostsAnAdAndComesBackAMinuteLater) {
    KitWorld kit;
    World::Scope scope(kit.world);
    // Counts the banner views that exist in the first network, so a hidden banner shows up as 0
    // and its return as 1.
    const auto banners = [&] { return kit.Ads().firstNetwork.Views().size(); };
    ASSERT_TRUE(kit.StepUntil([&] { return banners() == 1; }, 10));
    HideBannerHandler& handler = kit.Kit<HideBannerHandler>();
    handler.ShowTutorial();
    EXPECT_TRUE(handler.HideBannerTutorialPanel->IsActive());
    // With no in-house banner to point at, the tutorial points at a placeholder.
    EXPECT_TRUE(handler.FakeBannerImage->IsActive());
    EXPECT_EQ(banners(), 0u);
    kit.Kit<HideBannerHandler>().HideBannerBtn();
    EXPECT_EQ(kit.world.Service<Preferences>().GetInt("BannerTutorial"), 1);
    EXPECT_FALSE(handler.FakeBannerImage->IsActive());
    // Hiding from the tutorial lasts about half a minute: the banner is still away after 30.3
    // seconds and back by 31.3.
    kit.Step(30.3);
    EXPECT_EQ(banners(), 0u);
    kit.Step(1);
    ASSERT_EQ(banners(), 1u);
    kit.Step(1);
    ASSERT_TRUE(handler.bannerContainers[0].IsSet);

    handler.refNo = 0;
    handler.HideBannerBtn();
    EXPECT_EQ(banners(), 0u);
    kit.Step(1);
    EXPECT_EQ(kit.Ads().mediationNetwork.ShownCount(AdFormat::Interstitial), 1);
    // The game stands still behind the ad, and the minute counts game time.
    kit.Step(58);
    EXPECT_EQ(banners(), 0u);
    kit.Step(8);
    EXPECT_EQ(banners(), 1u);
}

TEST(HideBanner, TheTutorialGivesWayToTheMenusDialogsAndThePauseScreen) {
    KitWorld kit;
    World::Scope scope(kit.world);
    kit.world.Service<Input>().SetScreenSize({1280, 720});
    kit.Kit<HideBannerHandler>().ShowTutorial();
    SceneObject& game = kit.world.Create("Game");
    for (const ScreenOrder order : {ScreenOrder::Menu, ScreenOrder::Settings}) {
        SceneObject& dialog = game.AddChild("Dialog");
        dialog.SetActive(false);
        Picture& shade = AddPlate(AddScreen(dialog, "Screen", order), Style::Scrim, 0).Stretch();
        shade.blocksPointer = true;
        dialog.SetActive(true);
        // Widgets are listed in drawing order, so a smaller position lies underneath. The
        // tutorial's title has to come before the dialog's shade.
        const std::vector<Canvas::Placed> placed = kit.world.Service<WidgetScreen>().LayOut();
        const auto drawn = [&](const Widget* widget) {
            return std::ranges::find(placed, widget, &Canvas::Placed::widget) - placed.begin();
        };
        const auto tutorialTitle = std::ranges::find_if(placed, [](const Canvas::Placed& seen) {
            const auto* text = dynamic_cast<const Text*>(seen.widget);
            return text && text->text == "Banners in the way?";
        });
        ASSERT_NE(tutorialTitle, placed.end());
        EXPECT_LT(tutorialTitle - placed.begin(), drawn(&shade));
        dialog.Destroy();
        kit.Step(0.02);
    }
}

TEST(HideBanner, TheTutorialMakesWayForTheCountToAnAdAndComesBackAfterIt) {
    KitWorld kit;
    World::Scope scope(kit.world);
    kit.world.Service<Input>().SetScreenSize({1280, 720});
    HideBannerHandler& handler = kit.Kit<HideBannerHandler>();
    handler.ShowTutorial();
    const auto shown = [](const char* text) {
        return std::ranges::any_of(VisibleTexts(World::Current()),
                                   [&](const Text* seen) { return seen->text == text; });
    };
    ASSERT_TRUE(shown("Banners in the way?"));
    kit.Kit<AddsCalling>().AdIsLoadingAD(3, false);
    kit.Step(0.1);
    EXPECT_TRUE(shown("An ad is coming up"));
    EXPECT_FALSE(shown("Banners in the way?"));
    // The tutorial must come back without a second call to ShowTutorial, once the count has gone.
    ASSERT_TRUE(kit.StepUntil([&] { return !shown("An ad is coming up"); }, 10));
    EXPECT_TRUE(shown("Banners in the way?"));
    EXPECT_TRUE(handler.HideBannerTutorialPanel->IsActive());
}

} // namespace
} // namespace Roviraz
