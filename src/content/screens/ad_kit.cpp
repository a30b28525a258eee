#include "ads/ad_loading_prompt.hpp"
#include "ads/ad_networks.hpp"
#include "ads/adds.hpp"
#include "ads/ads_provider.hpp"
#include "ads/get_region.hpp"
#include "ads/popup_view.hpp"
#include "ads/qe_analytics.hpp"
#include "ads/qe_loading.hpp"
#include "ads/qe_timer.hpp"
#include "ads/stand_in_ad_screen.hpp"
#include "content/screens/controls.hpp"
#include "content/screens/screens.hpp"
#include "engine/widgets/canvas.hpp"
#include "engine/widgets/text.hpp"

namespace Roviraz {
namespace {

/// The look of every stand-in ad: a striped test card that nobody could take for a real one.
constexpr Color TestAdCard = Color::Hex(0xFFE45C);
constexpr Color TestAdInk = Color::Hex(0x181C28);

/// The loading screen over the change from the splash to the terminal.
void AddLoadingScreen(SceneObject& kit, QeLoading& loading) {
    SceneObject& screen = AddScreen(kit, "Loading Screen", ScreenOrder::AdLoading);
    WidgetGroup& panel = AddGroup(screen, "Loading").Stretch();
    panel.blocksPointer = true;
    AddCurtain(panel);
    WidgetGroup& middle = AddGroup(panel).Column(36).Pin(Anchor::Center, {0, 30});
    AddLogo(middle, 96);
    Text& caption =
        AddLabel(middle, "Boarding shortly. Please keep your contraband with you at all times.", 26, Style::Muted);
    caption.Object().name = "Loading Text";
    loading.Loading = panel;
    loading.LoadingTxt = caption;

    const auto proceed = AddButton(panel, "Tap to continue", "plane", ButtonKind::Primary, 72);
    proceed.box.Pin(Anchor::Bottom, {0, 70}).Sized(420, 72);
    proceed.box.Object().SetActive(false);
    proceed.OnClick(&loading, &QeLoading::TurnOfClicktoContinue);
    loading.ClickForContinue = proceed.box.Object();
    loading.ClickForContinueTxt = proceed.box.Object().GetInChildren<Text>(Inactive::Include);
}

/// A stand-in banner or medium rectangle.
StandInAdScreen::Slot AddAdSlot(SceneObject& screen, Vec2 anchor, const char* name) {
    Picture& card = AddPlate(screen, TestAdCard, 6).Pin(anchor).Sized(320, 50);
    card.Object().name = name;
    card.pivot = anchor;
    card.borderWidth = 3;
    card.borderColor = TestAdInk;
    card.Row(8, {10, 4}, Align::Center);
    Text& caption = AddLabel(card, "TEST AD", 15, TestAdInk).Shrinking().Grow();
    const auto open = AddButton(card, "Open", {}, ButtonKind::Plain, 30);
    card.Object().SetActive(false);
    return {card, caption, open.control};
}

/// The full-screen test ad, which holds the game while it is up.
void AddFullScreenAd(SceneObject& screen, StandInAdScreen& display) {
    Picture& shade = AddPlate(screen, Style::Scrim, 0).Stretch();
    shade.Object().name = "Full Screen Test Ad";
    shade.blocksPointer = true;
    Picture& card = AddPlate(shade, TestAdCard, 24).Stretch(60).Column(26, 40, Align::Center);
    card.borderWidth = 6;
    card.borderColor = TestAdInk;
    AddGroup(card).Grow();
    Text& caption = AddLabel(card, "TEST AD", 64, TestAdInk).Bold();
    Text& countdown = AddLabel(card, "", 22, TestAdInk);
    AddGroup(card).Grow();
    const auto close = AddButton(card, "Close", "exit", ButtonKind::Primary, 60).Sized(240, 60);
    shade.Object().Add<PauseOnShow>();
    shade.Object().SetActive(false);
    display.fullScreen = shade;
    display.fullScreenCaption = caption;
    display.fullScreenCountdown = countdown;
    display.fullScreenClose = close.control;
}

/// The device's own pop-ups: the rating question and the no-connection message.
void AddDevicePopup(SceneObject& screen, StandInAdScreen& display) {
    Picture& shade = AddPlate(screen, Style::Scrim, 0).Stretch();
    shade.Object().name = "Device Popup";
    shade.blocksPointer = true;
    Picture& dialog = AddPanel(shade).Sized(560, 0).Column(18, 30, Align::Center);
    display.popupTitle = AddLabel(dialog, "", 30).Bold();
    display.popupMessage = AddLabel(dialog, "", 22, Style::Muted).Wrapping().Wide();
    WidgetGroup& buttons = AddGroup(dialog).Row(14);
    for (size_t index = 0; index < display.popupButtons.size(); ++index) {
        const auto button = AddButton(buttons, "OK", {}, index == 0 ? ButtonKind::Primary : ButtonKind::Plain, 52);
        button.box.Sized(150, 52);
        display.popupButtons[index] = button.control;
        Text* label = button.box.Object().GetInChildren<Text>(Inactive::Include);
        // The device's own words, which it gives in its own language.
        label->isTranslated = false;
        display.popupLabels[index] = label;
    }
    shade.Object().SetActive(false);
    display.popup = shade;
}

/// The 3-2-1 before an announced ad.
void AddCountdownPrompt(SceneObject& screen, AdLoadingPrompt& prompt) {
    Picture& panel = AddPanel(screen).Pin(Anchor::Center).Sized(420, 220).Column(10, 24, Align::Center);
    panel.Object().name = "Ad Countdown";
    WidgetGroup& element = AddGroup(panel).Wide().Column(8, 0, Align::Center);
    AddLabel(element, "An ad is coming up", 26).Bold().Translated();
    Text& number = AddLabel(element, "3 ", 72, Style::Accent).Bold();
    panel.Object().SetActive(false);
    prompt.Panel = panel.Object();
    prompt.LoadingElement = element;
    prompt.countdownText = number;
}

void AddAdsScreen(SceneObject& kit) {
    SceneObject& screen = AddScreen(kit, "Ads Screen", ScreenOrder::Ads);
    StandInAdScreen& display = kit.Add<StandInAdScreen>();
    display.views = {AddAdSlot(screen, Anchor::Top, "Top Banner"), AddAdSlot(screen, Anchor::TopLeft, "Left Banner"),
                     AddAdSlot(screen, Anchor::TopRight, "Right Banner"),
                     AddAdSlot(screen, Anchor::BottomLeft, "Medium Rectangle")};
    AddCountdownPrompt(screen, kit.Add<AdLoadingPrompt>());
    AddFullScreenAd(screen, display);
    AddDevicePopup(screen, display);
}

void AddKitServices(SceneObject& kit) {
    Adds& adds = kit.Add<Adds>();
    adds.Banner = Adds::BannerType::SingleBanner;
    // App-open ads show only with this off.
    adds.DisableFailOverAds = Adds::Status::No;
    kit.Add<AdmobAdsManager>();
    kit.Add<AppLovinAdsManager>();
    kit.Add<LevelPlayAdsManager>();
    kit.Add<QEAnalytics>();
    kit.Add<TenjinAnalytics>();
    kit.Add<QeTimer>();
    kit.Add<PopupView>();
    kit.Add<QeHaptics>();
    kit.Add<AdsProvider>();
    kit.Add<GetRegion>();
}

} // namespace

void AddAdKit(World& world) {
    SceneObject& kit = world.Create("Ad Kit");
    kit.KeepAcrossScenes();
    AddKitServices(kit);
    QeLoading& loading = kit.Add<QeLoading>();
    loading.IsPersistent = true;
    AddLoadingScreen(kit, loading);
    AddAdsScreen(kit);
    kit.Add<AddsCalling>();
}

} // namespace Roviraz
