#pragma once

#include <functional>

#include "engine/core/event.hpp"
#include "engine/core/singleton.hpp"

namespace Roviraz {

class AdmobAdsManager;
class AppLovinAdsManager;
class LevelPlayAdsManager;
class AdLoadingPrompt;

/// One of the two networks that can be tried first or second for an interstitial.
class IAdsInterface {
public:
    virtual ~IAdsInterface() = default;
    virtual bool IsInterstitialLoaded() = 0;
    virtual void ShowInterstitial() = 0;
};

/// The ad kit's facade: decides whether an ad may show and which one, tries the networks in turn, falls back to the
/// in-house promotions, keeps app-open ads away from the moments after a tap, and opens the store pages.
class AddsCalling final : public Component, public Singleton<AddsCalling> {
public:
    bool ShowFailOverBanner = true;
    bool ShowFailOverNativeBanner = true;
    /// A screen with a native slot is open.
    bool CanShowNativeAd = false;
    /// The player hid the banner with the hide-banner control.
    bool isBannerHiddenFromAd = false;
    bool OpenLinkExternally = false;
    bool CanShowAppOpen = true;
    IAdsInterface* FirstAdNetwork = nullptr;
    IAdsInterface* SecondAdNetwork = nullptr;
    /// The time scale saved by `StopTheTime`.
    float CurrentTime = 1;

    /// The reward of the rewarded video in progress.
    static std::function<void()>& Reward();
    /// Raised whenever the application is paused (true) or resumed.
    static Event<bool>& onGamePaused();
    /// Interstitial requests counted in the 50 % modes, for the life of the process.
    static int& callCount();

    bool CanShowInterstitialAd();
    void ShowAds();
    void InterstitialAds(bool ForceLevePlayAd);
    void AssignAdNetwork(bool ForceLevePlayAd);
    void PersistentShowAds(float time, bool AdLoadingPanel, bool MustCall);
    void ShowAdsWithADLoading(float time, bool ConsiderTime);
    /// The loading-prompt interstitial of the test panel.
    void AdIsLoadingAD(float time, bool ConsiderTime) { ShowAdsWithADLoading(time, ConsiderTime); }
    void InHouseAds();

    void ShowRewardedAds(std::function<void()> m_Reward = {});
    void RewardedAds();
    void ClaimReward();

    /// The engine's report that the application went to the background or came back.
    void OnApplicationPause(bool paused);
    void ShowGamePausedAppOpen();
    void ShowAppOpenAd();
    bool CanShowAppOpenAd();
    void RestrictAppOpen();
    void RestrictAppOpenOnClickedEvents();
    void AppOpenState(bool status) { CanShowAppOpen = status; }

    bool CanShowBanner();
    void ShowBanner();
    void ShowBannerLeft();
    void ShowBannerRight();
    void HideBanner();
    void HideBannerWithID(bool IsLevelPlay, const std::string& id);
    void ShowInHouseBanner();
    void ShowInHouseBannerOne(bool isLeft);
    void ShowInHouseBannerTwo();
    void HideInhouseBanner();
    void ShowBannerTutorial();

    void ShowNativeBanner();
    void HideNativeBanner();
    void ShowInHouseNativeAd();
    void HideAllAds();

    void OpenLink(const std::string& url);
    void ShowRating();
    void MoreGames();
    void ShowNativeRating();

    bool IsInChina();
    bool IsInRussia();
    bool InhouseDisabled();

    void StopTheTime();
    void ResumeTheTime();
    void TimerAdPause();
    /// Calls `function` every `delay` real seconds for `duration` real seconds; an infinite duration never ends.
    Task RunFunctionForDuration(std::function<void()> function, float duration, float delay);
    void SetTime();

    void AdAnalytics(int) {}
    void ShowInAppsAdds() {}
    void RateAtAppstore() {}
    void MoreGamesNative() {}
    void RateHere() {}

private:
    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;
    Routine CoPersistent(bool AdLoadingPanel, bool MustCall);
    Routine CoAdLoading(float time, bool ConsiderTime);
    Routine DelayedAppOpen();
    Routine ResetAppOpen();
    Routine CoShowInHouseBanners();
    Routine CoShowInHouseNative();
    Routine CoRunFor(std::function<void()> function, float duration, float delay);
    bool Suppressed() const;

    Ref<LevelPlayAdsManager> _LevelPlayAdsManager;
    Ref<AdmobAdsManager> _AdmobAdsManager;
    Ref<AppLovinAdsManager> _AppLovinAdsManager;
    Ref<AdLoadingPrompt> _AdLoadingPrompt;
    Task PersistentRoutine;
    Task AppOpenRoutine;
    Task RestrictAppOpenRoutine;
    /// The pause that `StopTheTime` holds, so that `ResumeTheTime` lets go of exactly that one.
    int stoppedTimes = 0;
    bool wasFocused = true;
};

} // namespace Roviraz
