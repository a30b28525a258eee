#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/component.hpp"

namespace Roviraz {

/// Downloads the remote ad configuration once per start and writes what it finds into `AddIds` and `Adds`. A slow,
/// absent, malformed or oversized answer changes nothing, and the built-in values hold.
class AdsProvider final : public Component {
public:
    static constexpr const char* KEY_ANDROID = "Android";
    static constexpr const char* KEY_IOS = "iOS";

    /// One entry of the configuration; absent keys stay absent.
    struct AdIdsData {
        std::optional<std::string> AdmobInterstitialId, AdmobBannerId, AdmobBanner2Id, AdmobNativeBannerId,
            AppLovinInterstitialId, LevelPlayAppkey, StoreID, ad_miss_count, AdsPercentage, ad_provider, DisableInhouse,
            DisableAds, DisablePubscale, DisableApplovin, TimeInSec, CoolDownTime;
    };

    std::string AdIdsJson;
    std::vector<std::string> AddidsFromScript;
    std::vector<std::optional<std::string>> AddidsFromjson;

    /// The download has finished, well or not.
    static bool& Is_JsonLoaded();
    /// The configuration's identifiers are all among the built-in ones.
    static bool& IdsMatched();

    /// Applies a configuration's text as a download would; false when it cannot be read.
    bool ApplyConfiguration(const std::string& text);

private:
    void OnStart() override;
    Routine CoDownload();
    void AssignIds(const AdIdsData& data);
    bool IsIdsMatched();
};

} // namespace Roviraz
