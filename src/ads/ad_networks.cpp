/*
 * Drives three ad networks through the `AdNetworkSdk` interface, with one adapter for each.
 * Starting a network leads to its first load, and an ad that closes or fails to show leads to
 * `LoadAds`, whose routine clears the ad-playing flag, waits, loads what is not ready and lets
 * app-open ads come again. The first network also waits for consent and runs banners, for which
 * in-house promotions stand in when a load fails. Answers come in later frames, so the callbacks
 * hold a `Ref` to their adapter and test it before use.
 */
#include "ads/ad_networks.hpp"

#include <algorithm>
#include <cctype>
#include <nlohmann/json.hpp>

#include "ads/ad_backends.hpp"
#include "ads/add_ids.hpp"
#include "ads/adds.hpp"
#include "ads/ads_provider.hpp"
#include "ads/cross_promo_controller.hpp"
#include "ads/device_type_checker.hpp"
#include "ads/hide_banner_handler.hpp"
#include "ads/qe_timer.hpp"
#include "platform/preferences.hpp"
#include "platform/settings.hpp"

namespace Roviraz {
namespace {

/// A network's callback that does nothing once its adapter is gone.
template <class Adapter, class... Args>
auto While(Adapter* adapter, void (Adapter::*handler)(Args...)) {
    // The lambda takes the handler's own parameter types, so a handler with a `const std::string&`
    // fits `failedToShow` as it is. The `Ref` is tested at the time of the call, not when the
    // callback is made.
    return [self = Ref<Adapter>(adapter), handler](Args... args) {
        if (self) (self.Get()->*handler)(args...);
    };
}

bool BannerTutorialDone() {
    return PerWorld<Preferences>().GetInt("BannerTutorial") != 0;
}

void ClearAdPlaying() {
    if (QeTimer::Instance()) QeTimer::Instance()->IsAdPlaying = false;
}

void AllowAppOpen() {
    if (AddsCalling::Instance()) AddsCalling::Instance()->CanShowAppOpen = true;
}

void RestrictAfterTap() {
    if (AddsCalling::Instance()) AddsCalling::Instance()->RestrictAppOpenOnClickedEvents();
}

/// Format texts of the two mediated networks, and what the revenue service calls them.
int AdTypeOf(std::string_view format, std::string_view rewarded, std::string_view interstitial) {
    // An empty format gets its own warning and 0, the same number an unknown format ends with.
    if (format.empty()) {
        Log::Warning("[SolarEngine] Ad format is null or empty. Using Unknown (0).");
        return 0;
    }
    std::string lower(format);
    // `tolower` is undefined for negative values, hence the `unsigned char`. Since only `format`
    // is lowered, `rewarded` and `interstitial` must be given in lower case or they would never
    // match.
    std::ranges::transform(lower, lower.begin(), [](unsigned char letter) { return std::tolower(letter); });
    int type = 0;
    if (lower == rewarded)
        type = 1;
    else if (lower == interstitial)
        type = 3;
    else if (lower == "banner")
        type = 5;
    else if (lower == "native")
        type = 6;
    else if (lower == "mrec")
        type = 7;
    if (type == 0) {
        Log::Warning("[SolarEngine] Unknown ad format: '{}'. Using adType 0.", format);
    } else {
        Log::Info("[SolarEngine] Ad format '{}' mapped to adType {}", format, type);
    }
    return type;
}

/// Keeps an in-house promotion hidden for 10 s after the network's own ad loaded, in case it was on its way.
Task KeepHidden(void (IH_AdsManager::*hide)()) {
    // Without the facade there is nothing to run the repetition, and the empty task returned can
    // still be assigned and stopped by the callers. The registry is looked up anew on every run,
    // because it may go away within the 10 s.
    AddsCalling* facade = AddsCalling::Instance();
    if (!facade) return {};
    return facade->RunFunctionForDuration(
        [hide] {
            if (IH_AdsManager* registry = IH_AdsManager::Instance()) (registry->*hide)();
        },
        10, 0.15f);
}

bool IsTablet() {
    return DeviceTypeChecker::GetDeviceType() == DeviceTypeChecker::ENUM_Device_Type::Tablet;
}

bool WaitsForConfiguration() {
    // With a link set, the second and the mediation network hold their start until `AdsProvider`
    // has its JSON. Without one they wait a fixed time instead.
    return !AddIds::Get().JsonLink.empty();
}

} // namespace

// The first network.

AdNetworkSdk& AdmobAdsManager::Sdk() const {
    return *PerWorld<AdBackends>().firstNetwork;
}

void AdmobAdsManager::OnCreate() {
    if (!Instance()) ClaimInstance();
}

void AdmobAdsManager::OnStart() {
    ConsentSdk& consent = *PerWorld<AdBackends>().consent;
    // A decision stored by an earlier launch lets the network start before the update.
    if (consent.CanRequestAds()) InitialiseAds();
    GatherConsent();
}

// Asks for a consent update and shows the form only if the update succeeded and ads still may not
// be requested. Every way ends in `finish`, which starts the network if consent allows it, even
// after an error, because an earlier decision may still hold.
void AdmobAdsManager::GatherConsent() {
    ConsentSdk& consent = *PerWorld<AdBackends>().consent;
    auto finish = [self = Ref<AdmobAdsManager>(this)](const std::string& error) {
        if (!self) return;
        ConsentSdk& consent = *PerWorld<AdBackends>().consent;
        if (!error.empty()) {
            Log::Error("Failed to gather consent with error: {}", error);
        } else {
            Log::Info("Consent status: {}", consent.Status());
        }
        if (consent.CanRequestAds()) self->InitialiseAds();
    };
    consent.RequestUpdate([finish](const std::string& error) {
        ConsentSdk& consent = *PerWorld<AdBackends>().consent;
        // After a successful update that already allows ads, `error` is empty here, so `finish`
        // logs the status and not an error.
        if (!error.empty() || consent.CanRequestAds()) return finish(error);
        consent.LoadAndShowFormIfRequired(finish);
    });
}

// `_isInitialized` has three states: empty before a start, false while the network's answer is
// awaited, true once it runs. The first test asks only whether there is a value, so the second
// call, from `GatherConsent` after the one in `OnStart`, does nothing in either of the last two
// states.
void AdmobAdsManager::InitialiseAds() {
    if (_isInitialized) return;
    _isInitialized = false;
    Sdk().Initialise([self = Ref<AdmobAdsManager>(this)](bool started) {
        if (!self) return;
        if (!started) {
            Log::Error("[AdmobAdsManager] The ad network did not start.");
            // Emptying the flag, where false would mean "still starting", lets a later
            // `InitialiseAds` try again.
            self->_isInitialized.reset();
            return;
        }
        Log::Info("Adapter {} is {}", PerWorld<AdBackends>().firstNetwork ? "standIn" : "", "Ready");
        self->LoadInterstitial();
        self->_isInitialized = true;
    });
}

void AdmobAdsManager::AdmobLog(const std::string& line) const {
    if (ShowDebug) Log::Info("{}", line);
}

// Both sides must agree: `hasInterstitial` falls as soon as a new load is asked for and rises only
// when that load succeeds, while the SDK knows whether the ad can still be shown.
bool AdmobAdsManager::IsInterstitialLoaded() {
    return hasInterstitial && Sdk().IsReady(AdFormat::Interstitial, AddIds::Get().AdmobInterstitialId);
}

void AdmobAdsManager::ShowInterstitial() {
    if (IsInterstitialLoaded()) Sdk().ShowFullScreen(AdFormat::Interstitial, AddIds::Get().AdmobInterstitialId);
}

void AdmobAdsManager::LoadInterstitial() {
    hasInterstitial = false;
    AdCallbacks callbacks;
    Ref<AdmobAdsManager> self = this;
    callbacks.loaded = [self](const std::string& error) {
        if (!self) return;
        if (!error.empty()) return self->AdmobLog("Interstitial ad failed to load with error: " + error);
        self->hasInterstitial = true;
    };
    callbacks.opened = [self] {
        if (self) self->AdmobLog("Interstitial ad full screen content opened.");
    };
    callbacks.closed = [self](bool) {
        if (!self) return;
        self->AdmobLog("Interstitial ad full screen content closed.");
        self->LoadAds();
    };
    // Nothing came on screen, so no `closed` will follow. `LoadAds` is called here too, as it is
    // what clears the ad-playing flag and allows app-open ads again.
    callbacks.failedToShow = [self](const std::string& error) {
        if (!self) return;
        self->AdmobLog("Interstitial ad failed to show with error: " + error);
        self->LoadAds();
    };
    callbacks.paid = [self](double revenue) {
        if (self) self->HandleAdPaidEvent(AddIds::Get().AdmobInterstitialId, revenue);
    };
    Sdk().LoadFullScreen(AdFormat::Interstitial, AddIds::Get().AdmobInterstitialId, callbacks);
}

// Stopping the running routine first means that two calls in quick succession give one reload,
// counted from the later call.
void AdmobAdsManager::LoadAds() {
    LoadingRoutine.Stop();
    LoadingRoutine = Start(LoadingAds());
}

Routine AdmobAdsManager::LoadingAds() {
    ClearMemory();
    ClearAdPlaying();
    co_await Seconds(1);
    // The comparison with true is needed because the optional also holds a value, false, while the
    // network is starting.
    if (_isInitialized == true && !IsInterstitialLoaded()) LoadInterstitial();
    // Reached whether or not a load was needed, so app-open ads come back a second after the ad
    // went, and not at once.
    AllowAppOpen();
}

Vec2 AdmobAdsManager::BannerSize() const {
    return IsTablet() ? Vec2(468, 90) : Vec2(320, 50);
}

// The layout decides how many views are made: two for `DualBanner`, one in the top centre for
// `SingleBanner`, and for `None` nothing beyond the hiding of the facade's banner.
void AdmobAdsManager::ShowBanner() {
    if (AddsCalling::Instance()) AddsCalling::Instance()->HideBanner();
    switch (Adds::Layout()) {
    case Adds::BannerType::DualBanner:
        CreateBannerOne();
        CreateBannerTwo();
        break;
    case Adds::BannerType::SingleBanner: RequestTopCenterBanner(); break;
    case Adds::BannerType::None: break;
    }
}

// Makes a view, starts its load and returns its number, which the caller must keep in order to
// destroy it. `One` and `Single` share the unit `AdmobBannerId` and differ in position, top left
// against top centre; `Two` has `AdmobBanner2Id` and stands top right.
int AdmobAdsManager::CreateBanner(BannerSlot slot) {
    const AddIds& ids = AddIds::Get();
    const std::string& unit = slot == BannerSlot::Two ? ids.AdmobBanner2Id : ids.AdmobBannerId;
    const AdPosition position = slot == BannerSlot::One   ? AdPosition::TopLeft
                                : slot == BannerSlot::Two ? AdPosition::TopRight
                                                          : AdPosition::TopCenter;
    AdCallbacks callbacks;
    Ref<AdmobAdsManager> self = this;
    callbacks.loaded = [self, slot](const std::string& error) {
        if (self) self->OnBannerLoaded(slot, error);
    };
    callbacks.opened = [self] {
        if (!self) return;
        RestrictAfterTap();
        self->ResetBanner();
        self->AdmobLog("Banner ad opening.");
    };
    callbacks.closed = [self](bool) {
        if (!self) return;
        self->ResetBanner();
        self->AdmobLog("Banner ad closed.");
    };
    // `unit` is a reference, but the capture copies the string, so revenue is booked to the unit
    // the view was made with, even if the ids change later.
    callbacks.paid = [self, unit](double revenue) {
        if (self) self->HandleAdPaidEvent(unit, revenue);
    };
    const int view = Sdk().CreateView(AdFormat::Banner, unit, position, BannerSize(), callbacks);
    Sdk().LoadView(view);
    return view;
}

void AdmobAdsManager::RequestTopCenterBanner() {
    if (AddsCalling::Instance()) AddsCalling::Instance()->HideBanner();
    // The layout is tested again because this can be called without `ShowBanner`; with another
    // layout it only hides the facade's banner.
    if (Adds::Layout() == Adds::BannerType::SingleBanner) bannerView1 = CreateBanner(BannerSlot::Single);
}

void AdmobAdsManager::CreateBannerOne() {
    // The old view has to go first, since its number is overwritten in the next step and could not
    // be destroyed afterwards.
    DestroyBannerOne();
    bannerView1 = CreateBanner(BannerSlot::One);
}

void AdmobAdsManager::CreateBannerTwo() {
    DestroyBannerTwo();
    bannerView2 = CreateBanner(BannerSlot::Two);
}

// Takes the result of a banner load for all three slots. `Two` is dealt with first and returns;
// `One` and `Single` share the rest, as both use `bannerView1` and `FirstBanner`. The view numbers
// are already stored by now, because callbacks come in a later frame than `CreateBanner`.
void AdmobAdsManager::OnBannerLoaded(BannerSlot slot, const std::string& error) {
    const AddIds& ids = AddIds::Get();
    AddsCalling* facade = AddsCalling::Instance();
    if (slot == BannerSlot::Two) {
        if (!error.empty()) {
            AdmobLog("Banner ad failed to load with error: " + error);
            // An earlier success may still be hiding the in-house banner over and over, which
            // would take away the one shown two steps below.
            HideInhouseBannerTwoRotuine.Stop();
            SecondBanner = false;
            if (facade) facade->ShowInHouseBannerTwo();
            HandleBannerFail(ids.AdmobBanner2Id);
            return;
        }
        AdmobLog("Admob Banner 2 ad loaded.");
        ShowHideBannerBtn(ids.AdmobBanner2Id, bannerView2);
        SecondBanner = true;
        HideInhouseBannerTwoRotuine.Stop();
        // The promotion may have been on its way when the ad loaded, so one call to hide it would
        // not do.
        HideInhouseBannerTwoRotuine = KeepHidden(&IH_AdsManager::HideBannerTwo);
        return;
    }
    if (!error.empty()) {
        AdmobLog("Banner ad failed to load with error: " + error);
        if (slot == BannerSlot::Single) {
            // It has not loaded, whatever an earlier banner did, so the in-house one may stand in.
            FirstBanner = false;
            if (facade) facade->ShowInHouseBanner();
            return;
        }
        HideInhouseBannerOneRotuine.Stop();
        FirstBanner = false;
        if (facade) facade->ShowInHouseBannerOne(true);
        // Comes after the in-house banner for this slot, because it may find that the other slot
        // is empty too and ask for the joint one.
        HandleBannerFail(ids.AdmobBannerId);
        return;
    }
    AdmobLog("Banner ad loaded.");
    if (slot == BannerSlot::Single && facade) facade->HideInhouseBanner();
    HideInhouseBannerOneRotuine.Stop();
    FirstBanner = true;
    // Before the banner tutorial is done, the in-house banner is not kept hidden, though the
    // network's own counts as loaded.
    if (BannerTutorialDone()) HideInhouseBannerOneRotuine = KeepHidden(&IH_AdsManager::HideBannerOne);
    ShowHideBannerBtn(ids.AdmobBannerId, bannerView1);
}

// Sizes the hide button from the view's real pixels, so it needs a view that still exists. The
// button waits for the tutorial and its handler, but the flags below are set in any case.
void AdmobAdsManager::ShowHideBannerBtn(const std::string& adUnitId, int view) {
    if (BannerTutorialDone() && HideBannerHandler::Instance()) {
        const Vec2 pixels = Sdk().ViewPixels(view);
        HideBannerHandler::Instance()->ShowBannerHideBtn(1, pixels.x, pixels.y, false, adUnitId,
                                                         Adds::Layout() == Adds::BannerType::DualBanner);
    }
    // The two tests are separate and not an either-or: if both units had the same id, both flags
    // would be set.
    if (adUnitId == AddIds::Get().AdmobBannerId) FirstBanner = true;
    if (adUnitId == AddIds::Get().AdmobBanner2Id) SecondBanner = true;
}

void AdmobAdsManager::HandleBannerFail(const std::string& adUnitId) {
    if (adUnitId == AddIds::Get().AdmobBannerId) FirstBanner = false;
    if (adUnitId == AddIds::Get().AdmobBanner2Id) SecondBanner = false;
    if (Adds::Layout() == Adds::BannerType::DualBanner && !FirstBanner && !SecondBanner && AddsCalling::Instance())
        AddsCalling::Instance()->ShowInHouseBanner();
    if (BannerTutorialDone() && HideBannerHandler::Instance())
        HideBannerHandler::Instance()->HideWithFailed(adUnitId, true);
}

void AdmobAdsManager::DestroyBannerOne() {
    // View number 0 means there is no view. `exchange` puts it back to 0 while handing over the
    // old number, so a second call does not destroy the same view again.
    if (bannerView1) Sdk().DestroyView(std::exchange(bannerView1, 0));
    HideInhouseBannerOneRotuine.Stop();
    if (BannerTutorialDone() && HideBannerHandler::Instance())
        HideBannerHandler::Instance()->HideWithFailed(AddIds::Get().AdmobBannerId, false);
}

void AdmobAdsManager::DestroyBannerTwo() {
    if (bannerView2) Sdk().DestroyView(std::exchange(bannerView2, 0));
    HideInhouseBannerTwoRotuine.Stop();
    if (BannerTutorialDone() && HideBannerHandler::Instance())
        HideBannerHandler::Instance()->HideWithFailed(AddIds::Get().AdmobBanner2Id, false);
}

void AdmobAdsManager::DestroyBothBanner() {
    DestroyBannerOne();
    DestroyBannerTwo();
}

// Destroys the view and does not just hide it, so showing the banner again takes a new view and a
// new load.
void AdmobAdsManager::HideBanner(const std::string& id) {
    if (id == AddIds::Get().AdmobBannerId) DestroyBannerOne();
    if (id == AddIds::Get().AdmobBanner2Id) DestroyBannerTwo();
}

void AdmobAdsManager::ShowNativeBanner() {
    // A view that has loaded and was only hidden comes back at once, without another request to
    // the network.
    if (NativebannerView && IsNativeBannerLoaded) {
        Sdk().SetViewShown(NativebannerView, true);
        return;
    }
    if (AddsCalling::Instance()) AddsCalling::Instance()->HideNativeBanner();
    AdCallbacks callbacks;
    Ref<AdmobAdsManager> self = this;
    callbacks.loaded = [self](const std::string& error) {
        if (!self) return;
        if (!error.empty()) {
            self->AdmobLog("Native Banner ad failed to load with error: " + error);
            self->IsNativeBannerLoaded = false;
            // The repeated hiding from an earlier load must end before the in-house ad is shown,
            // or it would hide that ad too.
            self->HideInhouseBannerNativeRotuine.Stop();
            if (AddsCalling::Instance()) AddsCalling::Instance()->ShowInHouseNativeAd();
            return;
        }
        self->AdmobLog("Native Banner ad loaded.");
        self->IsNativeBannerLoaded = true;
        self->HideInhouseBannerNativeRotuine.Stop();
        self->HideInhouseBannerNativeRotuine = KeepHidden(&IH_AdsManager::HideNativeBanner);
    };
    callbacks.opened = [self] {
        if (!self) return;
        RestrictAfterTap();
        self->ResetBanner();
        self->AdmobLog("Native Banner ad opening.");
    };
    callbacks.closed = [self](bool) {
        if (!self) return;
        self->ResetBanner();
        self->AdmobLog("Native Banner ad closed.");
    };
    callbacks.paid = [self](double revenue) {
        if (self) self->HandleAdPaidEvent(AddIds::Get().AdmobNativeBannerId, revenue);
    };
    const Vec2 size = IsTablet() ? Vec2(360, 300) : Vec2(300, 250);
    NativebannerView = Sdk().CreateView(AdFormat::MediumRectangle, AddIds::Get().AdmobNativeBannerId,
                                        AdPosition::BottomLeft, size, callbacks);
    Sdk().LoadView(NativebannerView);
}

// The view and its loaded flag stay, which is what lets `ShowNativeBanner` bring it back without
// loading. `DestroyNativeBanner` gives up both.
void AdmobAdsManager::HideNativeBanner() {
    if (NativebannerView) Sdk().SetViewShown(NativebannerView, false);
}

void AdmobAdsManager::DestroyNativeBanner() {
    IsNativeBannerLoaded = false;
    if (NativebannerView) Sdk().DestroyView(std::exchange(NativebannerView, 0));
}

void AdmobAdsManager::ResetConsentInformation() {
    PerWorld<AdBackends>().consent->Reset();
}

void AdmobAdsManager::ResetBanner() {}

// Revenue comes in dollars and goes out in millionths: 0.5 becomes 500000. The cast cuts off what
// is below one millionth, so 2.75 millionths are sent as 2.
void AdmobAdsManager::HandleAdPaidEvent(const std::string& adUnitId, double revenue) {
    const nlohmann::json impression = {{"ad_unit_id", adUnitId},
                                       {"currency_code", "USD"},
                                       {"response_id", ""},
                                       {"value_micros", static_cast<long long>(revenue * 1e6)},
                                       {"mediation_adapter_class_name", "StandIn"},
                                       {"precision_type", "Estimated"}};
    PerWorld<AdBackends>().attribution->ReportImpression("admob", impression.dump());
}

// The second network.

AdNetworkSdk& AppLovinAdsManager::Sdk() const {
    return *PerWorld<AdBackends>().secondNetwork;
}

void AppLovinAdsManager::OnCreate() {
    if (!Instance()) ClaimInstance();
}

void AppLovinAdsManager::OnStart() {
    // The task is kept because `LoadingAds` asks it whether a start is still under way.
    InitializationRoutine = Start(CoInitialise());
}

bool AppLovinAdsManager::isApplovinDisabled() const {
    // Without an `Adds` instance the network counts as enabled.
    return Adds::Instance() && Adds::Instance()->DisableApplovinAds == Adds::Status::Yes;
}

bool AppLovinAdsManager::IsSdkInitialised() const {
    return Sdk().IsInitialised();
}

void AppLovinAdsManager::Logger(const std::string& line) const {
    if (ShowDebug) Log::Info("{}", line);
}

// Waits for the configuration, or 3 s without one, then gives the key and starts the network. It
// gives up without an error to the caller when memory is short, the network is disabled or there
// is no key; `LoadingAds` can start it again later.
Routine AppLovinAdsManager::CoInitialise() {
    if (!Adds::HaveMemory()) co_return;
    if (WaitsForConfiguration()) {
        while (!AdsProvider::Is_JsonLoaded()) co_await NextFrame();
        co_await RealSeconds(0.5);
    } else {
        co_await RealSeconds(3);
    }
    // Tested after the wait, so a setting that changed while the configuration was loading still
    // counts.
    if (isApplovinDisabled()) co_return;
    const std::optional<SdkKeyScriptable> key = SdkKeyManager::GetSdkObject();
    if (!key) co_return;
    // The key is never written to the log.
    Sdk().SetSdkKey(key->ApplovinSdkKey);
    // The key has to be set before this call. Impressions are subscribed and the first
    // interstitial is loaded only once the network has really started.
    Sdk().Initialise([self = Ref<AppLovinAdsManager>(this)](bool started) {
        if (!self || !started) return;
        PerWorld<AdBackends>().attribution->SubscribeImpressions("applovin");
        self->InitializeInterstitialAds();
    });
    Logger("Initializing");
    InitializationRoutine = {};
}

void AppLovinAdsManager::InitializeInterstitialAds() {
    LoadInterstitial();
}

bool AppLovinAdsManager::IsInterstitialLoaded() {
    // A disabled network reports no ad even if the SDK holds one, and through this test
    // `ShowInterstitial` does nothing either.
    return !isApplovinDisabled() && Sdk().IsReady(AdFormat::Interstitial, AddIds::Get().AppLovinInterstitialId);
}

void AppLovinAdsManager::ShowInterstitial() {
    if (IsInterstitialLoaded()) Sdk().ShowFullScreen(AdFormat::Interstitial, AddIds::Get().AppLovinInterstitialId);
}

void AppLovinAdsManager::LoadInterstitial() {
    // An ad that is ready is kept, so calling this again does not ask the network for another.
    if (isApplovinDisabled() || !Adds::HaveMemory() || IsInterstitialLoaded()) return;
    AdCallbacks callbacks;
    Ref<AppLovinAdsManager> self = this;
    callbacks.loaded = [self](const std::string& error) {
        // The result is only logged. Unlike the first network, this adapter keeps no flag of its
        // own and asks the SDK each time whether an ad is ready.
        if (self) self->Logger(error.empty() ? "Loaded Inter" : error);
    };
    callbacks.closed = [self](bool) {
        if (self) self->LoadAds();
    };
    callbacks.failedToShow = [self](const std::string& error) {
        if (!self) return;
        self->Logger("Failed to display: " + error);
        self->LoadAds();
    };
    callbacks.paid = [self](double revenue) {
        if (self) self->OnAdRevenuePaidEvent(revenue);
    };
    Sdk().LoadFullScreen(AdFormat::Interstitial, AddIds::Get().AppLovinInterstitialId, callbacks);
}

void AppLovinAdsManager::LoadAds() {
    if (isApplovinDisabled()) return;
    LoadingRoutine.Stop();
    LoadingRoutine = Start(LoadingAds());
}

Routine AppLovinAdsManager::LoadingAds() {
    // Whatever happens next, no ad of this network is on screen any more.
    ClearAdPlaying();
    if (!Adds::HaveMemory()) co_return;
    // If no start is under way and the SDK is still not initialised after 0.2 s, the start is run
    // again and this routine ends; the callback of that start then loads the interstitial itself.
    if (!InitializationRoutine.IsRunning()) {
        co_await Seconds(0.2);
        if (!Sdk().IsInitialised()) {
            InitializationRoutine = Start(CoInitialise());
            Logger("Restarting the initialisation");
            co_return;
        }
    }
    ClearAdPlaying();
    co_await Seconds(1);
    // Memory and readiness are asked again, as both may have changed during the waits.
    if (Adds::HaveMemory() && !IsInterstitialLoaded()) LoadInterstitial();
    AllowAppOpen();
}

void AppLovinAdsManager::OpenDebugger() {
    Log::Info("[AppLovinAdsManager] The stand-in network has no debugger.");
}

void AppLovinAdsManager::OnAdRevenuePaidEvent(double revenue) {
    Logger(fmt::format("Revenue {}", revenue));
    // Analytics parameters are pairs of texts, so the revenue is sent as formatted text and not as
    // a number.
    PerWorld<AdBackends>().analytics->LogEvent("ad_impression", {{"ad_platform", "AppLovin"},
                                                                 {"ad_source", "StandIn"},
                                                                 {"ad_unit_name", AddIds::Get().AppLovinInterstitialId},
                                                                 {"ad_format", "INTER"},
                                                                 {"value", fmt::format("{}", revenue)},
                                                                 {"currency", "USD"}});
}

int AppLovinAdsManager::GetSolarEngineAdType(std::string_view format) {
    // This network's word is the short one: "INTER" gives 3, while "interstitial" matches nothing
    // here and gives 0 with a warning.
    return AdTypeOf(format, "rewarded", "inter");
}

std::optional<SdkKeyScriptable> SdkKeyManager::GetSdkObject() {
    const std::string& key = PerWorld<Settings>().ads.secondNetworkSdkKey;
    // The test backend may do without a key and then gets an object with an empty one. For any
    // other backend an empty key is an error, and the caller does not start the network.
    if (key.empty() && PerWorld<Settings>().ads.backend != "test") {
        Log::Error("SdkKeyScriptable not found in Resources! Make sure it exists before build.");
        return std::nullopt;
    }
    return SdkKeyScriptable{key};
}

// The local `Slot` gives this list a type of its own to be looked up by. The list is returned by
// reference, so changes made by a caller stay.
std::vector<SdkKeyManager::ApplovinSDKProperties>& SdkKeyManager::Sdk_Keys() {
    struct Slot {
        std::vector<ApplovinSDKProperties> keys;
    };
    return PerWorld<Slot>().keys;
}

// Matches the account name or the key itself. The first match in list order wins, and the caller
// gets a copy, so changing it leaves the list as it was.
std::optional<SdkKeyManager::ApplovinSDKProperties> SdkKeyManager::GetSDKProperty(const std::string& StringToMatch) {
    for (const ApplovinSDKProperties& properties : Sdk_Keys())
        if (properties.AccountName == StringToMatch || properties.sdkKey == StringToMatch) return properties;
    return std::nullopt;
}

// The mediation network.

AdNetworkSdk& LevelPlayAdsManager::Sdk() const {
    return *PerWorld<AdBackends>().mediationNetwork;
}

void LevelPlayAdsManager::OnCreate() {
    if (!Instance()) ClaimInstance();
}

void LevelPlayAdsManager::OnEnable() {
    // Paired with `OnDisable`, so a disabled adapter does not hear of pauses and enabling it again
    // does not subscribe it twice.
    AddsCalling::onGamePaused().Subscribe(this, &LevelPlayAdsManager::OnAplicationPaused);
}

void LevelPlayAdsManager::OnDisable() {
    AddsCalling::onGamePaused().Unsubscribe(this);
}

void LevelPlayAdsManager::OnStart() {
    Start(CoInitialise());
}

Routine LevelPlayAdsManager::CoInitialise() {
    if (WaitsForConfiguration()) {
        while (!AdsProvider::Is_JsonLoaded()) co_await NextFrame();
    } else {
        co_await RealSeconds(2);
    }
    // Impressions are subscribed before the network starts, whatever the outcome, whereas the
    // second network does so only after a successful start.
    PerWorld<AdBackends>().attribution->SubscribeImpressions("ironsource");
    Sdk().Initialise([self = Ref<LevelPlayAdsManager>(this)](bool started) {
        if (self && started) self->LoadAds();
    });
}

bool LevelPlayAdsManager::IsInterstitialLoaded() {
    // Interstitial and rewarded ads use the same key as their unit, so only the format tells them
    // apart.
    return Sdk().IsReady(AdFormat::Interstitial, AddIds::Get().LevelPlayAppkey);
}

void LevelPlayAdsManager::ShowInterstitial() {
    if (IsInterstitialLoaded()) Sdk().ShowFullScreen(AdFormat::Interstitial, AddIds::Get().LevelPlayAppkey);
}

bool LevelPlayAdsManager::IsRewardedLoaded() {
    return Sdk().IsReady(AdFormat::Rewarded, AddIds::Get().LevelPlayAppkey);
}

void LevelPlayAdsManager::ShowRewarded() {
    if (IsRewardedLoaded()) Sdk().ShowFullScreen(AdFormat::Rewarded, AddIds::Get().LevelPlayAppkey);
}

void LevelPlayAdsManager::LoadAds() {
    LoadingRoutine.Stop();
    LoadingRoutine = Start(LoadingAds());
}

// Fills whichever of the two formats is not ready. If the SDK has not started, nothing is loaded,
// but app-open ads are still allowed after 0.5 + 0.5 = 1 s.
Routine LevelPlayAdsManager::LoadingAds() {
    ClearAdPlaying();
    co_await Seconds(0.5);
    if (Sdk().IsInitialised()) {
        if (!IsInterstitialLoaded()) LoadInterstitial();
        if (!IsRewardedLoaded()) LoadRewarded();
    }
    co_await Seconds(0.5);
    AllowAppOpen();
}

// Sets no `loaded` callback, so a failed load does not lead to a new try by itself. The
// interstitial is asked for again when `LoadAds` next runs, which a failed rewarded load also
// brings about.
void LevelPlayAdsManager::LoadInterstitial() {
    AdCallbacks callbacks;
    Ref<LevelPlayAdsManager> self = this;
    callbacks.closed = [self](bool) {
        if (self) self->LoadAds();
    };
    callbacks.failedToShow = While(this, &LevelPlayAdsManager::OnShowFailed);
    callbacks.paid = [self](double revenue) {
        if (self) self->ImpressionDataReadyEvent("interstitial", revenue);
    };
    Sdk().LoadFullScreen(AdFormat::Interstitial, AddIds::Get().LevelPlayAppkey, callbacks);
}

void LevelPlayAdsManager::LoadRewarded() {
    AdCallbacks callbacks;
    Ref<LevelPlayAdsManager> self = this;
    callbacks.loaded = [self](const std::string& error) {
        // A failed load is tried again through `LoadAds`, so half a second passes before each new
        // request.
        if (self && !error.empty()) self->LoadAds();
    };
    callbacks.closed = [self](bool rewarded) {
        if (!self) return;
        // The reward depends on the video having been watched to its end; closing it early only
        // leads to the next load.
        if (rewarded && AddsCalling::Instance()) AddsCalling::Instance()->ClaimReward();
        self->LoadAds();
    };
    callbacks.failedToShow = While(this, &LevelPlayAdsManager::OnShowFailed);
    callbacks.paid = [self](double revenue) {
        if (self) self->ImpressionDataReadyEvent("rewarded_video", revenue);
    };
    Sdk().LoadFullScreen(AdFormat::Rewarded, AddIds::Get().LevelPlayAppkey, callbacks);
}

// Shared by both formats: `LoadAds` clears the ad-playing flag and loads again whatever is
// missing.
void LevelPlayAdsManager::OnShowFailed(const std::string& error) {
    Log::Info("[LevelPlayAdsManager] Failed to show: {}", error);
    LoadAds();
}

void LevelPlayAdsManager::OnAplicationPaused(bool isPaused) {
    Log::Info("[LevelPlayAdsManager] Paused: {}", isPaused);
}

void LevelPlayAdsManager::ImpressionDataReadyEvent(const std::string& unit, std::optional<double> revenue) {
    // An impression without a revenue is not reported.
    if (!revenue) return;
    PerWorld<AdBackends>().analytics->LogEvent("ad_impression", {{"ad_platform", "ironSource"},
                                                                 {"ad_source", "StandIn"},
                                                                 {"ad_unit_name", unit},
                                                                 {"ad_format", unit},
                                                                 {"currency", "USD"},
                                                                 {"value", fmt::format("{}", *revenue)}});
}

int LevelPlayAdsManager::GetSolarEngineAdType(std::string_view format) {
    // This network spells its formats out: "interstitial" gives 3 and "rewarded_video" gives 1,
    // while the second network's "inter" and "rewarded" would give 0.
    return AdTypeOf(format, "rewarded_video", "interstitial");
}

} // namespace Roviraz
