/*
 * Decides whether an ad may be shown and passes the request to a network that has one ready,
 * falling back to an in-house promotion. ShowAds and CoAdLoading go through the suppression flag,
 * the miss gate and the pacing before InterstitialAds picks a source by region and readiness.
 * CanShowAppOpen ties the paths together: full-screen ads and outgoing links clear it, and a
 * promotion or a delayed routine sets it again. The network managers are looked up once in
 * OnStart, so one that appears later is not used.
 */
#include "ads/adds_calling.hpp"

#include <cmath>
#include <limits>

#include "ads/ad_backends.hpp"
#include "ads/ad_loading_prompt.hpp"
#include "ads/ad_networks.hpp"
#include "ads/ad_pause.hpp"
#include "ads/ad_scenes.hpp"
#include "ads/add_ids.hpp"
#include "ads/adds.hpp"
#include "ads/ads_manager.hpp"
#include "ads/cross_promo_controller.hpp"
#include "ads/hide_banner_handler.hpp"
#include "ads/levels_ads_handler.hpp"
#include "ads/popup_view.hpp"
#include "ads/qe_timer.hpp"
#include "engine/input/input.hpp"
#include "engine/widgets/widget.hpp"
#include "platform/preferences.hpp"
#include "platform/settings.hpp"

namespace Roviraz {
namespace {

// Kept per world, so the pending reward, the pause listeners and the call count do not depend on
// the life of one component.
struct FacadeStatics {
    std::function<void()> reward;
    Event<bool> gamePaused;
    int calls = 0;
};

IH_AdsManager* Registry() {
    return IH_AdsManager::Instance();
}

/// One of the registry's slots, when there is a registry.
CrossPromoController* PromotionSlot(Ref<CrossPromoController> IH_AdsManager::*slot) {
    // The slot comes as a pointer to member, so the registry can be checked before the slot is
    // read, and callers have a single pointer to test.
    return Registry() ? (Registry()->*slot).Get() : nullptr;
}

void HideSlot(Ref<CrossPromoController> IH_AdsManager::*slot) {
    if (CrossPromoController* promotion = PromotionSlot(slot)) promotion->HideInhouseAd();
}

/// A device that has never been shown an ad skips the configuration's miss count of requests first.
enum class MissGate { Skip, FirstAd, Usual };

// Changes state, so call it once per request and after the checks that can refuse for free. With a
// miss count of 2 and Show_Ads at 0, two calls return Skip, the third stores Show_Ads as 1 and
// returns FirstAd, and later ones return Usual.
MissGate PassMissGate() {
    Preferences& preferences = PerWorld<Preferences>();
    if (preferences.GetInt("Show_Ads") != 0) return MissGate::Usual;
    if (Adds::AdsMissCount() > 0) {
        --Adds::AdsMissCount();
        return MissGate::Skip;
    }
    preferences.SetInt("Show_Ads", 1);
    return MissGate::FirstAd;
}

bool TimerCoolingDown() {
    return QeTimer::Instance() && QeTimer::Instance()->IsInCoolDown;
}

} // namespace

std::function<void()>& AddsCalling::Reward() {
    return PerWorld<FacadeStatics>().reward;
}

Event<bool>& AddsCalling::onGamePaused() {
    return PerWorld<FacadeStatics>().gamePaused;
}

int& AddsCalling::callCount() {
    return PerWorld<FacadeStatics>().calls;
}

void AddsCalling::OnCreate() {
    if (!Instance()) ClaimInstance();
}

void AddsCalling::OnStart() {
    _LevelPlayAdsManager = LevelPlayAdsManager::Instance();
    _AdmobAdsManager = AdmobAdsManager::Instance();
    _AppLovinAdsManager = AppLovinAdsManager::Instance();
    _AdLoadingPrompt = AdLoadingPrompt::Instance();
    // Taken as the starting point, so that the first update does not mistake the initial focus for
    // a change.
    wasFocused = PerWorld<Input>().HasFocus();
}

void AddsCalling::OnUpdate() {
    // The window's focus stands for the application going to the background and coming back.
    const bool focused = PerWorld<Input>().HasFocus();
    if (focused != wasFocused) OnApplicationPause(!focused);
    wasFocused = focused;
}

bool AddsCalling::Suppressed() const {
    return Adds::AdsSuppressed();
}

// More than a query: it may use up a miss and, outside P100, advances the call count. From a count
// of 0, the first and third calls are allowed and the second and fourth refused. Suppression is
// tested first, so a suppressed request spends neither.
bool AddsCalling::CanShowInterstitialAd() {
    if (Suppressed() || PassMissGate() == MissGate::Skip) return false;
    if (Adds::Pacing() == Adds::AdsPercentage::P100) return true;
    return callCount()++ % 2 == 0;
}

void AddsCalling::ShowAds() {
    // Checked before CanShowInterstitialAd, so a request dropped for the cool-down uses up neither
    // a miss nor a turn of the pacing.
    if (TimerCoolingDown()) {
        AdsManager::Analytics("Ad_Skiped_Due_To_Timer_Ad");
        return;
    }
    if (CanShowInterstitialAd()) InterstitialAds(false);
}

// Asks no permission itself; callers must have done so. When the sources for the region have
// nothing ready, they are told to load for a later request and a promotion fills in for this one.
void AddsCalling::InterstitialAds(bool ForceLevePlayAd) {
    // If the ad takes the window's focus, its return would schedule an app-open ad on top;
    // clearing CanShowAppOpen first prevents that.
    RestrictAppOpen();
    TimerAdPause();
    // Tested before Russia, so a device with both marks stored uses the mediation network.
    if (IsInChina()) {
        if (_LevelPlayAdsManager && _LevelPlayAdsManager->IsInterstitialLoaded()) {
            _LevelPlayAdsManager->ShowInterstitial();
            return;
        }
        if (_LevelPlayAdsManager) _LevelPlayAdsManager->LoadAds();
        InHouseAds();
        return;
    }
    if (IsInRussia()) {
        if (_AppLovinAdsManager && _AppLovinAdsManager->IsInterstitialLoaded()) {
            _AppLovinAdsManager->ShowInterstitial();
            return;
        }
        if (_AppLovinAdsManager) _AppLovinAdsManager->LoadAds();
        InHouseAds();
        return;
    }
    AssignAdNetwork(ForceLevePlayAd);
    for (IAdsInterface* network : {FirstAdNetwork, SecondAdNetwork}) {
        if (network && network->IsInterstitialLoaded()) {
            Log::Info("[AddsCalling] Interstitial from the {} network", network == FirstAdNetwork ? "first" : "second");
            network->ShowInterstitial();
            return;
        }
    }
    if (_AppLovinAdsManager && _AppLovinAdsManager->IsInterstitialLoaded()) {
        _AppLovinAdsManager->ShowInterstitial();
        return;
    }
    if (_LevelPlayAdsManager) _LevelPlayAdsManager->LoadAds();
    if (_AppLovinAdsManager) _AppLovinAdsManager->LoadAds();
    if (_AdmobAdsManager) _AdmobAdsManager->LoadAds();
    InHouseAds();
}

// Mediation leads unless PrefKey is Admob and the call is not forced; missing flags and the Max
// value therefore also put it first. The order is worked out for each request because the
// configuration can change PrefKey, and either pointer may be null.
void AddsCalling::AssignAdNetwork(bool ForceLevePlayAd) {
    IAdsInterface* levelPlay = _LevelPlayAdsManager.Get();
    IAdsInterface* admob = _AdmobAdsManager.Get();
    const bool mediationFirst =
        ForceLevePlayAd || !Adds::Instance() || Adds::Instance()->PrefKey != Adds::AdPrefKey::Admob;
    FirstAdNetwork = mediationFirst ? levelPlay : admob;
    SecondAdNetwork = mediationFirst ? admob : levelPlay;
}

void AddsCalling::PersistentShowAds(float, bool AdLoadingPanel, bool MustCall) {
    // A request made while another is running is dropped, not queued.
    if (PersistentRoutine.IsRunning()) return;
    PersistentRoutine = Start(CoPersistent(AdLoadingPanel, MustCall));
}

// Bypasses the miss gate and the every-other-call pacing: P50 does not hold it back, and P55 does
// so unless MustCall is set.
Routine AddsCalling::CoPersistent(bool AdLoadingPanel, bool MustCall) {
    if (Suppressed() || (Adds::Pacing() == Adds::AdsPercentage::P55 && !MustCall)) co_return;
    if (AdLoadingPanel && _AdLoadingPrompt) {
        _AdLoadingPrompt->ShowPanel(true, 3);
        // Without this wait the loop below would end at once if CountDonwStarted were not yet set.
        // The loop tests the prompt again each frame, since it may go away meanwhile.
        co_await Seconds(0.15);
        while (_AdLoadingPrompt && _AdLoadingPrompt->CountDonwStarted) co_await NextFrame();
        co_await Seconds(0.5);
    }
    InterstitialAds(false);
    if (AdLoadingPanel && _AdLoadingPrompt) _AdLoadingPrompt->ShowPanel(false, 3);
}

void AddsCalling::ShowAdsWithADLoading(float time, bool ConsiderTime) {
    Start(CoAdLoading(time, ConsiderTime));
}

Routine AddsCalling::CoAdLoading(float time, bool ConsiderTime) {
    if (TimerCoolingDown()) {
        AdsManager::Analytics("Ad_Skiped_Due_To_Timer_Ad");
        co_return;
    }
    // Both refusals come before StopTheTime, so an early exit leaves no hold behind.
    if (!CanShowInterstitialAd()) co_return;
    if (ConsiderTime) StopTheTime();
    if (_AdLoadingPrompt) _AdLoadingPrompt->ShowPanel(true, 3);
    // Real seconds are needed here, because StopTheTime may have brought the game's clock to a
    // standstill.
    co_await RealSeconds(time);
    InterstitialAds(false);
    if (_AdLoadingPrompt) _AdLoadingPrompt->ShowPanel(false, 3);
    if (ConsiderTime) ResumeTheTime();
}

void AddsCalling::InHouseAds() {
    if (InhouseDisabled()) return;
    HideBanner();
    if (CrossPromoController* interstitial = PromotionSlot(&IH_AdsManager::InHouseAd)) interstitial->ShowAd();
    // Undoes RestrictAppOpen, which ran before it turned out that no network had an ad ready.
    CanShowAppOpen = true;
}

void AddsCalling::ShowRewardedAds(std::function<void()> m_Reward) {
    // An empty function leaves a reward stored earlier in place; a filled one replaces it.
    if (m_Reward) Reward() = std::move(m_Reward);
    RewardedAds();
}

void AddsCalling::RewardedAds() {
    RestrictAppOpen();
    TimerAdPause();
    if (_LevelPlayAdsManager && _LevelPlayAdsManager->IsRewardedLoaded()) {
        _LevelPlayAdsManager->ShowRewarded();
        return;
    }
    // With no video ready, one is requested for later, the reward is granted straight away and a
    // promotion takes the video's place.
    if (_LevelPlayAdsManager) _LevelPlayAdsManager->LoadAds();
    ClaimReward();
    InHouseAds();
}

void AddsCalling::ClaimReward() {
    // The slot is emptied before the call, so a second claim grants nothing, and a new reward
    // stored from inside the function is not erased.
    if (std::function<void()> reward = std::exchange(Reward(), {})) reward();
}

void AddsCalling::OnApplicationPause(bool paused) {
    // This only schedules the ad, so the listeners below hear of the return before it can appear.
    if (!paused) ShowGamePausedAppOpen();
    onGamePaused()(paused);
}

void AddsCalling::ShowGamePausedAppOpen() {
    // Another return within the 0.25 s restarts the wait, so quick changes of focus lead to one
    // attempt.
    AppOpenRoutine.Stop();
    AppOpenRoutine = Start(DelayedAppOpen());
}

Routine AddsCalling::DelayedAppOpen() {
    co_await RealSeconds(0.25);
    ShowAppOpenAd();
}

void AddsCalling::ShowAppOpenAd() {
    if (!CanShowAppOpenAd()) return;
    RestrictAppOpen();
    TimerAdPause();
    if (!InhouseDisabled()) HideSlot(&IH_AdsManager::Big);
    SetTime();
    // An app-open ad is an interstitial here, with mediation forced to the front whatever PrefKey
    // says; the regional rules still come first.
    InterstitialAds(true);
}

// The miss gate is passed after the plain refusals, so a request they turn down does not use up a
// miss. DisableFailOverAds is the switch for app-open ads, and missing flags count as off.
bool AddsCalling::CanShowAppOpenAd() {
    if (Suppressed()) return false;
    if (!Adds::Instance() || Adds::Instance()->DisableFailOverAds == Adds::Status::Yes) return false;
    if (!CanShowAppOpen) return false;
    if (IsInFirstScene()) return false;
    // The first ad a device is shown is allowed whatever promotion is up.
    const MissGate gate = PassMissGate();
    if (gate != MissGate::Usual) return gate == MissGate::FirstAd;
    if (Adds::Pacing() == Adds::AdsPercentage::P55) return false;
    return !IH_AdsManager::IsShowing(PromotionSlot(&IH_AdsManager::InHouseAd)) &&
           !IH_AdsManager::IsShowing(PromotionSlot(&IH_AdsManager::Big));
}

void AddsCalling::RestrictAppOpen() {
    CanShowAppOpen = false;
    HideSlot(&IH_AdsManager::Big);
}

// Coming back from a link regains the focus, which would bring up an app-open ad. They stay barred
// for 3 seconds, counted from the latest click because the earlier routine is stopped.
void AddsCalling::RestrictAppOpenOnClickedEvents() {
    RestrictAppOpen();
    RestrictAppOpenRoutine.Stop();
    RestrictAppOpenRoutine = Start(ResetAppOpen());
}

Routine AddsCalling::ResetAppOpen() {
    co_await Seconds(3);
    CanShowAppOpen = true;
}

bool AddsCalling::CanShowBanner() {
    return !Suppressed() && !isBannerHiddenFromAd && Adds::Layout() != Adds::BannerType::None;
}

void AddsCalling::ShowBanner() {
    if (CanShowBanner() && _AdmobAdsManager) _AdmobAdsManager->ShowBanner();
}

void AddsCalling::ShowBannerLeft() {
    if (CanShowBanner() && _AdmobAdsManager) _AdmobAdsManager->CreateBannerOne();
}

void AddsCalling::ShowBannerRight() {
    if (CanShowBanner() && _AdmobAdsManager) _AdmobAdsManager->CreateBannerTwo();
}

void AddsCalling::HideBanner() {
    if (_AdmobAdsManager) _AdmobAdsManager->DestroyBothBanner();
    HideInhouseBanner();
}

void AddsCalling::HideBannerWithID(bool, const std::string& id) {
    const AddIds& ids = AddIds::Get();
    // The empty id is refused first, since it would match an identifier that was left unset.
    if (!id.empty() && (id == ids.AdmobBannerId || id == ids.AdmobBanner2Id) && _AdmobAdsManager)
        _AdmobAdsManager->HideBanner(id);
}

void AddsCalling::ShowInHouseBanner() {
    if (!CanShowBanner() || InhouseDisabled()) return;
    if (_AdmobAdsManager) _AdmobAdsManager->DestroyBothBanner();
    if (Adds::Layout() == Adds::BannerType::DualBanner) {
        Start(CoShowInHouseBanners());
    } else if (Adds::Layout() == Adds::BannerType::SingleBanner) {
        ShowInHouseBannerOne(false);
    }
}

Routine AddsCalling::CoShowInHouseBanners() {
    ShowInHouseBannerOne(true);
    co_await Seconds(0.15);
    ShowInHouseBannerTwo();
}

// Until BannerTutorial is stored as nonzero, the promotion is shown even if a banner is already
// up. A single banner, with isLeft false, first clears the other banners.
void AddsCalling::ShowInHouseBannerOne(bool isLeft) {
    if (InhouseDisabled()) return;
    CrossPromoController* banner = PromotionSlot(&IH_AdsManager::InHouseBannerOne);
    if (PerWorld<Preferences>().GetInt("BannerTutorial") != 0 &&
        ((_AdmobAdsManager && _AdmobAdsManager->FirstBanner) || IH_AdsManager::IsShowing(banner)))
        return;
    if (!isLeft) HideBanner();
    if (!banner) return;
    if (Widget* window = banner->PromoWindow ? banner->PromoWindow->Get<Widget>() : nullptr) {
        const Vec2 corner = isLeft ? Vec2(0, 1) : Vec2(0.5f, 1);
        // Anchors and pivot share one point, so position (0, 0) sets the window flush with it: x
        // is 0 for the left banner of a pair and 0.5 for a centred single one.
        window->anchorMin = window->anchorMax = window->pivot = corner;
        window->SetAnchoredPosition({0, 0});
    }
    banner->ShowAd();
}

void AddsCalling::ShowInHouseBannerTwo() {
    if (InhouseDisabled() || (_AdmobAdsManager && _AdmobAdsManager->SecondBanner)) return;
    CrossPromoController* banner = PromotionSlot(&IH_AdsManager::InHouseBannerTwo);
    if (banner && !banner->IsShowing) banner->ShowAd();
}

void AddsCalling::HideInhouseBanner() {
    if (InhouseDisabled()) return;
    HideSlot(&IH_AdsManager::InHouseBannerOne);
    HideSlot(&IH_AdsManager::InHouseBannerTwo);
}

void AddsCalling::ShowBannerTutorial() {
    if (HideBannerHandler* handler = HideBannerHandler::Instance()) handler->ShowTutorial();
}

void AddsCalling::ShowNativeBanner() {
    if (Suppressed() || Adds::Pacing() == Adds::AdsPercentage::P55 || !CanShowNativeAd) return;
    if (_AdmobAdsManager) _AdmobAdsManager->ShowNativeBanner();
    // The network's rectangle and the promotion replace each other: this hides the promotion, and
    // CoShowInHouseNative destroys the rectangle.
    HideSlot(&IH_AdsManager::Native);
}

void AddsCalling::ShowInHouseNativeAd() {
    if (Suppressed() || Adds::Pacing() == Adds::AdsPercentage::P55 || !CanShowNativeAd || InhouseDisabled()) return;
    Start(CoShowInHouseNative());
}

Routine AddsCalling::CoShowInHouseNative() {
    if (_AdmobAdsManager) _AdmobAdsManager->DestroyNativeBanner();
    co_await RealSeconds(0.1);
    if (CrossPromoController* native = PromotionSlot(&IH_AdsManager::Native)) native->ShowAd();
}

void AddsCalling::HideNativeBanner() {
    if (_AdmobAdsManager && _AdmobAdsManager->IsNativeBannerLoaded) {
        _AdmobAdsManager->HideNativeBanner();
    } else if (_AdmobAdsManager) {
        _AdmobAdsManager->DestroyNativeBanner();
    }
    HideSlot(&IH_AdsManager::Native);
}

// The loop does not ask InhouseDisabled, so it also reaches the promotions that HideInhouseBanner
// leaves alone while in-house ads are off. Objects with a LevelsAdsHandler are destroyed, so they
// stay gone even if ads are switched on again.
void AddsCalling::HideAllAds() {
    HideBanner();
    if (_AdmobAdsManager) _AdmobAdsManager->DestroyNativeBanner();
    HideNativeBanner();
    // Those in screens that are closed now, too, or they would come back with the screen.
    for (CrossPromoController* promotion : GetWorld().FindAll<CrossPromoController>(Inactive::Include)) {
        promotion->HideInhouseAd();
        if (promotion->Object().Get<LevelsAdsHandler>()) promotion->Object().Destroy();
    }
}

void AddsCalling::OpenLink(const std::string& url) {
    // Must come before the link opens, as the focus can be lost as soon as it does.
    RestrictAppOpenOnClickedEvents();
    PerWorld<AdBackends>().openLink(url);
}

void AddsCalling::ShowRating() {
    SetTime();
    OpenLink(PerWorld<Settings>().ads.storeAppPageUrl + PerWorld<Settings>().ads.packageId);
}

void AddsCalling::MoreGames() {
    OpenLink(PerWorld<Settings>().ads.storeDeveloperPageUrl + AddIds::Get().StoreID);
}

void AddsCalling::ShowNativeRating() {
    if (PopupView::Instance()) PopupView::Instance()->ShowNativeRating();
}

bool AddsCalling::IsInChina() {
    return PerWorld<Preferences>().GetInt("IsChina") != 0;
}

// False while the second network is disabled or no flags exist, so a device marked IsRussia then
// follows the general order of networks.
bool AddsCalling::IsInRussia() {
    return Adds::Instance() && Adds::Instance()->DisableApplovinAds == Adds::Status::No &&
           PerWorld<Preferences>().GetInt("IsRussia") != 0;
}

bool AddsCalling::InhouseDisabled() {
    return Adds::InhouseOff();
}

void AddsCalling::StopTheTime() {
    CurrentTime = Time::Scale() != 1 ? Time::Scale() : 1;
    // Counts this facade's own holds on the shared AdPause, so that a surplus ResumeTheTime
    // returns early and cannot release a hold taken elsewhere.
    ++stoppedTimes;
    PerWorld<AdPause>().Hold(0);
}

void AddsCalling::ResumeTheTime() {
    if (stoppedTimes == 0) return;
    --stoppedTimes;
    PerWorld<AdPause>().Release();
}

void AddsCalling::TimerAdPause() {
    if (QeTimer* timer = QeTimer::Instance()) {
        timer->IsAdPlaying = true;
        timer->ResetTimer();
    }
}

Task AddsCalling::RunFunctionForDuration(std::function<void()> function, float duration, float delay) {
    return Start(CoRunFor(std::move(function), duration, delay));
}

// The elapsed time is checked before each call: a duration of 1 and a delay of 0.4 give calls at
// about 0, 0.4 and 0.8 s, and a duration of 0 gives none. An infinite duration runs until the task
// is stopped.
Routine AddsCalling::CoRunFor(std::function<void()> function, float duration, float delay) {
    const double started = GetWorld().clocks.unscaled;
    while (std::isinf(duration) || GetWorld().clocks.unscaled - started < duration) {
        if (function) function();
        co_await RealSeconds(delay);
    }
}

void AddsCalling::SetTime() {
    // Measured on the unscaled clock, so the half second passes even while the game is held at 0.
    PerWorld<AdPause>().LiftFor(0.5);
}

} // namespace Roviraz
