#pragma once

#include <vector>

#include "engine/core/singleton.hpp"

namespace Roviraz {

class Widget;

/// One banner position's hide button.
struct BannerPrompts {
    std::string bannerId;
    bool IsSet = false;
    bool IsLevelPlayBanner = false;
    Ref<Widget> BtnContainer;
};

/// Places an invisible hide button over each loaded network banner; pressing it takes that banner away for 60 s at
/// the price of an interstitial. A one-time tutorial teaches it first.
class HideBannerHandler final : public Component, public Singleton<HideBannerHandler> {
public:
    Ref<SceneObject> HideBannerTutorialPanel;
    /// A stand-in banner picture for the tutorial when no in-house banner can show.
    Ref<SceneObject> FakeBannerImage;
    /// The in-house banner that the tutorial panel attaches to.
    Ref<SceneObject> InhouseBannerTransform;
    /// Entry 0 for the single or left banner, entry 1 for the right banner.
    std::vector<BannerPrompts> bannerContainers;
    float current_Width = 0;
    float current_Height = 0;
    int refNo = 0;
    bool IsRewardedTimer = false;
    float m_Width = 0;
    float m_Height = 0;
    /// Seconds that a hidden banner stays away.
    float waitTime = 0;
    int count = 0;
    float ScreenDensityMultiplier = 0;

    void ShowBannerHideBtn(float screenDensity, float width, float height, bool IsLevelPlay, const std::string& id,
                           bool IsDualBanner);
    void HideBannerBtn();
    void HideBanner(bool isRewarded);
    void HideInhouseBanner(bool isLeft);
    void HideWithFailed(bool destroyBanner);
    void HideWithFailed(const std::string& adUnitId, bool destroyBanner);
    void HandleHideBannerBtn(const std::string& adUnitId, bool isActive);
    void ShowTutorial();
    void TutorialComplete();
    bool IsInhouseBannerLoaded() const;
    void ResetBanner(bool isTutorial);

private:
    enum class Return { Left, Right, Plain };

    void OnCreate() override;
    Routine CoReturn(Return side);
};

/// The press of one hide button.
class HideBannerBtnController final : public Component {
public:
    int RefNo = 0;
    void HideBannerBtn();
};

/// On a screen that must stay free of banners.
class HideBanner final : public Component {
public:
    void StopRoutine() { rehiding.Stop(); }

private:
    void OnEnable() override;
    void OnDisable() override;

    Task rehiding;
};

/// Starts the hide-banner tutorial once the first gameplay scene has loaded, or on later runs shows the large
/// promotion.
class QeAutoBannerTutorial final : public Component {
public:
    /// Seconds before the tutorial.
    float Delay = 20;

private:
    void OnCreate() override;
    void ActionInvoke();
};

} // namespace Roviraz
