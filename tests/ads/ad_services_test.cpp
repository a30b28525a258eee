#include "ads/ad_loading_prompt.hpp"
#include "ads/adds.hpp"
#include "ads/ads_manager.hpp"
#include "ads/device_type_checker.hpp"
#include "ads/get_region.hpp"
#include "ads/popup_view.hpp"
#include "ads/qe_ads_test.hpp"
#include "ads/qe_analytics.hpp"
#include "engine/widgets/button.hpp"
#include "platform/preferences.hpp"
#include "support/ad_kit.hpp"
#include "support/https_server.hpp"

#include <gmock/gmock.h>

namespace Roviraz {
namespace {

TEST(AdKitServices, EventNamesAreCleanedForTheAnalyticsService) {
    // Everything before the first letter goes, and later blanks and punctuation become
    // underscores. So "Level 1!" keeps its digit and ends in an underscore, while ". 5x" shrinks
    // to "x".
    const std::pair<const char*, const char*> cases[]{{"12 Main Menu", "Main_Menu"},
                                                      {"Level 1!", "Level_1_"},
                                                      {". 5x", "x"},
                                                      {"a-b c", "a_b_c"},
                                                      {"", ""},
                                                      {"Ad_Skiped_Due_To_Timer_Ad", "Ad_Skiped_Due_To_Timer_Ad"}};
    for (const auto& [text, cleaned] : cases) EXPECT_EQ(QEAnalytics::Filter(text), cleaned) << text;
}

TEST(AdKitServices, EventsReachTheAnalyticsServiceOnlyOnceItHasStarted) {
    KitWorld kit;
    World::Scope scope(kit.world);
    AdsManager::Analytics("12 Main Menu");
    EXPECT_THAT(kit.Ads().analytics.events,
                testing::Contains(testing::Field(&StandInAnalytics::Event::name, "Main_Menu")));
}

TEST(AdKitServices, APhoneIsSmallOrLongAndATabletIsNeither) {
    using Type = DeviceTypeChecker::ENUM_Device_Type;
    struct Case {
        float width, height, inches;
        Type type;
    };
    // Either a long shape or a small diagonal makes a phone. At 6.8 inches, 2400 by 1080 (2.22 to
    // 1) is long enough and 2000 by 1200 (1.67 to 1) is not; 1920 by 1200 is only 1.6 to 1, but
    // small at 6.4 inches.
    const Case cases[]{
        {2400, 1080, 6.8f, Type::Phone}, {2000, 1200, 6.8f, Type::Tablet}, {1920, 1200, 6.4f, Type::Phone}};
    for (const Case& screen : cases) {
        // TypeOf takes a density, so it is worked back from the diagonal: hypot(2400, 1080) is
        // about 2632 pixels, which over 6.8 inches gives about 387.
        const float dpi = std::hypot(screen.width, screen.height) / screen.inches;
        EXPECT_EQ(DeviceTypeChecker::TypeOf(screen.width, screen.height, dpi), screen.type) << screen.width;
    }
    // With a density of zero no diagonal can be worked out, and this screen, which is not long,
    // has to count as a tablet.
    EXPECT_EQ(DeviceTypeChecker::TypeOf(2000, 1200, 0), Type::Tablet);
}

TEST(AdKitServices, OnlyABareAddressFromTheEchoServiceIsLookedUp) {
    // An accepted address becomes part of the geolocation URL, so surrounding blanks are trimmed
    // and a path, a query, a host name or an empty answer yields nullopt.
    const std::pair<const char*, std::optional<std::string>> cases[]{{" 203.0.113.7\n", "203.0.113.7"},
                                                                     {"2001:db8::1", "2001:db8::1"},
                                                                     {"203.0.113.7/../admin?x=", std::nullopt},
                                                                     {"evil.example.org", std::nullopt},
                                                                     {"", std::nullopt}};
    for (const auto& [answer, address] : cases) EXPECT_EQ(GetRegion::BareAddress(answer), address) << answer;
}

TEST(AdKitServices, TheRegionIsLookedUpFromThePublicAddressAndAFailedLookUpClearsOnlyChina) {
    HttpsServer server;
    server.Answer("/ip", "203.0.113.7\n");
    server.Answer("/geo/203.0.113.7", R"({"country_code": "HK"})");
    AdKitSettings settings{.ipEchoUrl = server.Url("/ip"), .geolocationUrl = server.Url("/geo/")};
    {
        KitWorld kit(settings, server.CertificateFile());
        Preferences& preferences = kit.world.Service<Preferences>();
        // Set beforehand so that a successful look-up has something to clear: HK sets IsChina and
        // puts IsRussia back to 0.
        preferences.SetInt("IsRussia", 1);
        ASSERT_TRUE(kit.StepUntil([&] { return preferences.GetInt("IsChina") == 1; }));
        EXPECT_EQ(preferences.GetInt("IsRussia"), 0);
    }
    EXPECT_THAT(server.Requests(), testing::Contains("GET /ip?format=text HTTP/1.1"));

    server.Answer("/ip", "", 500);
    KitWorld kit(settings, server.CertificateFile());
    Preferences& preferences = kit.world.Service<Preferences>();
    // Both flags start at 1, since waiting for IsChina to become 0 could otherwise succeed at
    // once. The failed look-up must leave IsRussia as it is.
    preferences.SetInt("IsChina", 1);
    preferences.SetInt("IsRussia", 1);
    ASSERT_TRUE(kit.StepUntil([&] { return preferences.GetInt("IsChina") == 0; }));
    EXPECT_EQ(preferences.GetInt("IsRussia"), 1);
}

TEST(AdKitServices, TheRatingPopUpComesFromTheSecondLaunchAndTheNoConnectionMessageOnceARun) {
    KitWorld first({.storeAppPageUrl = "https://store.example/details?id="});
    first.Step(4);
    EXPECT_FALSE(first.Ads().device.popup);
    EXPECT_EQ(first.world.Service<Preferences>().GetInt("CanShowRate"), 1);

    KitWorld second({.storeAppPageUrl = "https://store.example/details?id="});
    // Puts in the mark that the first launch was seen to leave, which makes this run count as a
    // later one.
    second.world.Service<Preferences>().SetInt("CanShowRate", 1);
    second.Ads().device.reachable = true;
    second.Step(4);
    ASSERT_TRUE(second.Ads().device.popup);
    EXPECT_EQ(second.Ads().device.popup->title, "Like this game?");
    EXPECT_EQ(second.Ads().device.popup->link, "https://store.example/details?id=com.roviraz.game");
    second.Ads().device.Answer(1);

    second.Ads().device.reachable = false;
    second.Step(0.1);
    ASSERT_TRUE(second.Ads().device.popup);
    EXPECT_EQ(second.Ads().device.popup->title, "No Internet!");
    second.Ads().device.Answer(0);
    second.Ads().device.reachable = true;
    second.Step(0.1);
    second.Ads().device.reachable = false;
    second.Step(0.1);
    EXPECT_FALSE(second.Ads().device.popup);
}

/// Presses the test panel's button of that caption.
void Press(KitWorld& kit, std::string_view caption) {
    World::Scope scope(kit.world);
    // Inactive objects are searched too, so a button can be pressed while its panel is closed. A
    // failed assertion leaves only this function, not the calling test.
    SceneObject* box = kit.world.FindByName(caption, Inactive::Include);
    ASSERT_NE(box, nullptr) << caption;
    box->Get<Button>()->onClick();
}

TEST(AdTestPanel, ItsButtonsCallTheKitsOperationsAndItsListMasksTheSecrets) {
    KitWorld kit({.storeAppPageUrl = "https://store.example/details?id=",
                  .mediationAppKey = "0123456789",
                  .attributionKey = "ABCDEFGHIJKLMNOPQRSTUVWXYZ234567"});
    kit.Step(4);
    Press(kit, "ShowInterstitial");
    EXPECT_EQ(kit.Ads().mediationNetwork.ShownCount(AdFormat::Interstitial), 1);
    kit.Step(7);
    Press(kit, "AdIsLoadingAd");
    EXPECT_TRUE(kit.Kit<AdLoadingPrompt>().CountDonwStarted);
    Press(kit, "ReteUs");
    EXPECT_THAT(kit.openedLinks, testing::ElementsAre("https://store.example/details?id=com.roviraz.game"));
    Press(kit, "Toggle_Banner_Type");
    EXPECT_EQ(kit.Kit<Adds>().Banner, Adds::BannerType::DualBanner);

    World::Scope scope(kit.world);
    const std::vector<std::string> rows = QEAdsTest::IdentifierRows();
    // The ten-character key appears as eight stars, so its length does not show either. For the
    // attribution key, the check below looks for just the first eight letters, so a partly shown
    // key fails too.
    EXPECT_THAT(rows, testing::Contains("- <color=#20FF00>LevelPlayAppkey </color> = ********"));
    for (const std::string& row : rows) EXPECT_THAT(row, testing::Not(testing::HasSubstr("0123456789")));
    for (const std::string& row : rows) EXPECT_THAT(row, testing::Not(testing::HasSubstr("ABCDEFGH")));
}

} // namespace
} // namespace Roviraz
