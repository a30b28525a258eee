/*
 * Downloads catalogues of promoted apps and rotates them as pictures or videos through the
 * in-house slots. `IH_VideoAdsManager` sets the flow going: it waits for the remote configuration,
 * then fetches its own videos and tells the active slots of `IH_AdsManager` to fetch theirs. A
 * slot fills `Apps` as its images arrive; `ShowAd` picks an index, prefers video when one may be
 * used, and `ResetAd` schedules the next turn. Slots consult each other through the registry, to
 * keep the two banners on different apps and to borrow the `Icon` slot's pictures.
 */
#include "ads/cross_promo_controller.hpp"

#include <fstream>

#include "ads/ad_backends.hpp"
#include "ads/ad_web.hpp"
#include "ads/add_ids.hpp"
#include "ads/adds.hpp"
#include "ads/adds_calling.hpp"
#include "ads/ads_manager.hpp"
#include "ads/ads_provider.hpp"
#include "ads/hide_banner_handler.hpp"
#include "ads/levels_ads_handler.hpp"
#include "ads/native_ads.hpp"
#include "ads/promo_video_player.hpp"
#include "ads/tween_animation.hpp"
#include "engine/render/texture.hpp"
#include "engine/widgets/button.hpp"
#include "engine/widgets/picture.hpp"
#include "engine/widgets/text.hpp"
#include "engine/widgets/tween.hpp"
#include "helpers/activation.hpp"
#include "platform/preferences.hpp"
#include "platform/settings.hpp"
#include "ui/fx/wobble_anything.hpp"

namespace Roviraz {
namespace {

constexpr const char* ProductName = "Roviraz";

bool IsKind(const CrossPromoController& slot, std::initializer_list<InHouse> kinds) {
    return std::ranges::find(kinds, slot.inHouse) != kinds.end();
}

bool IsWindowShown(const CrossPromoController* slot) {
    return slot && slot->PromoWindow && slot->PromoWindow->IsActive();
}

} // namespace

// A slot.

void CrossPromoController::OnCreate() {
    if (PlayBtn) {
        PlayBtn->onClick.Subscribe(this, [this] {
            if (btnACtion) btnACtion();
            HideNativeOnClick();
            InhouseAnalytics();
        });
    }
    if (OkBtn) OkBtn->onClick.Subscribe(this, &CrossPromoController::HideInhouseAd);
    if (m_VideoPlayer) m_VideoPlayer->prepared.Subscribe(this, &CrossPromoController::OnVideoPrepared);
}

void CrossPromoController::OnStart() {
    SetShown(PromoWindow, false);
    // With in-house promotions off, a slot that would show itself removes its whole object, so
    // nothing is left to fetch or refresh.
    if (ShowAdOnStart && Adds::InhouseOff()) {
        Object().Destroy();
        return;
    }
    if (UseOldFile) Start(HandleResponseFromOldFile());
}

void CrossPromoController::OnDisable() {
    if (m_VideoPlayer) m_VideoPlayer->Stop();
}

void CrossPromoController::OnDestroy() {
    // The pictures live for one run of the game.
    PromoFiles::RemoveFiles(downloadedFiles);
    if (m_VideoPlayer) m_VideoPlayer->renderTexture.reset();
    renderTexture.reset();
}

void CrossPromoController::ShowAd() {
    // An earlier call may still be inside its short wait in `CoShow`; stopping it keeps two runs
    // from both changing the slot.
    showRoutine.Stop();
    showRoutine = Start(CoShow());
}

Routine CrossPromoController::CoShow() {
    if (Adds::AdsSuppressed() || Adds::InhouseOff()) co_return;
    IH_AdsManager* registry = IH_AdsManager::Instance();
    // The native slot gives way while one of the large in-house ads is showing; `HideInhouseAd`
    // asks for it again later.
    if (inHouse == InHouse::Native && registry &&
        (IH_AdsManager::IsShowing(registry->InHouseAd) || IH_AdsManager::IsShowing(registry->Big)))
        co_return;
    const bool isVideo = CanShowVideoAd();
    const IH_VideoAdsManager* videos = IH_VideoAdsManager::Instance();
    // Videos are counted by files already on disk, not by catalogue entries, so the rotation
    // widens as downloads finish.
    const int count = isVideo ? static_cast<int>(videos->downloadedFiles.size()) : static_cast<int>(Apps.size());
    if (count < 1) co_return;
    if (inHouse == InHouse::LevelAd) {
        SelectedIndex = Tile() ? Tile()->InhouseIndex : 0;
        // A tile numbered beyond the catalogue has nothing of its own to show.
        if (SelectedIndex < 0 || SelectedIndex >= count) co_return;
    } else {
        // A negative `LastIndex` means nothing has been tried yet, so the rotation starts at 0.
        // With 3 apps the following turns give 1, 2, and then (2 + 1) % 3 = 0.
        SelectedIndex = LastIndex < 0 ? 0 : (SelectedIndex + 1) % count;
    }
    if (inHouse == InHouse::SecondBanner && registry && IsWindowShown(registry->InHouseBannerOne) && count >= 2) {
        // The pause gives the first banner time to settle on its app before its index is read for
        // comparison.
        co_await Seconds(0.15);
        SelectedIndex = GetUniqueIndex(count);
    }
    if (isVideo ? ShowVideo() : ShowImage()) FinishShowing(isVideo);
}

// Returns only 0 or 1: when the first banner stands at 0 the answer is 1, otherwise 0. The
// remainder keeps a count of 1 in range by giving 0, and a count of 0 must not be passed in;
// `CoShow` calls this only with 2 or more.
int CrossPromoController::GetUniqueIndex(int count) const {
    const IH_AdsManager* registry = IH_AdsManager::Instance();
    const bool firstShowsAnother =
        registry && registry->InHouseBannerOne && registry->InHouseBannerOne->SelectedIndex != 0;
    const int index = firstShowsAnother ? 0 : 1 % count;
    Log::Info("Index changed to avoid first banner: {}", index);
    return index;
}

bool CrossPromoController::ShowImage() {
    // Recorded before the picture is looked up, so that an app without one still counts as tried
    // and the rotation moves past it.
    LastIndex = SelectedIndex;
    ResetAd(RefreshTime);
    if (GAString != "Banner" && m_VideoPlayer) SetShown(&m_VideoPlayer->Object(), false);
    const AppItem& app = Apps[SelectedIndex];
    TexturePtr picture = PromoFiles::GetPromoSprite(inHouse, app.Id.value_or(""));
    // A tile that started from the icons' catalogue has fetched no pictures of its own: the icons' serve.
    if (!picture && inHouse == InHouse::LevelAd)
        picture = PromoFiles::GetPromoSprite(InHouse::Icon, app.Id.value_or(""));
    if (PromoImage) PromoImage->texture = picture;
    // A missing picture shows nothing; the refresh tries the next app.
    if (!picture) return false;
    if (IsKind(*this, {InHouse::LevelAd, InHouse::Icon})) SetPictureAnimated(true);
    // A banner's picture is the app's own; the icon beside it is for videos.
    if (IsKind(*this, {InHouse::TopBanner, InHouse::SecondBanner})) {
        if (AppOpenAppName) AppOpenAppName->text = app.AppTitle.value_or("");
        ShowIcon(nullptr);
    }
    return true;
}

// Relies on `CanShowVideoAd` having returned true just before, because the video manager is used
// here without a null check.
bool CrossPromoController::ShowVideo() {
    LastIndex = SelectedIndex;
    const IH_VideoAdsManager& videos = *IH_VideoAdsManager::Instance();
    // Apps listed twice share one video, so the file number can differ from the selected index.
    const std::optional<size_t> file = videos.VideoIndexOf(static_cast<size_t>(SelectedIndex));
    // One video that cannot be played must not stop the rotation.
    if (!file || !IsFileReadable(PromoFiles::VideoPath(*file)) || !m_VideoPlayer) {
        ResetAd(RefreshTime);
        return false;
    }
    SetShown(&m_VideoPlayer->Object(), true);
    if (inHouse == InHouse::LevelAd) {
        // Made once per slot and reused for later videos; `OnDestroy` releases both this reference
        // and the player's.
        if (!renderTexture)
            renderTexture =
                std::make_shared<Texture>("Level tile video", 512, 512, Texture::Painter{}, Sampling{.mipmaps = false});
        m_VideoPlayer->renderTexture = renderTexture;
    }
    // A tile keeps its app, so its video plays on with nothing to follow it.
    m_VideoPlayer->isLooping = inHouse == InHouse::LevelAd;
    SetShown(PromoWindow, true);
    m_VideoPlayer->Stop();
    // Only a failure arms the refresh with `RefreshTime` here. On success `OnVideoPrepared` arms
    // it with the length of the video itself.
    if (!m_VideoPlayer->Prepare(PromoFiles::VideoPath(*file))) {
        ResetAd(RefreshTime);
        return false;
    }
    if (IsKind(*this, {InHouse::LevelAd, InHouse::Icon})) SetPictureAnimated(false);
    if (IsKind(*this, {InHouse::TopBanner, InHouse::SecondBanner, InHouse::Native})) {
        if (PromoImage) PromoImage->texture = nullptr;
        if (AppOpenAppName) AppOpenAppName->text = videos.Apps[SelectedIndex].AppTitle.value_or("");
        if (inHouse == InHouse::TopBanner) RestartIconTweens("Inhouse_BannerOne");
        if (inHouse == InHouse::SecondBanner) RestartIconTweens("Inhouse_BannerTwo");
        ShowIcon(GetIconSprite(SelectedIndex));
    }
    return true;
}

void CrossPromoController::FinishShowing(bool isVideo) {
    // `SelectedIndex` was chosen against the list of the kind being shown, so the app must be read
    // from that same list.
    const std::vector<AppItem>& source = isVideo ? IH_VideoAdsManager::Instance()->Apps : Apps;
    const AppItem& app = source[SelectedIndex];
    // Set before the countdown below is started, because `CoCloseCounter` runs this action when it
    // ends.
    btnACtion = getBtnAction(app.Id.value_or(""));
    AddsCalling* facade = AddsCalling::Instance();
    const IH_AdsManager* registry = IH_AdsManager::Instance();
    const bool nativeUp =
        (registry && IH_AdsManager::IsShowing(registry->Native)) || (facade && facade->CanShowNativeAd);
    if (inHouse == InHouse::AppOpen) {
        const std::string name = ProductName;
        // Names of up to 16 characters appear whole; from 17 on, the first 16 are kept and three
        // dots added.
        if (AppName) AppName->text = name.size() >= 17 ? name.substr(0, 16) + "..." : name;
        if (AppOpenAppName) AppOpenAppName->text = app.AppTitle.value_or("");
        if (AppIcon && GetAppIcon()) AppIcon->texture = GetAppIcon();
        RestartIconTweens("AppOpen_Icon");
        // The app-open catalogue can be ordered differently from the icons', so the app is looked
        // up there by its identifier.
        ShowIcon(GetIconSprite(IconIndexOf(app)));
        if (nativeUp && facade) facade->HideNativeBanner();
    }
    if (inHouse == InHouse::InhouseAd) {
        if (AppOpenAppName) AppOpenAppName->text = app.AppTitle.value_or("");
        RestartIconTweens("Inhouse_Icon");
        ShowIcon(GetIconSprite(SelectedIndex));
        // A repeated show restarts the count at 5; without the stop, two countdowns would drive
        // the same ring and text.
        closeCounter.Stop();
        closeCounter = Start(CoCloseCounter());
        SetShown(TitleBlock, isVideo);
        if (nativeUp && facade) facade->HideNativeBanner();
    }
    // The hide control appears only outside the `P55` pacing and once `BannerTutorial` is stored
    // as non-zero.
    if (IsKind(*this, {InHouse::TopBanner, InHouse::SecondBanner}) && HideBannerBtn)
        SetShown(HideBannerBtn,
                 Adds::Pacing() != Adds::AdsPercentage::P55 && PerWorld<Preferences>().GetInt("BannerTutorial") != 0);
    SetShown(PromoWindow, true);
    IsShowing = true;
}

// The wobble component sits on the picture's parent, and a slot without that parent or component
// is left as it is. It runs for still pictures and is switched off for videos.
void CrossPromoController::SetPictureAnimated(bool animated) {
    SceneObject* parent = PromoImage ? PromoImage->Object().Parent() : nullptr;
    if (WobbleAnything* animator = parent ? parent->Get<WobbleAnything>() : nullptr) animator->SetEnabled(animated);
}

// Falls back to `SelectedIndex` when the icons do not list the app, and to 0 when there is no icon
// catalogue. `GetIconSprite` answers null for a number past its files, so a poor match ends in a
// hidden icon.
int CrossPromoController::IconIndexOf(const AppItem& app) const {
    const IH_AdsManager* registry = IH_AdsManager::Instance();
    if (!registry || !registry->Icon || registry->Icon->Apps.empty()) return 0;
    const std::vector<AppItem>& icons = registry->Icon->Apps;
    const auto found = std::ranges::find(icons, app.Id, &AppItem::Id);
    return found == icons.end() ? SelectedIndex : static_cast<int>(found - icons.begin());
}

void CrossPromoController::ShowIcon(TexturePtr icon) {
    if (!AppOpenAppIcon) return;
    SetShown(&AppOpenAppIcon->Object(), icon != nullptr);
    AppOpenAppIcon->texture = std::move(icon);
}

void CrossPromoController::RestartIconTweens(std::string_view id) {
    if (AppOpenAppIcon) TweenAnimation::RestartById(AppOpenAppIcon->Object(), id);
}

const LevelsAdsHandler* CrossPromoController::Tile() const {
    return Object().Get<LevelsAdsHandler>();
}

// The next turn is timed from the moment playback starts, so a 12-second video is followed about
// 12 seconds later.
void CrossPromoController::OnVideoPrepared(PromoVideoPlayer& player) {
    ResetAd(static_cast<float>(player.Length()));
    player.Play();
}

// Arms the single pending refresh, replacing any earlier one. The large in-house ad never rotates,
// and a level tile stops doing so once it is showing. The unscaled clock keeps the rotation going
// while game time is stopped, and the floor of 0.1 seconds keeps a zero or negative time, such as
// a video of unknown length, from showing again every frame.
void CrossPromoController::ResetAd(float refreshTime) {
    if (inHouse == InHouse::InhouseAd || (inHouse == InHouse::LevelAd && IsShowing)) return;
    refreshRoutine.Stop();
    const double due = GetWorld().clocks.unscaled + std::max(0.1f, refreshTime);
    // The slot and due time are parameters, not captures: a coroutine copies its parameters into
    // its frame, whereas captures would vanish with this temporary lambda at its first wait.
    refreshRoutine = Start([](CrossPromoController* slot, double until) -> Routine {
        while (World::Current().clocks.unscaled < until) co_await NextFrame();
        slot->ShowAd();
    }(this, due));
}

// Holds the close button locked for about 7.5 real seconds: 2 with "5" on display, 5 for the
// numbers 4 to 0, and 0.5 after the close image appears. Then the button is released and the
// stored action runs without a tap.
Routine CrossPromoController::CoCloseCounter() {
    if (OkBtn) OkBtn->interactable = false;
    if (OkRing) {
        OkRing->fillAmount = 0;
        SetShown(&OkRing->Object(), true);
    }
    SetShown(OkCloseImage, false);
    if (OkCountdown) {
        OkCountdown->text = "5";
        SetShown(&OkCountdown->Object(), true);
    }
    co_await RealSeconds(1);
    // Started but not awaited, so the ring fills alongside the numbers, from second 1 to second 6.
    if (Picture* ring = OkRing) Start(RealTween(5, [ring](float t) { ring->fillAmount = t; }));
    co_await RealSeconds(1);
    for (int number = 4; number >= 0; --number) {
        if (OkCountdown) OkCountdown->text = std::to_string(number);
        co_await RealSeconds(1);
    }
    SetShown(OkCloseImage, true);
    if (OkCountdown) SetShown(&OkCountdown->Object(), false);
    if (OkRing) SetShown(&OkRing->Object(), false);
    co_await RealSeconds(0.5);
    if (OkBtn) OkBtn->interactable = true;
    if (btnACtion) btnACtion();
}

void CrossPromoController::HideInhouseAd() {
    refreshRoutine.Stop();
    // A hidden interstitial must not go on to open a store page by itself.
    closeCounter.Stop();
    SetShown(PromoWindow, false);
    // Cleared before the native slot is asked back, since that slot declines while a large ad
    // counts as showing. It also lets a level tile schedule refreshes again.
    IsShowing = false;
    if (m_VideoPlayer) m_VideoPlayer->Stop();
    AddsCalling* facade = AddsCalling::Instance();
    if (IsKind(*this, {InHouse::InhouseAd, InHouse::AppOpen}) && facade && facade->CanShowNativeAd)
        facade->ShowInHouseNativeAd();
}

void CrossPromoController::HideBanner() {
    SetShown(HideBannerBtn, false);
    if (HideBannerHandler* handler = HideBannerHandler::Instance())
        handler->HideInhouseBanner(inHouse == InHouse::TopBanner);
}

void CrossPromoController::ShowBanner() {
    if (AddsCalling::Instance()) AddsCalling::Instance()->ShowBanner();
}

// Repeats the hiding every 0.25 real seconds for 2 seconds, so that a native ad turning up shortly
// after the request is hidden too. A new request replaces the series still running.
void CrossPromoController::HideNativeBanner() {
    nativeHideRoutine.Stop();
    if (AddsCalling* facade = AddsCalling::Instance())
        nativeHideRoutine = facade->RunFunctionForDuration([facade] { facade->HideNativeBanner(); }, 2, 0.25f);
}

// The index is a position in the `Icon` slot's downloaded files; a negative or too large one, or a
// missing slot, gives null, which `ShowIcon` turns into a hidden icon.
TexturePtr CrossPromoController::GetIconSprite(int index) const {
    const IH_AdsManager* registry = IH_AdsManager::Instance();
    if (index < 0 || !registry || !registry->Icon) return nullptr;
    const std::vector<std::string>& files = registry->Icon->downloadedFiles;
    return static_cast<size_t>(index) < files.size() ? PromoFiles::LoadPNG(files[index]) : nullptr;
}

TexturePtr CrossPromoController::GetAppIcon() {
    Log::Error("Icon not found at path: icon");
    return nullptr;
}

// Tests only that the file opens, so an empty file passes as well.
bool CrossPromoController::IsFileReadable(const std::string& filePath) {
    return std::ifstream(filePath, std::ios::binary).good();
}

// One downloaded video is enough to switch a slot to videos. A level tile can still refuse through
// its own handler; other kinds have no such say.
bool CrossPromoController::CanShowVideoAd() const {
    const IH_VideoAdsManager* videos = IH_VideoAdsManager::Instance();
    if (Adds::InhouseOff() || !videos || videos->Apps.empty() || videos->downloadedFiles.empty()) return false;
    return inHouse != InHouse::LevelAd || !Tile() || Tile()->CanUseVideo();
}

// The address is built now and captured by value, so the action stays tied to this app after the
// slot moves on. The facade is looked up at the click, as it may be gone by then.
std::function<void()> CrossPromoController::getBtnAction(const std::string& id) const {
    const std::string url = PerWorld<Settings>().ads.storeWebUrl + "/store/apps/details?id=" + id;
    return [url] {
        if (AddsCalling* facade = AddsCalling::Instance()) facade->OpenLink(url);
    };
}

void CrossPromoController::HideNativeOnClick() {
    if (inHouse != InHouse::Native) return;
    if (AddsCalling* facade = AddsCalling::Instance()) {
        // Lowered so that closing a large ad later does not bring the native one back through
        // `HideInhouseAd`.
        facade->CanShowNativeAd = false;
        facade->HideNativeBanner();
    }
    if (NativeAdsManager* watcher = NativeAdsManager::Instance()) {
        watcher->CheckBanner = watcher->CheckNative = true;
        watcher->Reset();
    }
}

void CrossPromoController::InhouseAnalytics() {
    // Judged at the moment of the click: a video that is loaded but not playing is reported as an
    // image.
    const bool video = m_VideoPlayer && m_VideoPlayer->IsPlaying();
    AdsManager::Analytics(fmt::format("{}{} Inhouse Clicked", video ? "Video " : "Image ", NameOf(inHouse)));
}

void CrossPromoController::FetchInhouseData() {
    Start(DownloadJsonDescriptor());
}

Routine CrossPromoController::DownloadJsonDescriptor() {
    if (DescriptorUrl.empty()) co_return;
    const auto request = AdGet(DescriptorUrl);
    co_await WaitForRequest(request);
    if (!request->Succeeded()) {
        if (LogOn) Log::Error("CrossPromo: WWW error: {}", request->Error());
        co_return;
    }
    if (LogOn) Log::Info("CrossPromo: Descriptor downloaded");
    parsedjson = request->Body();
    co_await HandleResponse(parsedjson);
}

// The text is taken by value because the coroutine keeps it in its own frame across the waits
// below.
Routine CrossPromoController::HandleResponse(std::string responseJson) {
    descriptor = ParseResponse(responseJson);
    if (!descriptor) co_return;
    // Only these two kinds keep the descriptor on disk; `HandleResponseFromOldFile` reads the
    // icons' copy, for level tiles as well.
    if (IsKind(*this, {InHouse::LevelAd, InHouse::Icon}))
        PromoFiles::WriteFile(PromoFiles::GetSettingsFilePath(inHouse), responseJson);
    const std::vector<AppItem> items = descriptor->Items;
    for (size_t index = 0; index < items.size(); ++index) {
        // The nested coroutine hands back no value, so it reports through a flag that both sides
        // own.
        auto result = std::make_shared<bool>(false);
        co_await DownloadImage(index, result);
        // An app joins the rotation only after its image is stored and the filter accepts it. If
        // the second of three fails, `Apps` holds the first and the third, in that order.
        if (*result && PassesFilter(items[index])) {
            Apps.push_back(items[index]);
        } else if (LogOn) {
            Log::Error("CrossPromo: Failded to load image");
        }
    }
    if (ShowAdOnStart) ShowAd();
}

Routine CrossPromoController::DownloadImage(size_t index, std::shared_ptr<bool> result) {
    const AppItem item = descriptor->Items[index];
    const auto request = AdGet(item.IconUrl.value_or(""), AdMediaBytes);
    co_await WaitForRequest(request);
    if (!request->Succeeded()) {
        if (LogOn) Log::Error("CrossPromo: WWW error: {}", request->Error());
        co_return;
    }
    const std::string path = PromoFiles::GetImagePath(inHouse, *item.Id);
    // The flag stays false after a failed write as after a failed request, and only files really
    // written are listed for removal in `OnDestroy`.
    if (!PromoFiles::WriteFile(path, request->Body())) co_return;
    downloadedFiles.push_back(path);
    *result = true;
}

// Fills `Apps` from the saved descriptor without fetching any pictures, and downloads afresh only
// when no descriptor was saved. Level tiles share the icons' file instead of having one of their
// own.
Routine CrossPromoController::HandleResponseFromOldFile() {
    const InHouse kind = inHouse == InHouse::LevelAd ? InHouse::Icon : inHouse;
    if (!PromoFiles::ConfigFileExists(kind)) {
        co_await DownloadJsonDescriptor();
        co_return;
    }
    descriptor = ParseResponse(PromoFiles::ReadFile(PromoFiles::GetSettingsFilePath(kind)));
    if (!descriptor || descriptor->AppsCount == 0) co_return;
    for (const AppItem& item : descriptor->Items)
        if (PassesFilter(item)) Apps.push_back(item);
    if (ShowAdOnStart) ShowAd();
}

// The registry.

void IH_AdsManager::OnCreate() {
    // The first registry created holds the instance; a later one does not displace it.
    if (!Instance()) ClaimInstance();
    for (const Ref<CrossPromoController>& slot : {Big, Native, InHouseBannerOne, InHouseBannerTwo, InHouseAd, Icon})
        if (slot) promoControllers.push_back(slot);
}

void IH_AdsManager::ShowInHouseAd(CrossPromoController* crossPromo) {
    if (crossPromo) crossPromo->ShowAd();
}

void IH_AdsManager::HideInHouseAd(CrossPromoController* crossPromo) {
    if (crossPromo) crossPromo->HideInhouseAd();
}

void IH_AdsManager::DestroyCrossPromo() {
    for (const Ref<CrossPromoController>& slot : promoControllers)
        if (slot) slot->Object().Destroy();
    promoControllers.clear();
}

// The videos.

void IH_VideoAdsManager::OnCreate() {
    if (!Instance()) ClaimInstance();
}

void IH_VideoAdsManager::OnStart() {
    Start(CoStart());
}

void IH_VideoAdsManager::OnDestroy() {
    PromoFiles::RemoveFiles(downloadedFiles);
}

// Maps an app to the first entry with the same identifier: for a, b, a, index 2 gives 0. The
// search cannot fail, since the app finds at least itself, and an index past the end gives
// nothing.
std::optional<size_t> IH_VideoAdsManager::VideoIndexOf(size_t app) const {
    if (app >= Apps.size()) return std::nullopt;
    const auto first = std::ranges::find(Apps, Apps[app].Id, &AppItem::Id);
    return static_cast<size_t>(first - Apps.begin());
}

Routine IH_VideoAdsManager::CoStart() {
    IHAdsManager = IH_AdsManager::Instance();
    // Without a link `AdsProvider` starts no download and its flag would never rise, so a fixed
    // wait of 3 real seconds stands in for it.
    if (AddIds::Get().JsonLink.empty()) {
        co_await RealSeconds(3);
    } else {
        while (!AdsProvider::Is_JsonLoaded()) co_await NextFrame();
    }
    // Asked only after the wait, because the configuration can switch the in-house promotions off.
    if (Adds::InhouseOff()) {
        if (IHAdsManager) IHAdsManager->DestroyCrossPromo();
        co_return;
    }
    // Short memory drops only the videos; the slots below still fetch their pictures.
    if (Adds::HaveMemory()) Start(DownloadJsonDescriptor());
    if (!IHAdsManager) co_return;
    for (const Ref<CrossPromoController>& slot : IHAdsManager->promoControllers)
        if (slot && slot->Object().IsActiveInHierarchy()) slot->FetchInhouseData();
}

Routine IH_VideoAdsManager::DownloadJsonDescriptor() {
    if (DescriptorUrl.empty()) co_return;
    const auto request = AdGet(DescriptorUrl);
    co_await WaitForRequest(request);
    if (!request->Succeeded()) {
        Log::Error("CrossPromo: WWW error: {}", request->Error());
        co_return;
    }
    Log::Info("CrossPromo: Descriptor downloaded");
    parsedjson = request->Body();
    co_await HandleResponse(parsedjson);
}

Routine IH_VideoAdsManager::HandleResponse(std::string responseJson) {
    descriptor = ParseResponse(responseJson);
    if (!descriptor) co_return;
    // All accepted apps are listed before any video arrives, but `CanShowVideoAd` also requires a
    // downloaded file, so the slots stay with pictures until the first one is stored.
    for (const AppItem& item : descriptor->Items)
        if (PassesFilter(item)) Apps.push_back(item);
    for (size_t index = 0; index < static_cast<size_t>(descriptor->AppsCount); ++index) {
        auto result = std::make_shared<bool>(false);
        co_await DownloadVideo(index, result);
        if (!*result) Log::Error("CrossPromo: Failded to load Video");
    }
}

Routine IH_VideoAdsManager::DownloadVideo(size_t index, std::shared_ptr<bool> result) {
    const auto request = AdGet(Apps[index].IconUrl.value_or(""), AdMediaBytes);
    co_await WaitForRequest(request);
    if (!request->Succeeded()) {
        Log::Error("{}", request->Error());
        co_return;
    }
    // The file is numbered by the app's place in `Apps`, the same number that `ShowVideo` obtains
    // from `VideoIndexOf`.
    const std::string path = PromoFiles::VideoPath(index);
    if (!PromoFiles::WriteFile(path, request->Body())) co_return;
    downloadedFiles.push_back(path);
    *result = true;
}

} // namespace Roviraz
