/*
 * Drives the ad code through its public entry points in a simulated world and checks what the test
 * networks, clocks, mixer and preferences show afterwards. Time moves only when a test steps it,
 * so the step lengths are part of what is checked. Tests that need a loaded ad first step long
 * enough for the networks to fill, and those that call the static entry points keep the world in
 * scope while they do. Shown counts are running totals within one world, so later checks in a test
 * build on earlier requests.
 */
#include "ads/ad_loading_prompt.hpp"
#include "ads/ad_networks.hpp"
#include "ads/ad_pause.hpp"
#include "ads/add_ids.hpp"
#include "ads/adds.hpp"
#include "ads/adds_calling.hpp"
#include "ads/ads_manager.hpp"
#include "ads/qe_timer.hpp"
#include "engine/audio/audio_mixer.hpp"
#include "engine/input/input.hpp"
#include "platform/preferences.hpp"
#include "support/ad_kit.hpp"
#include "support/party.hpp"

#include <gmock/gmock.h>

namespace Roviraz {
namespace {

/// Long enough for the networks to start and fill their first requests.
constexpr double NetworksReady = 4;

// Adds up all three networks, so a test can count ads without depending on which network served
// them.
int InterstitialsShown(KitWorld& kit) {
    TestAds ads = kit.Ads();
    return ads.firstNetwork.ShownCount(AdFormat::Interstitial) + ads.secondNetwork.ShownCount(AdFormat::Interstitial) +
           ads.mediationNetwork.ShownCount(AdFormat::Interstitial);
}

/// Asks for an interstitial through the game's door, and lets the ad close by itself and the networks reload.
void RequestAndWatch(KitWorld& kit) {
    {
        World::Scope scope(kit.world);
        AdsManager::Interstitial_Ad();
    }
    kit.Step(7);
}

// The list holds totals after each request, not single results: 0, 0, 1, 1, 2, 2 means that the
// third and fifth requests showed an ad and the others did not.
TEST(AdFacade, ADeviceNeverShownAnAdSkipsTheMissCountAndTheFiftyPercentModeShowsEveryOtherRequest) {
    KitWorld kit;
    kit.Step(NetworksReady);
    World::Scope scope(kit.world);
    Adds::AdsMissCount() = 2;
    kit.Kit<Adds>().Ads = Adds::AdsPercentage::P50;
    std::vector<int> shown;
    for (int request = 0; request < 6; ++request) {
        RequestAndWatch(kit);
        shown.push_back(InterstitialsShown(kit));
    }
    EXPECT_THAT(shown, testing::ElementsAre(0, 0, 1, 1, 2, 2));
    EXPECT_EQ(kit.world.Service<Preferences>().GetInt("Show_Ads"), 1);
}

// The three requests share one world and change one setting at a time, each expecting a different
// network's count to reach 1.
TEST(AdFacade, TheMediationNetworkGoesFirstUnlessTheConfigurationPrefersTheFirstNetwork) {
    KitWorld kit;
    kit.Step(NetworksReady);
    World::Scope scope(kit.world);
    RequestAndWatch(kit);
    EXPECT_EQ(kit.Ads().mediationNetwork.ShownCount(AdFormat::Interstitial), 1);
    kit.Kit<Adds>().PrefKey = Adds::AdPrefKey::Admob;
    RequestAndWatch(kit);
    EXPECT_EQ(kit.Ads().firstNetwork.ShownCount(AdFormat::Interstitial), 1);
    // `PrefKey` still names the first network here, so the second network's ad shows that this
    // preference outranks it.
    kit.world.Service<Preferences>().SetInt("IsRussia", 1);
    RequestAndWatch(kit);
    EXPECT_EQ(kit.Ads().secondNetwork.ShownCount(AdFormat::Interstitial), 1);
}

TEST(AdFacade, ARewardedRequestWithNoVideoGrantsTheRewardOnceAndAWatchedVideoGrantsItAtItsEnd) {
    KitWorld kit;
    World::Scope scope(kit.world);
    int rewards = 0;
    // No time has passed, so no video is loaded and the reward has to come within the call itself.
    AdsManager::Rewarded_Ad([&rewards] { ++rewards; });
    EXPECT_EQ(rewards, 1);
    kit.Step(NetworksReady);
    AdsManager::Rewarded_Ad([&rewards] { ++rewards; });
    EXPECT_EQ(kit.Ads().mediationNetwork.ShownCount(AdFormat::Rewarded), 1);
    // The video is on screen but unfinished, so the count must still be 1; it reaches 2 only after
    // the next step.
    EXPECT_EQ(rewards, 1);
    kit.Step(6);
    EXPECT_EQ(rewards, 2);

    AdsManager::Rewarded_Ad([&rewards] { ++rewards; });
    kit.Step(1);
    // Closed one second in, before the video's end. The six seconds after it show that the reward
    // is withheld and not merely late.
    kit.Ads().mediationNetwork.CloseFullScreen();
    kit.Step(6);
    EXPECT_EQ(rewards, 2);
}

TEST(AdFacade, AnInterstitialThatFailsToShowPaysNothingLeavesNoAdPlayingAndIsLoadedAgain) {
    KitWorld kit;
    kit.Step(NetworksReady);
    World::Scope scope(kit.world);
    // Counts paid interstitials from two places: analytics events, told apart by their third
    // parameter, and attribution reports that contain the interstitial's id. A network that
    // reported one ad to both would raise the sum by two and fail the last check below.
    const auto paidInterstitials = [&] {
        const auto& events = kit.Ads().analytics.events;
        const auto& reports = kit.Ads().attribution.impressions;
        return std::ranges::count_if(events,
                                     [](const StandInAnalytics::Event& event) {
                                         return event.name == "ad_impression" &&
                                                event.parameters[2].second == "interstitial";
                                     }) +
               std::ranges::count_if(reports, [&](const std::string& report) {
                   return report.find(AddIds::Get().AdmobInterstitialId) != std::string::npos;
               });
    };
    struct Case {
        Adds::AdPrefKey first;
        StandInAdNetwork& network;
        std::function<bool()> loaded;
    };
    // The loaded checks are functions because they must be asked after the failure and the reload,
    // not when the table is built.
    const Case cases[]{{Adds::AdPrefKey::IronSource, kit.Ads().mediationNetwork,
                        [&] { return kit.Kit<LevelPlayAdsManager>().IsInterstitialLoaded(); }},
                       {Adds::AdPrefKey::Admob, kit.Ads().firstNetwork,
                        [&] { return kit.Kit<AdmobAdsManager>().IsInterstitialLoaded(); }}};
    for (const Case& test : cases) {
        kit.Kit<Adds>().PrefKey = test.first;
        // Set once the ad has loaded, so it is the showing that fails and not the request.
        test.network.failsToShow = {AdFormat::Interstitial};
        const auto paidBefore = paidInterstitials();
        AdsManager::Interstitial_Ad();
        // The flag goes up with the request, before the failure is known; 0.2 s later it must be
        // down again, or the game would go on believing that an ad plays.
        EXPECT_TRUE(QeTimer::Instance()->IsAdPlaying);
        kit.Step(0.2);
        EXPECT_FALSE(QeTimer::Instance()->IsAdPlaying);
        EXPECT_FALSE(test.network.Showing());
        EXPECT_EQ(paidInterstitials(), paidBefore);
        kit.Step(2);
        EXPECT_TRUE(test.loaded());

        // The same network must now show and pay exactly once, which proves that the failure left
        // nothing behind to block the next ad.
        test.network.failsToShow.clear();
        const int shown = test.network.ShownCount(AdFormat::Interstitial);
        RequestAndWatch(kit);
        EXPECT_EQ(test.network.ShownCount(AdFormat::Interstitial), shown + 1);
        EXPECT_EQ(paidInterstitials(), paidBefore + 1);
    }
}

TEST(AdFacade, LinkTapsKeepAppOpenAdsAwayUntilThreeSecondsAfterTheLastTap) {
    KitWorld kit;
    World::Scope scope(kit.world);
    AddsCalling& facade = kit.Kit<AddsCalling>();
    kit.Step(NetworksReady);
    AdsManager::Privacy_Policy("https://example.org/privacy");
    kit.Step(1);
    AdsManager::Privacy_Policy("https://example.org/privacy");
    kit.Step(2.5);
    // This is 3.5 s after the first tap but 2.5 s after the second, so it holds only if the second
    // tap restarted the wait. The next step brings it to 3.1 s.
    EXPECT_FALSE(facade.CanShowAppOpen);
    kit.Step(0.6);
    EXPECT_TRUE(facade.CanShowAppOpen);
    EXPECT_EQ(kit.openedLinks.size(), 2u);
}

TEST(AdFacade, ResumingTheAppShowsOneAppOpenAdHoweverOftenItResumes) {
    KitWorld kit;
    kit.Step(NetworksReady);
    World::Scope scope(kit.world);
    Input& input = kit.world.Service<Input>();
    // Both losses and returns of focus fit into 0.28 s, so the second return comes soon after the
    // first has asked for its ad.
    for (int flick = 0; flick < 2; ++flick) {
        input.SetFocus(false);
        kit.Step(0.04);
        input.SetFocus(true);
        kit.Step(0.1);
    }
    kit.Step(0.5);
    // The ad shown on resuming is counted as an interstitial of the mediation network. Exactly one
    // is wanted, so showing none fails as well.
    EXPECT_EQ(kit.Ads().mediationNetwork.ShownCount(AdFormat::Interstitial), 1);
}

TEST(AdFacade, OverlappingPausesGiveBackTheTimeScaleAndTheSoundWhenTheLastEnds) {
    KitWorld kit;
    World::Scope scope(kit.world);
    // A scale other than the usual 1 tells giving back the earlier value from merely resetting it.
    kit.world.clocks.scale = 0.5f;
    AddsCalling& facade = kit.Kit<AddsCalling>();
    PauseOnShow& panel = kit.world.Create("Panel").Add<PauseOnShow>();
    kit.Step(0.1);
    EXPECT_FLOAT_EQ(kit.world.clocks.scale, 0.0001f);
    facade.StopTheTime();
    EXPECT_FLOAT_EQ(kit.world.clocks.scale, 0);
    panel.Object().SetActive(false);
    // The panel's pause has ended but the facade's has not, so the sound must stay off.
    EXPECT_TRUE(kit.world.Service<AudioMixer>().paused);
    facade.ResumeTheTime();
    // One call more than there were stops: the surplus must neither disturb the restored scale nor
    // pause the sound again.
    facade.ResumeTheTime();
    EXPECT_FLOAT_EQ(kit.world.clocks.scale, 0.5f);
    EXPECT_FALSE(kit.world.Service<AudioMixer>().paused);
}

TEST(AdFacade, ATestAdOnAHostWithGuestsHoldsOnlyTheHostsInputAndSound) {
    Party party;
    World& host = party.Host().GetWorld();
    AdPause& pause = host.Service<AdPause>();
    // Asks for the same near-zero scale that the panel gets in a world without guests; here the
    // scale must stay at 1 while the sound still pauses.
    pause.Hold(0.0001f);
    party.Step(1);
    EXPECT_FLOAT_EQ(host.clocks.scale, 1);
    EXPECT_TRUE(host.Service<AudioMixer>().paused);
    pause.Release();
    EXPECT_FALSE(host.Service<AudioMixer>().paused);
}

// The steps add up: no countdown at 69 s, running at 70.1 s, over at 75.7 s, the ad on screen at
// 76.3 s, and everything cleared by 84.3 s. Changing one step shifts all the later checks.
TEST(AdFacade, TheTimerAdComesAfterSeventySecondsOfPlayBehindTheCountdownAndCountsAgainOnceTheAdHasClosed) {
    KitWorld kit;
    World::Scope scope(kit.world);
    kit.Step(69);
    AdLoadingPrompt& prompt = kit.Kit<AdLoadingPrompt>();
    EXPECT_FALSE(prompt.CountDonwStarted);
    kit.Step(1.1);
    EXPECT_TRUE(prompt.CountDonwStarted);
    EXPECT_TRUE(QeTimer::Instance()->IsInCoolDown);
    kit.Step(5.6);
    EXPECT_FALSE(prompt.CountDonwStarted);
    // A short gap lies between the countdown's end and this check, so the ad is looked for only
    // after it.
    kit.Step(0.6);
    EXPECT_EQ(InterstitialsShown(kit), 1);
    EXPECT_TRUE(QeTimer::Instance()->IsAdPlaying);
    kit.Step(8);
    EXPECT_FALSE(QeTimer::Instance()->IsInCoolDown);
    EXPECT_FALSE(QeTimer::Instance()->IsAdPlaying);
    EXPECT_GT(QeTimer::Instance()->tempTime, 60);
}

} // namespace
} // namespace Roviraz
