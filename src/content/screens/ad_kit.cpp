/*
 * Builds the ad kit in code: one object, kept across scenes, that carries the ad managers, with
 * the loading, ads and hints screens below it. The helpers share a pattern: they create widgets,
 * store references to them in a controller's fields and mostly leave the windows switched off, so
 * the controllers decide what appears and when. AddAdKit sets the order: services, loading screen,
 * ads screen, then the facade, whose scene subscription starts the intro flight. AddPromotionTile
 * stands apart, since it gives a list its own promotion slot outside the registry that
 * AddPromotions fills.
 */
#include "ads/ad_loading_prompt.hpp"
#include "ads/ad_networks.hpp"
#include "ads/adds.hpp"
#include "ads/ads_provider.hpp"
#include "ads/cross_promo_controller.hpp"
#include "ads/get_region.hpp"
#include "ads/hide_banner_handler.hpp"
#include "ads/kit_markers.hpp"
#include "ads/levels_ads_handler.hpp"
#include "ads/native_ads.hpp"
#include "ads/popup_view.hpp"
#include "ads/promo_video_player.hpp"
#include "ads/qe_ads_test.hpp"
#include "ads/qe_analytics.hpp"
#include "ads/qe_loading.hpp"
#include "ads/qe_timer.hpp"
#include "ads/stand_in_ad_screen.hpp"
#include "ads/timeline_ads_controller.hpp"
#include "ads/tween_animation.hpp"
#include "content/levels/terminal_plan.hpp"
#include "content/screens/controls.hpp"
#include "content/screens/screens.hpp"
#include "engine/animation/cutscene_player.hpp"
#include "engine/camera/virtual_camera.hpp"
#include "engine/widgets/canvas.hpp"
#include "engine/widgets/text.hpp"
#include "helpers/activation.hpp"
#include "platform/settings.hpp"
#include "ui/covers_while_shown.hpp"
#include "ui/fx/wobble_anything.hpp"

namespace Roviraz {
namespace {

/// The look of every stand-in ad: a striped test card that nobody could take for a real one.
constexpr Color TestAdCard = Color::Hex(0xFFE45C);
constexpr Color TestAdInk = Color::Hex(0x181C28);

/// The loading screen over the change from the splash to the terminal.
void AddLoadingScreen(SceneObject& kit, QeLoading& loading) {
    SceneObject& screen = AddScreen(kit, "Loading Screen", ScreenOrder::AdLoading);
    WidgetGroup& panel = AddGroup(screen, "Loading").Stretch();
    // The panel is stretched over the screen and takes the pointer, so that taps during loading do
    // not reach what lies beneath it.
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
    // The button starts hidden, and its object goes to the loader in ClickForContinue, so that the
    // loader can bring it up once there is something to continue to.
    proceed.box.Object().SetActive(false);
    proceed.OnClick(&loading, &QeLoading::TurnOfClicktoContinue);
    loading.ClickForContinue = proceed.box.Object();
    // The button was switched off a few lines above, so the search has to include inactive objects
    // or it would not find the caption.
    loading.ClickForContinueTxt = proceed.box.Object().GetInChildren<Text>(Inactive::Include);
}

/// A stand-in banner or medium rectangle.
StandInAdScreen::Slot AddAdSlot(SceneObject& screen, Vec2 anchor, const char* name) {
    // The anchor serves as the pivot too, so the card's own corner meets the same corner of the
    // screen. With Anchor::TopRight the card's top right corner sits in the screen's top right
    // corner, and the whole 320 by 50 stays inside.
    Picture& card = AddPlate(screen, TestAdCard, 6).Pin(anchor).Sized(320, 50);
    card.Object().name = name;
    card.pivot = anchor;
    card.borderWidth = 3;
    card.borderColor = TestAdInk;
    card.Row(8, {10, 4}, Align::Center);
    // The caption takes the width that the Open button leaves in the card, and its text shrinks
    // when a longer one is put in.
    Text& caption = AddLabel(card, "TEST AD", 15, TestAdInk).Shrinking().Grow();
    const auto open = AddButton(card, "Open", {}, ButtonKind::Plain, 30);
    card.Object().SetActive(false);
    // The braces fill Slot by position: card, caption, then the button's control. A change in the
    // order of Slot's fields has to be made here as well.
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
    // This empty group and the one after the countdown share the spare height between them. That
    // holds the two texts around the middle and pushes the close button to the bottom of the card.
    AddGroup(card).Grow();
    Text& caption = AddLabel(card, "TEST AD", 64, TestAdInk).Bold();
    Text& countdown = AddLabel(card, "", 22, TestAdInk);
    AddGroup(card).Grow();
    const auto close = AddButton(card, "Close", "exit", ButtonKind::Primary, 60).Sized(240, 60);
    // The hold is tied to the shade, the same object that goes to the display as fullScreen, so
    // the pause belongs to the ad itself and not to the screen around it, which stays active.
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
    // Title and message start empty, because one dialog serves both questions and gets its words
    // when it is shown.
    display.popupTitle = AddLabel(dialog, "", 30).Bold();
    display.popupMessage = AddLabel(dialog, "", 22, Style::Muted).Wrapping().Wide();
    WidgetGroup& buttons = AddGroup(dialog).Row(14);
    // The display's own array sets how many buttons are built. The control and the label of a
    // button go under the same index, so popupLabels[1] is the text on popupButtons[1]. Index 0
    // gets the primary look and the rest the plain one.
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

/// The 3-2-1 before an announced ad, in the middle, which the hide-banner tutorial on `hints` makes way for.
void AddCountdownPrompt(SceneObject& screen, AdLoadingPrompt& prompt, SceneObject& hints) {
    // In the column of the tutorial, right of the menu's card.
    Picture& panel = AddPanel(screen).Pin(Anchor::Center, {90, 0}).Sized(420, 220).Column(10, 24, Align::Center);
    panel.Object().name = "Ad Countdown";
    // This names the whole hints screen and not the tutorial panel inside it, because the panel's
    // own on and off state belongs to HideBannerHandler.
    panel.Object().Add<CoversWhileShown>().covered = {hints};
    WidgetGroup& element = AddGroup(panel).Wide().Column(8, 0, Align::Center);
    AddLabel(element, "An ad is coming up", 26).Bold().Translated();
    Text& number = AddLabel(element, "3 ", 72, Style::Accent).Bold();
    panel.Object().SetActive(false);
    // The prompt gets the outer panel and the inner element as separate references, so the
    // contents can be switched without the panel around them.
    prompt.Panel = panel.Object();
    prompt.LoadingElement = element;
    prompt.countdownText = number;
}

/// The sign that marks every in-house promotion for what it is.
void AddAdMark(SceneObject& parent) {
    Picture& mark = AddPlate(parent, Palette::Ink, 6).Pin(Anchor::TopLeft, {6, -6}).Sized(34, 20);
    mark.pivot = Anchor::TopLeft;
    // Floating keeps the mark out of the parent's row or column. Without it the mark would take a
    // place in the layout and push the picture and texts aside. The offset {6, -6} puts it 6 in
    // from the left and 6 down from the top, as y grows upwards.
    mark.floats = true;
    AddLabel(mark, "Ad", 13, Palette::Paper).Bold().Stretch();
}

/// The picture of a promotion, with the video child that plays over it.
void AddPromotionPicture(SceneObject& parent, CrossPromoController& slot, Vec2 size) {
    Picture& picture = AddPlate(parent, Palette::Paper, 10).Sized(size.x, size.y);
    picture.color = Palette::White;
    slot.PromoImage = picture;
    // As a stretched child the video takes the bounds of the picture at whatever size the caller
    // asks for. It starts switched off, so the still picture shows until the slot has a video to
    // play.
    Picture& video = AddPlate(picture, Palette::White, 0).Stretch();
    video.Object().name = "Video";
    PromoVideoPlayer& player = video.Object().Add<PromoVideoPlayer>();
    player.target = video;
    video.Object().SetActive(false);
    slot.m_VideoPlayer = player;
}

/// The promoted app's icon, which pops up and breathes each time the promotion shows one.
Picture& AddPromotionIcon(SceneObject& parent, std::string tweenId, float size) {
    // The corner radius follows the size, so icons keep one shape: 40 gives a radius of 8.8, and
    // 56 gives 12.32.
    Picture& icon = AddPlate(parent, Palette::White, size * 0.22f).Sized(size, size);
    icon.Object().name = "App Icon";
    // The id names the animation. The two banners and the interstitial pass different ids, so that
    // starting one icon's animation does not mean another's.
    icon.Object().Add<TweenAnimation>().id = std::move(tweenId);
    return icon;
}

/// A slot stays active while its window comes and goes, so that it can fetch and show.
CrossPromoController& AddSlot(SceneObject& screen, std::string name, InHouse kind) {
    WidgetGroup& holder = AddGroup(screen, std::move(name)).Stretch();
    CrossPromoController& slot = holder.Object().Add<CrossPromoController>();
    slot.inHouse = kind;
    return slot;
}

/// A banner of one of the publisher's other apps, in place of a network's.
CrossPromoController& AddPromotionBanner(SceneObject& screen, InHouse kind, Vec2 anchor) {
    CrossPromoController& slot =
        AddSlot(screen, kind == InHouse::TopBanner ? "In-house Banner One" : "In-house Banner Two", kind);
    // The window is pinned at the same anchors as the top and right test banners, so a promotion
    // turns up where the network's banner would have been.
    Picture& window = AddPanel(slot.Object()).Pin(anchor).Sized(420, 64).Row(10, {8, 6}, Align::Start);
    window.pivot = anchor;
    AddPromotionPicture(window, slot, {52, 52});
    slot.AppOpenAppIcon =
        AddPromotionIcon(window, kind == InHouse::TopBanner ? "Inhouse_BannerOne" : "Inhouse_BannerTwo", 40);
    slot.AppOpenAppName = AddLabel(window, "", 20).Bold().Shrinking().Aligned(Align::Start).Grow();
    slot.PlayBtn = AddButton(window, "Get it", {}, ButtonKind::Primary, 40).Sized(110, 40).control;
    const auto hide = AddButton(window, "", "exit", ButtonKind::Plain, 32);
    // The click is bound to this banner's own slot, so the cross on one banner leaves the other
    // one alone.
    hide.OnClick(&slot, &CrossPromoController::HideBanner);
    slot.HideBannerBtn = hide.box.Object();
    AddAdMark(window);
    slot.PromoWindow = window.Object();
    return slot;
}

/// The native slot's stand-by, at the bottom left where the network's medium rectangle goes.
CrossPromoController& AddPromotionNative(SceneObject& screen) {
    CrossPromoController& slot = AddSlot(screen, "In-house Native", InHouse::Native);
    Picture& window = AddPanel(slot.Object()).Pin(Anchor::BottomLeft, {Style::Margin, Style::Margin}).Sized(300, 250);
    window.pivot = Anchor::BottomLeft;
    window.Column(10, 14, Align::Center);
    // The width is what the window leaves inside its padding: 300 minus 14 on either side is 272.
    // Change the two together.
    AddPromotionPicture(window, slot, {272, 130});
    // This window has no icon and no hide button, so AppOpenAppIcon and HideBannerBtn stay unset
    // in the native slot. Code that handles slots of several kinds has to allow for that.
    slot.AppOpenAppName = AddLabel(window, "", 20).Bold().Shrinking().Wide();
    slot.PlayBtn = AddButton(window, "Get it", "star", ButtonKind::Primary, 44).Wide().control;
    AddAdMark(window);
    slot.PromoWindow = window.Object();
    return slot;
}

/// A full-screen promotion: the in-house interstitial with its close countdown, or the large one of app-open time.
CrossPromoController& AddPromotionFullScreen(SceneObject& screen, InHouse kind) {
    CrossPromoController& slot =
        AddSlot(screen, kind == InHouse::InhouseAd ? "In-house Interstitial" : "In-house Big", kind);
    Picture& shade = AddPlate(slot.Object(), Style::Scrim, 0).Stretch();
    shade.blocksPointer = true;
    Picture& card = AddPanel(shade).Pin(Anchor::Center).Sized(900, kind == InHouse::InhouseAd ? 560 : 0);
    card.Column(16, 24, Align::Center);
    AddAdMark(card);
    // The interstitial's close button carries a countdown and gets no click handler here. Its
    // parts go to the slot, which runs the countdown and decides when the button may close the ad.
    // The large promotion has a plain cross that closes at once.
    if (kind == InHouse::InhouseAd) {
        const auto close = AddButton(card, "", {}, ButtonKind::Plain, 56);
        // Floating takes the button out of the card's column, so that it can sit in the corner, 16
        // in from the top and right edges.
        close.box.Floating().Pin(Anchor::TopRight, {-16, -16}).pivot = Anchor::TopRight;
        Picture& ring = AddPlate(close.box, Style::Accent, 28).Stretch();
        ring.fill = Picture::Fill::Clockwise;
        // The ring and the number float so that they lie over the cross and not beside it. The
        // slot holds the three separately and can show the number or the cross in the same place.
        ring.floats = true;
        Picture& cross = AddIcon(close.box, "exit", 28);
        Text& countdown = AddLabel(close.box, "5", 24).Bold();
        countdown.floats = true;
        close.box.Object().Add<SubCloseBtnHandler>();
        slot.OkBtn = close.control;
        slot.OkRing = ring;
        slot.OkCloseImage = cross.Object();
        slot.OkCountdown = countdown;
    } else {
        const auto close = AddButton(card, "", "exit", ButtonKind::Plain, 56);
        close.box.Floating().Pin(Anchor::TopRight, {-16, -16}).pivot = Anchor::TopRight;
        close.OnClick(&slot, &CrossPromoController::HideInhouseAd);
    }
    // The large promotion is its picture alone.
    AddPromotionPicture(card, slot, kind == InHouse::InhouseAd ? Vec2(640, 300) : Vec2(720, 380));
    // In the large promotion the title, icon and name stay unset along with the countdown's
    // fields, so slot code must not count on them there.
    if (kind == InHouse::InhouseAd) {
        WidgetGroup& title = AddGroup(card).Row(14);
        slot.TitleBlock = title.Object();
        slot.AppOpenAppIcon = AddPromotionIcon(title, "Inhouse_Icon", 56);
        slot.AppOpenAppName = AddLabel(title, "", 30).Bold();
    }
    slot.PlayBtn = AddButton(card, "Get it", "star", ButtonKind::Primary, 60).Sized(300, 60).control;
    // The pause goes on the shade and not on the slot's holder. The holder stays active the whole
    // time, so on the holder it would hold the game even with no promotion up.
    shade.Object().Add<PauseOnShow>();
    slot.PromoWindow = shade.Object();
    return slot;
}

/// The registry of promotions, the video catalogue and the native watcher.
void AddPromotions(SceneObject& kit, SceneObject& screen) {
    const AdKitSettings& settings = kit.GetWorld().Service<Settings>().ads;
    IH_AdsManager& registry = kit.Add<IH_AdsManager>();
    registry.InHouseBannerOne = AddPromotionBanner(screen, InHouse::TopBanner, Anchor::Top);
    registry.InHouseBannerTwo = AddPromotionBanner(screen, InHouse::SecondBanner, Anchor::TopRight);
    registry.Native = AddPromotionNative(screen);
    registry.Big = AddPromotionFullScreen(screen, InHouse::Big);
    registry.InHouseAd = AddPromotionFullScreen(screen, InHouse::InhouseAd);
    // The icon slot has no window, picture or button of its own. It carries just its kind and the
    // address of the catalogue.
    SceneObject& icons = screen.AddChild("In-house Icons");
    CrossPromoController& icon = icons.Add<CrossPromoController>();
    icon.inHouse = InHouse::Icon;
    registry.Icon = icon;
    // The six slots read one catalogue, so its address is set in one place once they exist. A new
    // slot in the registry has to join this list, or its DescriptorUrl stays as it was built.
    for (CrossPromoController* slot : {registry.InHouseBannerOne.Get(), registry.InHouseBannerTwo.Get(),
                                       registry.Native.Get(), registry.Big.Get(), registry.InHouseAd.Get(), &icon})
        slot->DescriptorUrl = settings.promotionDescriptorUrl;
    // Videos have a catalogue of their own, with a separate address in the settings.
    kit.Add<IH_VideoAdsManager>().DescriptorUrl = settings.promotionVideoDescriptorUrl;
    kit.Add<NativeAdsManager>();
}

/// The hide buttons over the banners, and the tutorial that teaches them, which stays behind the game's dialogs.
void AddBannerHiding(SceneObject& kit, SceneObject& screen, SceneObject& hints) {
    HideBannerHandler& handler = kit.Add<HideBannerHandler>();
    // One container is made for each banner place, with the size and pivot of the test banner
    // there, so its cross lines up with the banner. The handler's list keeps this order: index 0
    // is the top banner and index 1 the one at the top right.
    for (const Vec2& anchor : {Anchor::Top, Anchor::TopRight}) {
        WidgetGroup& container = AddGroup(screen, "Hide Banner").Pin(anchor).Sized(320, 50);
        container.pivot = anchor;
        const auto hide = AddButton(container, "", "exit", ButtonKind::Danger, 30);
        hide.box.Pin(Anchor::Right, {20, 0});
        HideBannerBtnController& press = container.Object().Add<HideBannerBtnController>();
        hide.OnClick(&press, &HideBannerBtnController::HideBannerBtn);
        container.Object().SetActive(false);
        handler.bannerContainers.push_back({.BtnContainer = container});
    }
    // The imitation banner has the place and size of the top test banner. It goes on the ads
    // screen and not on the hints screen, so it is not part of what the ad countdown covers.
    Picture& fake = AddPlate(screen, TestAdCard, 6).Pin(Anchor::Top).Sized(320, 50);
    fake.pivot = Anchor::Top;
    AddLabel(fake, "Banner", 18, TestAdInk).Translated().Stretch();
    fake.Object().SetActive(false);
    handler.FakeBannerImage = fake.Object();

    // Below the match's clock and announcements, right of the menu's card and left of the control hints.
    Picture& tutorial = AddPanel(hints).Pin(Anchor::Center, {90, 60}).Sized(420, 0).Column(12, 20, Align::Center);
    AddLabel(tutorial, "Banners in the way?", 26).Bold().Translated();
    AddLabel(tutorial, "Tap the cross on a banner to put it away for a minute after a short ad.", 20, Style::Muted)
        .Translated()
        .Wrapping()
        .Wide();
    const auto tryIt = AddButton(tutorial, "Hide the banner", "exit", ButtonKind::Primary, 52).Sized(320, 52);
    // The tutorial has a press controller of its own, so its button takes the same path through
    // HideBannerBtn as the crosses on the banners.
    HideBannerBtnController& press = tutorial.Object().Add<HideBannerBtnController>();
    tryIt.OnClick(&press, &HideBannerBtnController::HideBannerBtn);
    tutorial.Object().SetActive(false);
    handler.HideBannerTutorialPanel = tutorial.Object();
    kit.Add<QeAutoBannerTutorial>().Delay = 30;
}

/// The developer's panel of every ad operation, behind a button that only the editor shows.
void AddAdTestPanel(SceneObject& kit, SceneObject& screen) {
    // Outside the editor this returns before anything is created, so neither the panel nor its
    // button exists. Nothing else in the kit is handed a reference to them.
    if (!kit.GetWorld().Service<Settings>().editor) return;
    Picture& panel = AddPanel(screen).Pin(Anchor::Center).Sized(1040, 0).Column(8, 18, Align::Center);
    panel.Object().name = "Ad Test Panel";
    QEAdsTest& test = panel.Object().Add<QEAdsTest>();
    panel.Object().Add<QEAdsMenuItem>();
    WidgetGroup& status = AddGroup(panel).Row(16);
    test.JsonStatusText = AddLabel(status, "", 20);
    test.IdsMatchStatusText = AddPlate(status, Style::Muted, 9).Sized(18, 18);
    test.BannerTypeText = AddLabel(status, "", 20);
    test.NativeControllerText = AddLabel(status, "Native Ads Controller", 20);
    using Handler = void (QEAdsTest::*)();
    // Each entry pairs a caption with the method it runs, and a new operation needs just a new
    // entry. The 26 entries make seven rows of up to four buttons, with two in the last row.
    const std::pair<const char*, Handler> buttons[]{
        {"ShowBanner", &QEAdsTest::ShowBanner},
        {"HideBanner", &QEAdsTest::HideBanner},
        {"Toggle_Banner_Type", &QEAdsTest::Toggle_Banner_Type},
        {"ShowInterstitial", &QEAdsTest::ShowInterstitial},
        {"AdIsLoadingAd", &QEAdsTest::AdIsLoadingAd},
        {"ShowRewarded", &QEAdsTest::ShowRewarded},
        {"ReteUs", &QEAdsTest::ReteUs},
        {"NativeRating", &QEAdsTest::NativeRating},
        {"MoreGames", &QEAdsTest::MoreGames},
        {"ShowNative", &QEAdsTest::ShowNative},
        {"NativeAdsController", &QEAdsTest::NativeAdsController},
        {"HideNative", &QEAdsTest::HideNative},
        {"ShowAppOpen", &QEAdsTest::ShowAppOpen},
        {"ShowInhouseAd", &QEAdsTest::ShowInhouseAd},
        {"ShowInhouseAppOpen", &QEAdsTest::ShowInhouseAppOpen},
        {"ShowInhouseNative", &QEAdsTest::ShowInhouseNative},
        {"ShowInhouseBanner", &QEAdsTest::ShowInhouseBanner},
        {"HideInhouse", &QEAdsTest::HideInhouse},
        {"Show_AddIds", &QEAdsTest::Show_AddIds},
        {"AppLovin_LoadAds", &QEAdsTest::AppLovin_LoadAds},
        {"AppLovin_ShowInterstitial", &QEAdsTest::AppLovin_ShowInterstitial},
        {"ApplovinOpenDebugger", &QEAdsTest::ApplovinOpenDebugger},
        {"IS_ShowBanner", &QEAdsTest::IS_ShowBanner},
        {"IS_LoadAds", &QEAdsTest::IS_LoadAds},
        {"IS_ShowInterstitial", &QEAdsTest::IS_ShowInterstitial},
        {"IS_ShowRewarded", &QEAdsTest::IS_ShowRewarded}};
    WidgetGroup* row = nullptr;
    for (size_t index = 0; index < std::size(buttons); ++index) {
        // A new row starts at index 0, 4, 8 and so on. Because index 0 already opens one, the
        // pointer is set before its first use below.
        if (index % 4 == 0) row = &AddGroup(panel).Row(8);
        const auto button = AddButton(*row, buttons[index].first, {}, ButtonKind::Plain, 40).Sized(240, 40);
        button.box.Object().GetInChildren<Text>(Inactive::Include)->isTranslated = false;
        // The method pointer is copied into the handler, because the table is a local array that
        // is gone by the time a button is pressed. The reference to test can stay, as it names a
        // component and not a local.
        button.OnClick(&test, [&test, handler = buttons[index].second] { (test.*handler)(); });
        // One button doubles as the home of the native controller. The component starts disabled,
        // and test gets the button's object so that it can find the controller and switch it.
        if (buttons[index].second == &QEAdsTest::NativeAdsController) {
            button.box.Object().Add<NativeAdsController>().SetEnabled(false);
            test.NativeControllerObject = button.box.Object();
        }
    }
    Picture& ids = AddPlate(panel, Style::Inset, 10).Wide().Column(2, 10, Align::Start);
    // The panel and the scroll view are one and the same plate here, so hiding AddIdsPanel takes
    // the list of ids with it.
    test.AddIdsPanel = ids.Object();
    test.IdsScrollview = ids;
    test.TextTemplate = AddLabel(ids, "", 16, Style::Muted).Hidden();
    ids.Object().SetActive(false);
    panel.Object().SetActive(false);

    const auto toggle = AddButton(screen, "Ad tests", "gear", ButtonKind::Plain, 40);
    toggle.box.Object().GetInChildren<Text>(Inactive::Include)->isTranslated = false;
    // Between the match's meter and the control hints, and clear of the tour's buttons in the corner below.
    toggle.box.Pin(Anchor::Right, {-Style::Margin, 150}).pivot = Anchor::Right;
    // The handler copies this pointer, so it does not depend on a local. Each press reads the
    // panel's present state and turns it round, so the button stays right even if the panel was
    // closed some other way. The button itself sits on the screen, outside the panel, to remain in
    // reach while the panel is hidden.
    SceneObject* shown = &panel.Object();
    toggle.OnClick(&test, [shown] { SetShown(shown, !shown->IsActive()); });
}

/// The panel over a cutscene: its time, the buttons that skip it, and the hint of the first one on the device.
void AddCutscenePanel(SceneObject& kit, SceneObject& screen) {
    // The controller sits on the kit and not on the panel, so it is there to switch the panel on
    // when a cutscene starts.
    TimelineAdsController& controller = kit.Add<TimelineAdsController>();
    WidgetGroup& panel = AddGroup(screen, "Cutscene Panel").Stretch();
    Picture& bar = AddPlate(panel, Style::HudPanel, 14).Pin(Anchor::BottomRight, {-Style::Margin, Style::Margin});
    bar.pivot = Anchor::BottomRight;
    bar.Sized(0, 60).Row(14, {18, 0}, Align::Center);
    controller.DurationTxt = AddLabel(bar, "00:00 / 00:00", 22);
    controller.SkipBtn = AddButton(bar, "Skip", "play", ButtonKind::Primary, 44).Sized(140, 44).control;
    const auto skipAll = AddButton(panel, "Skip the tour", {}, ButtonKind::Plain, 44);
    // Clear of the menu's card, which stands at the left.
    skipAll.box.Pin(Anchor::Bottom, {230, Style::Margin});
    controller.SkipBigBtn = skipAll.control;
    Picture& backdrop = AddPlate(panel, Style::HudPanel, 16).Pin(Anchor::BottomRight, {-Style::Margin, 100});
    backdrop.pivot = Anchor::BottomRight;
    backdrop.Sized(520, 96);
    backdrop.Object().SetActive(false);
    controller.Tutorial = backdrop.Object();
    // Tutorial is the hint's object, for switching it on and off, and BgImage is the plate on that
    // same object.
    controller.BgImage = backdrop;
    AddLabel(backdrop, "A quick look round the terminal. Skip it whenever you like.", 24)
        .Translated()
        .Wrapping()
        .Stretch(16);
    panel.Object().SetActive(false);
    controller.timelinePanel = panel.Object();
}

/// A flight over the terminal from the apron to the menu's view, the first time the menu opens in a run.
void AddIntroCutscene(World& world) {
    const Pose menu = MainTerminalPlan().menuCamera;
    // The direction the menu's camera faces. The path is measured along it, so the flight turns
    // with the terminal plan, while the plain Vec3 offsets below stay on the world's axes.
    const Vec3 ahead = menu.rotation * Axis::Forward;
    SceneObject& root = world.Create("Intro Cutscene", menu.position);
    CutscenePlayer& player = root.Add<CutscenePlayer>();
    // Makes a pose at one point that faces another. The two points must differ, or there is no
    // direction to look in.
    const auto lookingAt = [&](Vec3 from, Vec3 at) { return Pose{from, LookRotation(at - from)}; };
    const Vec3 hall = menu.position + ahead * 30.f;
    // Times are in seconds from the start. With the menu's camera facing along z, the poses
    // relative to it are (0, 16, -20), (14, 9, 12) and (-12, 6, 22). The first two look at a point
    // 30 ahead, and the third looks back at the menu's camera. The last key is the menu's own
    // pose, so that the view does not jump when this camera gives way.
    player.keys = {{0, lookingAt(menu.position + Vec3(0, 16, -10) - ahead * 10.f, hall)},
                   {5, lookingAt(menu.position + Vec3(14, 9, 0) + ahead * 12.f, hall)},
                   {10, lookingAt(menu.position + Vec3(-12, 6, 0) + ahead * 22.f, menu.position)},
                   {14, menu}};
    player.playOnAwake = true;
    VirtualCamera& camera = root.Add<VirtualCamera>();
    // Above the menu's own view, for as long as the cutscene lasts.
    camera.priority = 200;
    // Once the player stops, the camera is disabled and the highest priority left takes over. Left
    // enabled, its priority of 200 would go on hiding the menu's view.
    player.stopped.Subscribe(&camera, [&camera](CutscenePlayer&) { camera.SetEnabled(false); });
    root.Add<QePlayable>();
}

// Puts together the ads screen and the hints screen. The hints screen has to exist before the
// banner tutorial and the countdown are built, as both are given it. The full-screen ad and the
// device's pop-up are added last among the children of the ads screen.
void AddAdsScreen(SceneObject& kit) {
    SceneObject& screen = AddScreen(kit, "Ads Screen", ScreenOrder::Ads);
    screen.Add<QeAdsSafeArea>();
    StandInAdScreen& display = kit.Add<StandInAdScreen>();
    // The views are told apart by position: top, left, right, then the medium rectangle.
    display.views = {AddAdSlot(screen, Anchor::Top, "Top Banner"), AddAdSlot(screen, Anchor::TopLeft, "Left Banner"),
                     AddAdSlot(screen, Anchor::TopRight, "Right Banner"),
                     AddAdSlot(screen, Anchor::BottomLeft, "Medium Rectangle")};
    AddPromotions(kit, screen);
    SceneObject& hints = AddScreen(kit, "Ad Hints Screen", ScreenOrder::AdHints);
    AddBannerHiding(kit, screen, hints);
    AddCutscenePanel(kit, screen);
    AddAdTestPanel(kit, screen);
    AddCountdownPrompt(screen, kit.Add<AdLoadingPrompt>(), hints);
    AddFullScreenAd(screen, display);
    AddDevicePopup(screen, display);
}

// Puts the managers side by side on the kit itself, so that switching a screen off leaves them
// running. Components that need widgets are added by the functions that build those widgets.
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
    kit.Add<SolarEngineAnalytics>();
    kit.Add<GDPRScript>();
    kit.Add<QEPushNotifications>();
}

} // namespace

// Adds a promotion to a list as one more row. The slot sits on the tile and the visible part is
// the window inside it, so the window can go while the slot stays active to fetch.
void AddPromotionTile(SceneObject& list) {
    WidgetGroup& tile = AddGroup(list, "Promotion Tile").Wide().Column(0);
    CrossPromoController& slot = tile.Object().Add<CrossPromoController>();
    slot.inHouse = InHouse::LevelAd;
    slot.DescriptorUrl = list.GetWorld().Service<Settings>().ads.promotionDescriptorUrl;
    // A tile reads the catalogue that the icons last fetched, and fetches its own only when there is none.
    slot.UseOldFile = slot.ShowAdOnStart = true;
    // As solid as the list's rows, which lie over its note that it has found none.
    Picture& window = AddPlate(tile, Color::Hex(0x283A66), 12).Wide().Sized(0, 104).Row(14, {12, 10}, Align::Start);
    window.borderWidth = 2;
    window.borderColor = Style::Accent;
    // The sway works on this frame around the picture, so the words and the button next to it keep
    // still. It starts disabled.
    WidgetGroup& frame = AddGroup(window, "Picture Frame").Sized(84, 84);
    WobbleAnything& sway = frame.Object().Add<WobbleAnything>();
    sway.positionAmount = 1.5f;
    sway.rotationAmount = 3;
    sway.speed = 2.2f;
    sway.SetEnabled(false);
    // The picture fills the row's inner height: 104 minus a padding of 10 above and below is 84.
    AddPromotionPicture(frame, slot, {84, 84});
    WidgetGroup& words = AddGroup(window).Column(4).Grow();
    // The words are fixed and translated, so AppOpenAppName stays unset in this slot and the
    // promoted app's name is not shown.
    AddLabel(words, "Another trip from our hangar", 22).Bold().Translated().Aligned(Align::Start).Shrinking().Wide();
    AddLabel(words, "A game by the makers of Roviraz", 18, Style::Muted)
        .Translated()
        .Aligned(Align::Start)
        .Shrinking()
        .Wide();
    slot.PlayBtn = AddButton(window, "Get it", "star", ButtonKind::Primary, 44).Sized(140, 44).control;
    AddAdMark(window);
    slot.PromoWindow = window.Object();
    // The handler comes last, when the slot on the same object has its window, picture and button.
    tile.Object().Add<LevelsAdsHandler>();
}

// Creates the kit, which outlives scene changes. It is meant to be called once for a world, as a
// second call would add a second kit with its own managers and scene subscription.
void AddAdKit(World& world) {
    SceneObject& kit = world.Create("Ad Kit");
    kit.KeepAcrossScenes();
    AddKitServices(kit);
    // The loader is made before its screen, because AddLoadingScreen stores the widgets in it and
    // binds the continue button to it.
    QeLoading& loading = kit.Add<QeLoading>();
    loading.IsPersistent = true;
    AddLoadingScreen(kit, loading);
    AddAdsScreen(kit);
    AddsCalling& facade = kit.Add<AddsCalling>();
    // The flag is shared so that it outlives this function and the callback can write to it. It is
    // not saved, so a new run of the game shows the flight again.
    auto toured = std::make_shared<bool>(false);
    world.sceneLoaded.Subscribe(&facade, [&world, toured] {
        // Loading another scene returns here and leaves the flag alone. The first "Level 1" sets
        // it and starts the flight, and later loads of "Level 1" return at the first test.
        if (*toured || world.SceneName() != "Level 1") return;
        *toured = true;
        AddIntroCutscene(world);
    });
}

} // namespace Roviraz
