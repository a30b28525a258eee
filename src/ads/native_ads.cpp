/*
 * Opens and closes the native ad slot along with the screen that carries it, and clears up after
 * it. NativeAdsController sets CanShowNativeAd on the shared facade, and NativeAdsManager reads
 * that flag on each update. On closing, the controller also raises the two Check flags and calls
 * Reset, which gives the manager 5 s to remove leftovers.
 */
#include "ads/native_ads.hpp"

#include <limits>

#include "ads/ad_networks.hpp"
#include "ads/ad_scenes.hpp"
#include "ads/adds.hpp"
#include "ads/cross_promo_controller.hpp"
#include "helpers/activation.hpp"

namespace Roviraz {

void NativeAdsController::OnEnable() {
    if (IsInFirstScene() || Adds::AdsSuppressed()) return;
    AddsCalling* facade = AddsCalling::Instance();
    if (!facade) return;
    facade->CanShowNativeAd = true;
    // Lowers the flags that an earlier close may have left up, or the manager could remove the
    // promotion that is about to open.
    if (NativeAdsManager* watcher = NativeAdsManager::Instance()) watcher->CheckBanner = watcher->CheckNative = false;
    facade->ShowNativeBanner();
    m_Routine.Stop();
    // The task runs on the facade and has no time limit, so OnDisable has to stop it. The Ref
    // covers a controller that is gone by the time of a call.
    m_Routine = facade->RunFunctionForDuration(
        [self = Ref<NativeAdsController>(this)] {
            if (self) self->HideNativeInhouse();
        },
        std::numeric_limits<float>::infinity(), 0.15f);
}

void NativeAdsController::OnDisable() {
    if (Adds::AdsSuppressed()) return;
    if (AddsCalling* facade = AddsCalling::Instance()) {
        facade->CanShowNativeAd = false;
        facade->HideNativeBanner();
    }
    if (NativeAdsManager* watcher = NativeAdsManager::Instance()) {
        watcher->CheckBanner = watcher->CheckNative = true;
        watcher->Reset();
    }
    m_Routine.Stop();
}

void NativeAdsController::HideNativeInhouse() {
    // A call that has to look up a manager does nothing else, so hiding starts at the third call
    // at the earliest.
    if (!m_AdmobAdsManager) {
        m_AdmobAdsManager = AdmobAdsManager::Instance();
        return;
    }
    if (!m_IHAdsManager) {
        m_IHAdsManager = IH_AdsManager::Instance();
        return;
    }
    if (m_AdmobAdsManager->IsNativeBannerLoaded) m_IHAdsManager->HideNativeBanner();
}

void NativeAdsManager::OnCreate() {
    if (!Instance()) ClaimInstance();
}

void NativeAdsManager::Reset() {
    // Stopping the earlier wait restarts the full time: closes at 0 s and 3 s end the check at 8
    // s, not at 5 s.
    co.Stop();
    co = Start(Resetting());
}

Routine NativeAdsManager::Resetting() {
    co_await RealSeconds(5);
    CheckBanner = CheckNative = false;
}

void NativeAdsManager::OnUpdate() {
    AddsCalling* facade = AddsCalling::Instance();
    IH_AdsManager* registry = IH_AdsManager::Instance();
    if (!facade || !Adds::Instance()) return;
    if (!facade->CanShowNativeAd) facade->HideNativeBanner();
    if (Adds::InhouseOff() || !registry) return;
    CrossPromoController* second = registry->InHouseBannerTwo;
    if (CheckBanner && Adds::Layout() == Adds::BannerType::None && second && second->PromoWindow &&
        second->PromoWindow->IsActive()) {
        second->HideInhouseAd();
        // Lowering the flag limits the removal to one for each close.
        CheckBanner = false;
    }
    CrossPromoController* native = registry->Native;
    if (CheckNative && native && ((native->PromoWindow && native->PromoWindow->IsActive()) || native->IsShowing)) {
        native->HideInhouseAd();
        CheckNative = false;
    }
}

} // namespace Roviraz
