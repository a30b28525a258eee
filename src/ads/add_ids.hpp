#pragma once

#include <string>

namespace Roviraz {

/// The ad kit's per-app identifiers: ad units, keys and links. They start from the settings (`ads` in `Settings`) when
/// first read, and the remote configuration may replace the ad units and the store account.
struct AddIds {
    std::string AdmobInterstitialId;
    std::string AdmobBannerId;
    std::string AdmobBanner2Id;
    std::string AdmobNativeBannerId;
    std::string AppLovinInterstitialId;
    std::string LevelPlayAppkey;
    std::string StoreID;
    std::string JsonLink;
    std::string TenjinSdkId;

    /// The current world's.
    static AddIds& Get();
};

} // namespace Roviraz
