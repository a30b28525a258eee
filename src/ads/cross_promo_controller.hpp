#pragma once

#include <functional>

#include "ads/promotion_catalogue.hpp"
#include "engine/core/singleton.hpp"

namespace Roviraz {

class Button;
class LevelsAdsHandler;
class Picture;
class PromoVideoPlayer;
class Text;
class Texture;

/// One in-house promotion slot: a window that advertises one of the publisher's other apps from its catalogue, with
/// a button that opens that app's store page. Its kind decides the layout rules. Image promotions rotate through the
/// apps; video promotions move on after each video.
class CrossPromoController final : public Component {
public:
    InHouse inHouse = InHouse::TopBanner;
    /// Seconds until the next app, for image promotions.
    float RefreshTime = 5;
    bool ShowAdOnStart = false;
    std::string DescriptorUrl;
    bool LogOn = false;
    bool UseOldFile = false;
    /// "Banner" keeps the video child visible on image promotions.
    std::string GAString;

    Ref<SceneObject> PromoWindow;
    Ref<Button> PlayBtn;
    /// The close button of the interstitial kind, with its ring, close image and countdown.
    Ref<Button> OkBtn;
    Ref<Picture> OkRing;
    Ref<SceneObject> OkCloseImage;
    Ref<Text> OkCountdown;
    Ref<Picture> PromoImage;
    Ref<PromoVideoPlayer> m_VideoPlayer;
    /// The square that a level tile's video plays into.
    std::shared_ptr<Texture> renderTexture;
    Ref<Text> AppName;
    Ref<Picture> AppIcon;
    Ref<Text> AppOpenAppName;
    Ref<Picture> AppOpenAppIcon;
    /// The block that holds the title, hidden on an image promotion of the interstitial kind.
    Ref<SceneObject> TitleBlock;
    Ref<SceneObject> HideBannerBtn;

    bool IsShowing = false;
    int LastIndex = -1;
    int SelectedIndex = 0;
    std::vector<AppItem> Apps;
    std::vector<std::string> downloadedFiles;
    std::string parsedjson;
    std::optional<CrossPromoDescriptor> descriptor;

    void ShowAd();
    void HideInhouseAd();
    void ResetAd(float refreshTime);
    void HideBanner();
    void ShowBanner();
    void HideNativeBanner();
    int GetSelectedIndex() const { return SelectedIndex; }
    int GetUniqueIndex(int count) const;
    TexturePtr GetIconSprite(int index) const;
    static TexturePtr GetAppIcon();
    static bool IsFileReadable(const std::string& filePath);
    bool CanShowVideoAd() const;
    /// Opens the store page of package `id`.
    std::function<void()> getBtnAction(const std::string& id) const;
    void FetchInhouseData();

private:
    void OnCreate() override;
    void OnStart() override;
    void OnDisable() override;
    void OnDestroy() override;
    Routine CoShow();
    bool ShowImage();
    bool ShowVideo();
    void FinishShowing(bool isVideo);
    /// The animator on the picture's parent moves a level tile's or an icon's picture, and keeps a video still.
    void SetPictureAnimated(bool animated);
    void RestartIconTweens(std::string_view id);
    /// Where the icons' catalogue lists the app.
    int IconIndexOf(const AppItem& app) const;
    /// An app without an icon shows none.
    void ShowIcon(TexturePtr icon);
    const LevelsAdsHandler* Tile() const;
    Routine CoCloseCounter();
    Routine DownloadJsonDescriptor();
    Routine HandleResponse(std::string responseJson);
    Routine DownloadImage(size_t index, std::shared_ptr<bool> result);
    Routine HandleResponseFromOldFile();
    void HideNativeOnClick();
    void InhouseAnalytics();
    void OnVideoPrepared(PromoVideoPlayer& player);

    std::function<void()> btnACtion;
    Task showRoutine;
    Task refreshRoutine;
    Task nativeHideRoutine;
    Task closeCounter;
};

/// The registry of the six fixed in-house slots, through which the facade shows and hides them.
class IH_AdsManager final : public Component, public Singleton<IH_AdsManager> {
public:
    Ref<CrossPromoController> Big;
    Ref<CrossPromoController> Native;
    Ref<CrossPromoController> InHouseBannerOne;
    Ref<CrossPromoController> InHouseBannerTwo;
    Ref<CrossPromoController> InHouseAd;
    Ref<CrossPromoController> Icon;
    std::vector<Ref<CrossPromoController>> promoControllers;

    void ShowInHouseAd(CrossPromoController* crossPromo);
    void HideInHouseAd(CrossPromoController* crossPromo);
    void HideBannerOne() { HideInHouseAd(InHouseBannerOne); }
    void HideBannerTwo() { HideInHouseAd(InHouseBannerTwo); }
    void HideNativeBanner() { HideInHouseAd(Native); }
    void DestroyCrossPromo();

    /// Whether the slot exists and shows.
    static bool IsShowing(const CrossPromoController* slot) { return slot && slot->IsShowing; }

private:
    void OnCreate() override;
};

/// Fetches the catalogue of promotion videos once the remote configuration has arrived, and starts every slot's own.
class IH_VideoAdsManager final : public Component, public Singleton<IH_VideoAdsManager> {
public:
    std::string DescriptorUrl;
    std::vector<AppItem> Apps;
    /// Paths of the videos written, in order of completion.
    std::vector<std::string> downloadedFiles;
    std::string parsedjson;
    std::optional<CrossPromoDescriptor> descriptor;
    Ref<IH_AdsManager> IHAdsManager;

    void FetchVideos() { Start(DownloadJsonDescriptor()); }
    /// The position in `Apps` of a video's file, or none.
    std::optional<size_t> VideoIndexOf(size_t app) const;

private:
    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;
    Routine CoStart();
    Routine DownloadJsonDescriptor();
    Routine HandleResponse(std::string responseJson);
    Routine DownloadVideo(size_t index, std::shared_ptr<bool> result);
};

} // namespace Roviraz
