#pragma once

#include "engine/core/singleton.hpp"

namespace Roviraz {

class AdmobAdsManager;
class IH_AdsManager;

/// Sits on a screen that offers the native slot: opens the slot while the screen is shown and closes it after.
class NativeAdsController final : public Component {
public:
    void StopRoutine() { m_Routine.Stop(); }
    void HideNativeInhouse();

private:
    void OnEnable() override;
    void OnDisable() override;

    Task m_Routine;
    Ref<AdmobAdsManager> m_AdmobAdsManager;
    Ref<IH_AdsManager> m_IHAdsManager;
};

/// Keeps the network's native view hidden while no slot screen is open, and for 5 s after one closed removes
/// in-house promotions that would otherwise linger.
class NativeAdsManager final : public Component, public Singleton<NativeAdsManager> {
public:
    bool CheckBanner = false;
    bool CheckNative = false;
    /// Set by the banner-free screens; nothing here reads it.
    bool CanShowBanner = true;

    /// Restarts the 5 s after a slot closed.
    void Reset();

private:
    void OnCreate() override;
    void OnUpdate() override;
    Routine Resetting();

    Task co;
};

} // namespace Roviraz
