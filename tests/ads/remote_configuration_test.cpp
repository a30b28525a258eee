/*
 * Tests how the remote JSON configuration reaches the ad kit, either fetched from a server while
 * the world is stepped or handed straight to AdsProvider::ApplyConfiguration. Its entries end up
 * in shared objects (Adds for the mode and flags, AddIds for the identifiers, QeTimer for the
 * timer ad), and the tests read them back there. Is_JsonLoaded says that the attempt is over, not
 * that it succeeded.
 */
#include "ads/add_ids.hpp"
#include "ads/adds.hpp"
#include "ads/adds_calling.hpp"
#include "ads/ads_provider.hpp"
#include "ads/hide_banner_handler.hpp"
#include "ads/qe_timer.hpp"
#include "support/ad_kit.hpp"
#include "support/https_server.hpp"

#include <gmock/gmock.h>

namespace Roviraz {
namespace {

std::string Configuration(std::string_view entry) {
    // Of each three braces, two come out as one literal brace and the third belongs to the
    // placeholder, so the entry "a": 1 gives {"Android": [{"a": 1}], "iOS": []}.
    return fmt::format(R"({{"Android": [{{{}}}], "iOS": []}})", entry);
}

TEST(RemoteAdConfiguration, AnAnswerThatCannotBeUsedLeavesTheBuiltInValuesAndNeverHoldsTheGameUp) {
    // Proper JSON that only its size of over 300,000 characters rules out. It asks for ads to be
    // off, so DisableAds staying No shows that it was not applied.
    const std::string oversized =
        Configuration(R"("Disable_Ads": "yes", "padding": ")" + std::string(300'000, 'x') + "\"");
    struct Case {
        const char* name;
        std::string body;
        int status;
    };
    const Case cases[]{{"malformed", R"({"Android": [{"Disable_Ads": "yes")", 200},
                       {"oversized", oversized, 200},
                       {"absent", "", 404},
                       {"not an object", R"(["Disable_Ads", "yes"])", 200}};
    for (const Case& answer : cases) {
        HttpsServer server;
        server.Answer("/ads.json", answer.body, answer.status);
        KitWorld kit({.configurationUrl = server.Url("/ads.json")}, server.CertificateFile());
        ASSERT_TRUE(kit.StepUntil([] { return AdsProvider::Is_JsonLoaded(); })) << answer.name;
        const Adds& adds = kit.Kit<Adds>();
        EXPECT_EQ(adds.DisableAds, Adds::Status::No) << answer.name;
        EXPECT_EQ(adds.Banner, Adds::BannerType::SingleBanner) << answer.name;
    }
}

TEST(RemoteAdConfiguration, ASlowAnswerLeavesTheGameRunningUntilItArrives) {
    HttpsServer server;
    server.Answer("/ads.json", Configuration(R"("Disable_Ads": "YES")"));
    server.SetDelay(1);
    KitWorld kit({.configurationUrl = server.Url("/ads.json")}, server.CertificateFile());
    const double before = kit.world.clocks.unscaled;
    // The answer is held back, yet two seconds of stepping must move the game's clock by nearly as
    // much.
    kit.Step(2);
    EXPECT_GT(kit.world.clocks.unscaled - before, 1.9);
    ASSERT_TRUE(kit.StepUntil([] { return AdsProvider::Is_JsonLoaded(); }, 60));
    EXPECT_EQ(kit.Kit<Adds>().DisableAds, Adds::Status::Yes);
}

TEST(RemoteAdConfiguration, ItsEntriesSteerTheModeFlagsIdentifiersAndTimerAd) {
    KitWorld kit({.firstNetworkBannerId = "built-in banner",
                  .secondNetworkInterstitialId = "lovin",
                  .mediationAppKey = "mediation"});
    World::Scope scope(kit.world);
    AdsProvider& provider = kit.Kit<AdsProvider>();
    Adds& adds = kit.Kit<Adds>();
    // The trailing blank keeps "yes " from counting, though YES and Yes both do. An empty
    // identifier replaces the built-in one, while one that is left out keeps it. Numbers may come
    // as text: "45" becomes 45.
    ASSERT_TRUE(provider.ApplyConfiguration(Configuration(
        R"("Disable_Ads": "yes ", "ad_provider": "admob", "Ads_Percentage": "50", "ad_miss_count": 2,
           "AdmobBanner2Id": "", "AppLovinInterstitialId": "lovin", "IronSourceAppKey": "mediation",
           "TimeInSec": "45", "CoolDownTime": "2")")));
    EXPECT_EQ(adds.DisableAds, Adds::Status::No);
    EXPECT_EQ(adds.PrefKey, Adds::AdPrefKey::Admob);
    EXPECT_EQ(adds.Ads, Adds::AdsPercentage::P50);
    EXPECT_EQ(Adds::AdsMissCount(), 2);
    EXPECT_EQ(AddIds::Get().AdmobBannerId, "built-in banner");
    EXPECT_EQ(AddIds::Get().AdmobBanner2Id, "");
    EXPECT_TRUE(AdsProvider::IdsMatched());
    EXPECT_FLOAT_EQ(QeTimer::Instance()->tempTime, 45);
    EXPECT_FLOAT_EQ(QeTimer::Instance()->CoolDownTime, 2);

    // The unknown provider leaves Admob from the first configuration in force, and the negative
    // time stops the timer ad.
    ASSERT_TRUE(provider.ApplyConfiguration(Configuration(
        R"("Ads_Percentage": "55", "ad_provider": "max",
           "TimeInSec": "-5", "CoolDownTime": "nan")")));
    EXPECT_EQ(adds.Banner, Adds::BannerType::SingleBanner);
    EXPECT_EQ(adds.DisableFailOverAds, Adds::Status::Yes);
    EXPECT_EQ(adds.DisableInhouse, Adds::Status::Yes);
    EXPECT_EQ(adds.PrefKey, Adds::AdPrefKey::Admob);
    EXPECT_TRUE(QeTimer::Instance()->Stop);
}

TEST(RemoteAdConfiguration, AnUnknownIdentifierAsksBothMediatedNetworksToLoadAgain) {
    KitWorld kit({.secondNetworkInterstitialId = "lovin", .mediationAppKey = "mediation"});
    kit.Step(4);
    World::Scope scope(kit.world);
    // One identifier that differs from the built-in ones is enough to break the match, even though
    // the app key agrees. Two seconds later the second network must have an interstitial ready
    // under the new identifier.
    ASSERT_TRUE(kit.Kit<AdsProvider>().ApplyConfiguration(
        Configuration(R"("AppLovinInterstitialId": "another", "IronSourceAppKey": "mediation")")));
    EXPECT_FALSE(AdsProvider::IdsMatched());
    kit.Step(2);
    EXPECT_TRUE(kit.Ads().secondNetwork.IsReady(AdFormat::Interstitial, "another"));
}

TEST(RemoteAdConfiguration, DisablingAdsTakesDownTheBannerAndKeepsItAndItsTutorialAway) {
    KitWorld kit;
    ASSERT_TRUE(kit.StepUntil([&] { return !kit.Ads().firstNetwork.Views().empty(); }, 10));
    // A view can exist before its ad has loaded, so the extra second makes sure that a loaded
    // banner is taken down.
    kit.Step(1);
    ASSERT_TRUE(kit.Ads().firstNetwork.Views().begin()->second.loaded);
    World::Scope scope(kit.world);
    kit.Kit<AdsProvider>().ApplyConfiguration(Configuration(R"("Disable_Ads": "Yes")"));
    // Nothing is stepped in between, so the banner has to go during ApplyConfiguration itself. The
    // second stepped after ShowBanner gives a late banner time to appear.
    EXPECT_TRUE(kit.Ads().firstNetwork.Views().empty());
    kit.Kit<AddsCalling>().ShowBanner();
    kit.Step(1);
    EXPECT_TRUE(kit.Ads().firstNetwork.Views().empty());
    kit.Kit<AddsCalling>().ShowBannerTutorial();
    EXPECT_FALSE(kit.Kit<HideBannerHandler>().HideBannerTutorialPanel->IsActive());
}

} // namespace
} // namespace Roviraz
