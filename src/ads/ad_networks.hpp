#pragma once

#include <optional>
#include <string>
#include <vector>

#include "ads/adds_calling.hpp"
#include "engine/core/math.hpp"

namespace Roviraz {

class AdNetworkSdk;
enum class AdPosition;

/// The first ad network: the kit's banners, its native medium rectangle and one of the two interstitial sources. It
/// asks for consent before it starts the network, and hands back to the facade when something fails.
class AdmobAdsManager final : public Component, public Singleton<AdmobAdsManager>, public IAdsInterface {
public:
    /// Absent: not asked to start; false: starting; true: started.
    std::optional<bool> _isInitialized;
    bool ShowDebug = false;
    bool FirstBanner = false;
    bool SecondBanner = false;
    bool IsNativeBannerLoaded = false;

    bool IsInterstitialLoaded() override;
    void ShowInterstitial() override;
    void LoadAds();
    void ShowBanner();
    void CreateBannerOne();
    void CreateBannerTwo();
    void RequestTopCenterBanner();
    void DestroyBannerOne();
    void DestroyBannerTwo();
    void DestroyBothBanner();
    void HideBanner(const std::string& id);
    void ShowNativeBanner();
    void HideNativeBanner();
    void DestroyNativeBanner();
    void ResetConsentInformation();
    void ClearMemory() {}
    void AdmobLog(const std::string& line) const;
    void ResetBanner();
    void HandleAdPaidEvent(const std::string& adUnitId, double revenue);

private:
    enum class BannerSlot { One, Two, Single };

    void OnCreate() override;
    void OnStart() override;
    void GatherConsent();
    void InitialiseAds();
    void LoadInterstitial();
    Routine LoadingAds();
    int CreateBanner(BannerSlot slot);
    void OnBannerLoaded(BannerSlot slot, const std::string& error);
    void ShowHideBannerBtn(const std::string& adUnitId, int view);
    void HandleBannerFail(const std::string& adUnitId);
    Vec2 BannerSize() const;
    AdNetworkSdk& Sdk() const;

    Task LoadingRoutine;
    int bannerView1 = 0;
    int bannerView2 = 0;
    int NativebannerView = 0;
    Task HideInhouseBannerOneRotuine;
    Task HideInhouseBannerTwoRotuine;
    Task HideInhouseBannerNativeRotuine;
    bool hasInterstitial = false;
};

/// The second ad network: interstitials only, on devices of 5200 MB or more, and the only source in Russia.
class AppLovinAdsManager final : public Component, public Singleton<AppLovinAdsManager> {
public:
    bool ShowDebug = false;

    bool IsInterstitialLoaded();
    void ShowInterstitial();
    void LoadAds();
    void LoadInterstitial();
    bool isApplovinDisabled() const;
    void Logger(const std::string& line) const;
    void OpenDebugger();
    /// The SDK reports that it has started.
    bool IsSdkInitialised() const;
    static int GetSolarEngineAdType(std::string_view format);

private:
    void OnCreate() override;
    void OnStart() override;
    Routine CoInitialise();
    Routine LoadingAds();
    void InitializeInterstitialAds();
    void OnAdRevenuePaidEvent(double revenue);
    AdNetworkSdk& Sdk() const;

    Task LoadingRoutine;
    Task InitializationRoutine;
};

/// Where the second network's key is kept: a setting of the deployment.
struct SdkKeyScriptable {
    std::string ApplovinSdkKey;
};

/// The second network's key, and the accounts that it may belong to.
class SdkKeyManager {
public:
    struct ApplovinSDKProperties {
        std::string AccountName;
        std::string sdkKey;
    };
    static constexpr const char* ResourceName = "ApplovinSdkKey";

    /// None, with an error, when no key is set.
    static std::optional<SdkKeyScriptable> GetSdkObject();
    static std::optional<ApplovinSDKProperties> GetSDKProperty(const std::string& StringToMatch);
    static std::vector<ApplovinSDKProperties>& Sdk_Keys();
};

/// The mediation network: interstitials and the kit's only rewarded videos; the only source in China and by default
/// the first elsewhere.
class LevelPlayAdsManager final : public Component, public Singleton<LevelPlayAdsManager>, public IAdsInterface {
public:
    bool IsInterstitialLoaded() override;
    void ShowInterstitial() override;
    bool IsRewardedLoaded();
    void ShowRewarded();
    void LoadAds();
    void OnAplicationPaused(bool isPaused);
    static int GetSolarEngineAdType(std::string_view format);

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnStart() override;
    Routine CoInitialise();
    Routine LoadingAds();
    void LoadInterstitial();
    void LoadRewarded();
    void OnShowFailed(const std::string& error);
    void ImpressionDataReadyEvent(const std::string& unit, std::optional<double> revenue);
    AdNetworkSdk& Sdk() const;

    Task LoadingRoutine;
};

} // namespace Roviraz
