/*
 * Checks the way through the loading screen into the menu, on a phone and on a desktop, and the
 * vibration that goes with the prompt to continue. PhoneStart builds the whole game with
 * SetUpWorld and steps it frame by frame, while the last test loads a scene through QeLoading in a
 * KitWorld.
 */
#include "ads/adds.hpp"
#include "ads/qe_loading.hpp"
#include "ads/test_ads.hpp"
#include "app/game.hpp"
#include "engine/core/scene_object.hpp"
#include "net/menu/main_menu_singleton.hpp"
#include "support/ad_kit.hpp"
#include "support/simulated_network.hpp"

#include <gmock/gmock.h>

namespace Roviraz {
namespace {

/// The whole phone build from its first frame, as it starts on a device.
struct PhoneStart {
    World world;
    std::string log;

    explicit PhoneStart(bool phone = true) {
        World::Scope scope(world);
        // The sink goes in before SetUpWorld so that lines logged during set-up are kept as well.
        world.logSink = [this](LogLevel, std::string_view line) { log.append(line) += '\n'; };
        Settings settings;
        settings.phone = phone;
        settings.ads.backend = "test";
        settings.noSteam = true;
        SetUpWorld(world, settings, std::make_shared<SimulatedNetwork>());
    }
};

TEST(LoadingScreen, PromptsNoSoonerThanTenSecondsInAndGoesOnByItselfFiveSecondsLaterIntoTheMenu) {
    PhoneStart phone;
    World::Scope scope(phone.world);
    std::optional<double> prompted, continued, menu;
    // 2000 frames of 0.02 seconds give the game 40 seconds at most; reaching the menu ends the
    // loop sooner.
    for (int frame = 0; frame < 40 * 50 && !menu; ++frame) {
        phone.world.Step(0.02f);
        QeLoading* loading = QeLoading::Instance();
        ASSERT_NE(loading, nullptr);
        const double now = phone.world.clocks.unscaled;
        if (!prompted && loading->ClickForContinue->IsActive()) prompted = now;
        if (!continued && loading->IsCalled) continued = now;
        if (continued && MainMenuSingleton::Instance()) menu = now;
    }
    ASSERT_TRUE(prompted && continued && menu);
    EXPECT_GE(*prompted, 10);
    // Nobody taps, so the five seconds run out by themselves; the extra 0.05 allows for a couple
    // of frames.
    EXPECT_LE(*continued - *prompted, 5.05);
    EXPECT_THAT(TestAds::Of(phone.world.Service<AdBackends>()).device.vibrations, testing::Contains(3));
}

TEST(LoadingScreen, TheDesktopGameHasNoKitNoDelayAndKeepsItsLog) {
    PhoneStart desktop(false);
    World::Scope scope(desktop.world);
    // Eight seconds are less than the ten that the phone waits before its prompt, so such a delay
    // on the desktop would fail here.
    for (int frame = 0; frame < 8 * 50 && !MainMenuSingleton::Instance(); ++frame) desktop.world.Step(0.02f);
    EXPECT_NE(MainMenuSingleton::Instance(), nullptr);
    EXPECT_EQ(Adds::Instance(), nullptr);
    EXPECT_EQ(QeLoading::Instance(), nullptr);
    EXPECT_FALSE(desktop.log.empty());
}

TEST(LoadingScreen, ATapJustBeforeTheRepeatingVibrationLeavesTheDeviceStill) {
    KitWorld kit;
    World::Scope scope(kit.world);
    QeLoading& loading = kit.Kit<QeLoading>();
    kit.world.catalog.AddScene("Gate", [](World& scene) { scene.Create("Gate"); });
    loading.BeforeGameplayLoadScene("Gate", 0);
    ASSERT_TRUE(kit.StepUntil([&] { return loading.ClickForContinue->IsActive(); }, 10));
    kit.Step(0.2);
    loading.TurnOfClicktoContinue();
    loading.TurnOfClicktoContinue();
    kit.Step(3);
    // Vibrations from before the taps are in this number; from here on it must not grow.
    const size_t after = kit.Ads().device.vibrations.size();
    kit.Step(3);
    EXPECT_EQ(kit.Ads().device.vibrations.size(), after);
    EXPECT_FALSE(kit.Kit<QeHaptics>().IsHapticOn);
}

} // namespace
} // namespace Roviraz
