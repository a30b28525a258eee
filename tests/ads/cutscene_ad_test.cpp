/*
 * Plays cutscenes in a kit world and skips them through the TimelineAdsController, counting the
 * interstitials that the mediation network has shown. The three cutscenes run in one world and in
 * order, because whether a skip brings an ad depends on the skips before it and on the ad
 * percentage.
 */
#include "ads/adds.hpp"
#include "ads/qe_timer.hpp"
#include "ads/timeline_ads_controller.hpp"
#include "engine/animation/cutscene_player.hpp"
#include "engine/widgets/text.hpp"
#include "support/ad_kit.hpp"

#include <gmock/gmock.h>

namespace Roviraz {
namespace {

CutscenePlayer& AddCutscene(World& world, double seconds) {
    SceneObject& root = world.Create("Cutscene");
    CutscenePlayer& player = root.Add<CutscenePlayer>();
    player.keys = {{0, {}}, {seconds, {{0, 0, 10}, {}}}};
    root.Add<QePlayable>();
    return player;
}

int Interstitials(KitWorld& kit) {
    return kit.Ads().mediationNetwork.ShownCount(AdFormat::Interstitial);
}

TEST(CutsceneAd, ThePanelShowsTheTimeAndOnlySkipsAfterTheFirstOnTheDeviceBringAnAd) {
    KitWorld kit;
    kit.Step(4);
    World::Scope scope(kit.world);
    TimelineAdsController& controller = kit.Kit<TimelineAdsController>();
    // The timer ad would otherwise come along during the long cutscene and hold the skip's ad back.
    QeTimer::Instance()->StopTimer();
    CutscenePlayer& first = AddCutscene(kit.world, 150);
    kit.Step(0.1);
    first.Play();
    // 65.1 seconds of play read as 01:05, the fraction being dropped, and the length of 150
    // seconds as 02:30.
    kit.Step(65.1);
    EXPECT_TRUE(controller.timelinePanel->IsActive());
    EXPECT_TRUE(controller.Tutorial->IsActive());
    EXPECT_EQ(controller.DurationTxt->text, "01:05 / 02:30");
    controller.SkipCutscene();
    kit.Step(0.5);
    EXPECT_FALSE(first.IsPlaying());
    EXPECT_FALSE(controller.timelinePanel->IsActive());
    EXPECT_EQ(Interstitials(kit), 0);

    CutscenePlayer& second = AddCutscene(kit.world, 20);
    kit.Step(0.1);
    second.Play();
    kit.Step(1);
    EXPECT_FALSE(controller.Tutorial->IsActive());
    controller.SkipCutscene();
    kit.Step(0.5);
    EXPECT_EQ(Interstitials(kit), 1);
    kit.Step(7);

    // With the percentage at P50 this skip shows no ad, so the count stays at the 1 left by the
    // second skip.
    kit.Kit<Adds>().Ads = Adds::AdsPercentage::P50;
    CutscenePlayer& third = AddCutscene(kit.world, 20);
    kit.Step(0.1);
    third.Play();
    kit.Step(1);
    controller.SkipCutscene();
    kit.Step(0.5);
    EXPECT_EQ(Interstitials(kit), 1);
}

} // namespace
} // namespace Roviraz
