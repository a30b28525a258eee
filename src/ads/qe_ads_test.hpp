#pragma once

#include "engine/core/singleton.hpp"

namespace Roviraz {

class Button;
class Picture;
class Text;
class Widget;

/// Restores the landscape screen after banner work, and marks links as opened outside the game for a moment.
class AppstoreHandler final : public Component, public Singleton<AppstoreHandler> {
public:
    std::vector<std::string> splitarray;
    std::string version;

    /// The one handler, made on first use and kept across scene loads.
    static AppstoreHandler& Get();
    void ResetBannerAndOrientation(float) {}
    void ResetTheScreen();
    Task ResetTheBanner(float Delay);
    void appstoreClosed();
    void openAppInStore(const std::string& appID);
    void StopTheTime() {}
    void ResumeTheTime() {}

private:
    Routine CoResetTheBanner(float Delay);
};

/// The developer's screen of buttons that call every ad operation directly, and show whether the remote
/// configuration arrived and which identifiers are in use.
class QEAdsTest final : public Component {
public:
    Ref<Text> JsonStatusText;
    Ref<Picture> IdsMatchStatusText;
    /// A row of the identifier list, copied for each identifier.
    Ref<Text> TextTemplate;
    Ref<SceneObject> AddIdsPanel;
    /// The column that holds the identifier rows.
    Ref<Widget> IdsScrollview;
    Ref<Text> BannerTypeText;
    Ref<Text> NativeControllerText;
    /// Carries the `NativeAdsController` that one of the buttons switches.
    Ref<SceneObject> NativeControllerObject;

    void ShowBanner();
    void HideBanner();
    void Toggle_Banner_Type();
    void ShowInterstitial();
    void AdIsLoadingAd();
    void ShowRewarded();
    void ReteUs();
    void NativeRating();
    void MoreGames();
    void ShowNative();
    void NativeAdsController();
    void HideNative();
    void ShowAppOpen();
    void ShowInhouseAd();
    void ShowInhouseAppOpen();
    void ShowInhouseNative();
    void ShowInhouseBanner();
    void HideInhouse();
    void Show_AddIds();
    void AppLovin_LoadAds();
    void AppLovin_ShowInterstitial();
    void ApplovinOpenDebugger();
    void IS_ShowBanner();
    void IS_LoadAds();
    void IS_ShowInterstitial();
    void IS_ShowRewarded();
    void ToggleSafeAreas() {}
    void AppLovin_ShowBanner() {}
    void AppLovin_HideBanner() {}
    void AppLovin_ShowRewarded() {}
    void IS_HideBanner() {}

    /// The rows of `AddIds`, secrets masked, as the identifier list shows them.
    static std::vector<std::string> IdentifierRows();

private:
    void OnEnable() override;
    Routine CoStart();
    void InspectStaticStringVariables();
};

} // namespace Roviraz
