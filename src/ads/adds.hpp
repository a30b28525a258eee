#pragma once

#include <optional>
#include <string>

#include "engine/core/singleton.hpp"

namespace Roviraz {

/// The mode flags that every ad rule reads, kept across scene loads. The remote configuration overwrites those it
/// names. Starting it sets the application up for the kit and asks for the banner 7 s later.
class Adds final : public Component, public Singleton<Adds> {
public:
    enum class BannerType { SingleBanner, DualBanner, None };
    /// A `Disable...` flag that is `Yes` switches its feature off.
    enum class Status { Yes, No };
    enum class AdPrefKey { IronSource, Admob, Max };
    enum class AdsPercentage { P100, P50, P55 };

    BannerType Banner = BannerType::None;
    Status DisableAds = Status::No;
    Status DisableApplovinAds = Status::No;
    Status DisableInhouse = Status::No;
    Status Disable_Pubscale = Status::No;
    AdPrefKey PrefKey = AdPrefKey::IronSource;
    AdsPercentage Ads = AdsPercentage::P100;
    Status DisableFailOverAds = Status::Yes;
    /// Impressions after which the 50 % mode starts; 0 is no limit.
    int AdsLimit = 0;
    bool CanCount = true;

    /// Interstitial and app-open requests still to skip on a device that has never been shown an ad.
    static int& AdsMissCount();

    /// True for "yes" in any case.
    static bool CheckStatus(const std::optional<std::string>& text);
    void SetAdsStatus(const std::optional<std::string>& isActive);
    void SetApplovinStatus(const std::optional<std::string>& isActive);
    void SetInhouseAdsStatus(const std::optional<std::string>& isActive);
    void SetPubscaleAdsStatus(const std::optional<std::string>& isActive);
    void SetFailOverAdsStatus(const std::optional<std::string>& isActive);
    void SetPreference(const std::optional<std::string>& adProvider);
    void SetAdsPercentage(const std::optional<std::string>& percentage);
    void SetBannerType(const std::optional<std::string>& bannerType);
    void SetBannerToSingle();
    void SetAdLimit(int value);
    void AdImpressionDetected();
    bool IsPortrait() const;
    bool isIpad() const;
    /// The device reports 5200 MB of memory or more.
    static bool HaveMemory();

    /// The flag's value name, as the test panel shows it.
    static const char* NameOf(BannerType type);

    /// Ads are suppressed: no flags yet count as not suppressed.
    static bool AdsSuppressed();
    static bool InhouseOff();
    static AdsPercentage Pacing();
    static BannerType Layout();

private:
    void OnCreate() override;
    void OnStart() override;
    Routine CoStart();
};

} // namespace Roviraz
