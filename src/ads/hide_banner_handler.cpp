/*
 * Lets the player send a banner away for a while and brings it back later. ShowBannerHideBtn ties
 * a hide button to a banner slot; a press stores the slot in refNo and reaches ResetBanner, which
 * hides that banner, requests an ad and leaves CoReturn to restore the banner after waitTime.
 * Until the preference "BannerTutorial" is set, a press completes the tutorial instead. Of the two
 * further components, one keeps banners hidden while it is enabled and the other starts the
 * tutorial after a scene load.
 */
#include "ads/hide_banner_handler.hpp"

#include "ads/ad_networks.hpp"
#include "ads/ad_scenes.hpp"
#include "ads/add_ids.hpp"
#include "ads/adds.hpp"
#include "ads/ads_manager.hpp"
#include "ads/cross_promo_controller.hpp"
#include "ads/native_ads.hpp"
#include "engine/widgets/widget.hpp"
#include "helpers/activation.hpp"
#include "platform/preferences.hpp"

namespace Roviraz {
namespace {

bool TutorialDone() {
    return PerWorld<Preferences>().GetInt("BannerTutorial") != 0;
}

void ShowContainer(const BannerPrompts& entry, bool shown) {
    if (entry.BtnContainer) SetShown(&entry.BtnContainer->Object(), shown);
}

} // namespace

void HideBannerHandler::OnCreate() {
    ClaimInstanceOrDestroy();
}

void HideBannerHandler::ShowBannerHideBtn(float screenDensity, float width, float height, bool IsLevelPlay,
                                          const std::string& id, bool IsDualBanner) {
    if (Adds::Pacing() == Adds::AdsPercentage::P55) {
        for (const BannerPrompts& entry : bannerContainers) ShowContainer(entry, false);
        return;
    }
    // Slot 0 belongs to the AdMob banner id and slot 1 to any other id. If there is no container
    // for the slot, the call ends below with only count changed.
    count = id == AddIds::Get().AdmobBannerId ? 0 : 1;
    Log::Info("******************* id : {} count : {}", id, count);
    if (static_cast<size_t>(count) >= bannerContainers.size()) return;
    current_Width = width;
    current_Height = height;
    ScreenDensityMultiplier = screenDensity;
    const bool single = Adds::Layout() == Adds::BannerType::SingleBanner;
    // The single layout takes the size as given, the others scale it: 320 by 50 at density 2
    // becomes 640 by 100.
    m_Width = single ? width : width * screenDensity;
    m_Height = single ? height : height * screenDensity;

    BannerPrompts& entry = bannerContainers[count];
    if (Widget* container = entry.BtnContainer) {
        // The button of a lone or LevelPlay banner is anchored at the horizontal middle, and slot
        // 0 of a dual pair at the left; slot 1 of a dual pair keeps the anchors it already has.
        if (!IsDualBanner || IsLevelPlay) {
            container->anchorMin = container->anchorMax = container->pivot = {0.5f, 1};
        } else if (count == 0) {
            container->anchorMin = container->anchorMax = container->pivot = {0, 1};
        }
        Log::Info("Width :{}  Height :{}", m_Width, m_Height);
        container->size = {m_Width, m_Height};
        SetShown(&container->Object(), true);
        if (HideBannerBtnController* button = container->Object().Get<HideBannerBtnController>()) {
            button->RefNo = count;
            entry.IsLevelPlayBanner = IsLevelPlay;
            entry.bannerId = id;
            entry.IsSet = true;
        }
    }
}

void HideBannerHandler::HideBannerBtn() {
    if (!TutorialDone()) return TutorialComplete();
    IsRewardedTimer = false;
    ResetBanner(false);
}

void HideBannerHandler::HideBanner(bool isRewarded) {
    IsRewardedTimer = isRewarded;
    ResetBanner(false);
}

void HideBannerHandler::ResetBanner(bool isTutorial) {
    AddsCalling* facade = AddsCalling::Instance();
    // A negative refNo would turn into a huge value in the cast, so this one test covers both ends
    // of the range.
    if (static_cast<size_t>(refNo) < bannerContainers.size()) {
        BannerPrompts& entry = bannerContainers[refNo];
        ShowContainer(entry, false);
        entry.IsSet = false;
        Log::Info("**************** ID To Hide 2 :  ref no : {}    {}", refNo, entry.bannerId);
        if (facade) facade->HideBannerWithID(entry.IsLevelPlayBanner, entry.bannerId);
    }
    if (facade) facade->isBannerHiddenFromAd = true;
    if (isTutorial) {
        // waitTime is set before Start because CoReturn reads the member, not an argument. The
        // tutorial path waits half as long as the normal one and returns before an ad is
        // requested.
        waitTime = 30;
        Start(CoReturn(Return::Plain));
        return;
    }
    waitTime = 60;
    if (IsRewardedTimer) {
        AdsManager::Analytics("Hide_Banner_RV");
        AdsManager::Rewarded_Ad();
    } else {
        AdsManager::Analytics("Hide_Banner");
        if (facade) facade->PersistentShowAds(3, false, false);
    }
    Start(CoReturn(refNo != 0 ? Return::Right : Return::Left));
}

Routine HideBannerHandler::CoReturn(Return side) {
    co_await Seconds(waitTime);
    AddsCalling* facade = AddsCalling::Instance();
    if (!facade) co_return;
    // The flag drops half a second before the banner is asked for, so a wait of 60 seconds brings
    // it back after about 60.5.
    facade->isBannerHiddenFromAd = false;
    co_await Seconds(0.5);
    const bool dual = Adds::Layout() == Adds::BannerType::DualBanner;
    // Sides count only in the dual layout: with a single banner, refNo 0 passes Left yet falls
    // through to the plain ShowBanner.
    if (side == Return::Left && dual) {
        facade->ShowBannerLeft();
    } else if (side == Return::Right && dual) {
        facade->ShowBannerRight();
    } else {
        facade->ShowBanner();
    }
}

// Works like ResetBanner for in-house banners, but ignores refNo: it clears the buttons of all
// slots and takes the side from the caller.
void HideBannerHandler::HideInhouseBanner(bool isLeft) {
    AddsCalling* facade = AddsCalling::Instance();
    if (facade) facade->isBannerHiddenFromAd = true;
    for (BannerPrompts& entry : bannerContainers) {
        ShowContainer(entry, false);
        entry.IsSet = false;
    }
    waitTime = 60;
    if (facade) facade->PersistentShowAds(3, false, false);
    if (Adds::Layout() != Adds::BannerType::DualBanner) {
        Start(CoReturn(Return::Plain));
    } else {
        Start(CoReturn(isLeft ? Return::Left : Return::Right));
    }
}

void HideBannerHandler::HideWithFailed(bool destroyBanner) {
    for (BannerPrompts& entry : bannerContainers) {
        if (!entry.IsLevelPlayBanner) continue;
        entry.IsSet = false;
        ShowContainer(entry, false);
        // This call needs the id, so the entry is emptied only afterwards; it then stays out of
        // these loops until ShowBannerHideBtn fills it again.
        if (destroyBanner && AddsCalling::Instance()) AddsCalling::Instance()->HideBannerWithID(true, entry.bannerId);
        entry.bannerId.clear();
        entry.IsLevelPlayBanner = false;
    }
}

void HideBannerHandler::HideWithFailed(const std::string& adUnitId, bool destroyBanner) {
    for (BannerPrompts& entry : bannerContainers) {
        if (entry.bannerId != adUnitId) continue;
        entry.IsSet = false;
        ShowContainer(entry, false);
        if (destroyBanner && AddsCalling::Instance()) AddsCalling::Instance()->HideBannerWithID(false, entry.bannerId);
        entry.bannerId.clear();
        entry.IsLevelPlayBanner = false;
    }
}

// Changes visibility alone: IsSet and bannerId survive, so the same id can bring the button back.
void HideBannerHandler::HandleHideBannerBtn(const std::string& adUnitId, bool isActive) {
    for (const BannerPrompts& entry : bannerContainers)
        if (entry.bannerId == adUnitId) ShowContainer(entry, isActive);
}

bool HideBannerHandler::IsInhouseBannerLoaded() const {
    const IH_AdsManager* registry = IH_AdsManager::Instance();
    // Loaded means here that the slot's catalogue has entries; whether an image has arrived is not
    // checked.
    return registry && Adds::Instance() && !Adds::InhouseOff() && registry->InHouseBannerOne &&
           !registry->InHouseBannerOne->Apps.empty();
}

void HideBannerHandler::ShowTutorial() {
    // With ads switched off there is no banner to teach the hiding of.
    if (TutorialDone() || Adds::Pacing() == Adds::AdsPercentage::P55 || Adds::AdsSuppressed()) return;
    AddsCalling* facade = AddsCalling::Instance();
    if (facade) facade->HideBanner();
    const bool inHouse = IsInhouseBannerLoaded();
    Log::Info("Is Inhouse Loaded : {}", inHouse ? "True" : "False");
    if (inHouse && facade) {
        facade->ShowInHouseBannerOne(false);
        SetShown(FakeBannerImage, false);
        if (HideBannerTutorialPanel && InhouseBannerTransform) {
            HideBannerTutorialPanel->SetParent(InhouseBannerTransform, false);
            if (Widget* panel = HideBannerTutorialPanel->Get<Widget>()) {
                // Anchors at opposite corners, with no extra size or offset, stretch the panel
                // over its new parent.
                panel->anchorMin = {0, 0};
                panel->anchorMax = {1, 1};
                panel->size = {0, 0};
                panel->SetAnchoredPosition({0, 0});
            }
        }
    } else {
        SetShown(FakeBannerImage, true);
    }
    SetShown(HideBannerTutorialPanel, true);
    AdsManager::Analytics("Hide Banner Tutorial Started");
}

void HideBannerHandler::TutorialComplete() {
    // From here on HideBannerBtn takes its normal path; without this value each press would land
    // here again.
    PerWorld<Preferences>().SetInt("BannerTutorial", 1);
    SetShown(HideBannerTutorialPanel, false);
    // The placeholder stood in for a banner only while the tutorial pointed at it.
    SetShown(FakeBannerImage, false);
    if (AddsCalling::Instance()) AddsCalling::Instance()->HideBanner();
    ResetBanner(true);
    AdsManager::Analytics("Hide Banner Tutorial Completed");
}

void HideBannerBtnController::HideBannerBtn() {
    if (HideBannerHandler* handler = HideBannerHandler::Instance()) {
        // Stored before the call because ResetBanner picks its entry by refNo.
        handler->refNo = RefNo;
        handler->HideBannerBtn();
    }
}

void HideBanner::OnEnable() {
    if (NativeAdsManager* watcher = NativeAdsManager::Instance()) watcher->CanShowBanner = false;
    AddsCalling* facade = AddsCalling::Instance();
    if (!facade) return;
    facade->HideBanner();
    // Stopping the earlier run keeps two of them from overlapping; the repeated hiding catches a
    // banner that appears after the first call.
    rehiding.Stop();
    rehiding = facade->RunFunctionForDuration([facade] { facade->HideBanner(); }, 5, 0.5f);
}

void HideBanner::OnDisable() {
    if (NativeAdsManager* watcher = NativeAdsManager::Instance()) watcher->CanShowBanner = true;
    if (AddsCalling::Instance()) AddsCalling::Instance()->ShowBanner();
    // Leftover repeats would otherwise hide the banner just asked for.
    rehiding.Stop();
}

void QeAutoBannerTutorial::OnCreate() {
    GetWorld().sceneLoaded.Subscribe(this, [this] {
        if (IsInFirstScene()) return;
        // A newer scene load replaces a call still pending, so only the latest load leads to
        // ActionInvoke.
        CancelDelayedCalls();
        After(TutorialDone() ? 0 : Delay, [this] { ActionInvoke(); });
    });
}

void QeAutoBannerTutorial::ActionInvoke() {
    CancelDelayedCalls();
    if (!TutorialDone()) {
        if (AddsCalling::Instance()) AddsCalling::Instance()->ShowBannerTutorial();
    } else if (!Adds::InhouseOff() && IH_AdsManager::Instance() && IH_AdsManager::Instance()->Big) {
        IH_AdsManager::Instance()->Big->ShowAd();
    }
    // The component removes itself whichever branch ran, so it starts the tutorial or the big
    // slot's promotion at most once.
    DestroyComponent();
}

} // namespace Roviraz
