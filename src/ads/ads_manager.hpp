#pragma once

#include <functional>
#include <string>

namespace Roviraz {

/// The game's door into the ad kit. Each call goes to the facade or the analytics logger of the current world, when
/// there is one, and swallows their failures, so the game's buttons work as well on a build without the kit.
class AdsManager {
public:
    static void PlayAd();
    static void Interstitial_Ad();
    static void Persistent_Interstitial_Ad();
    static void Interstitial_Ad_WithAdLoading(float time, bool ConsiderTime);
    static void Rewarded_Ad(std::function<void()> m_Reward = {});
    static void Analytics(const std::string& str);
    static void Rate_Us();
    static void ShowNativeRating(bool hasProbility);
    static bool ProbabilityCheck(float val);
    /// Failures of opening the link are not caught.
    static void Privacy_Policy(const std::string& link);
    static void MoreGames();
    static void RestrictAppOpen();
    static void Unload_Resources() {}
    static bool HasNotch() { return false; }
    /// 0 for "MainMenu", 1 for "GamePlay"; throws when neither is loaded.
    static int GetCurrentSceneType();
};

} // namespace Roviraz
