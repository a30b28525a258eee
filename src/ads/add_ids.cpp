/*
 * Fills one set of identifiers per world from the settings on first use and hands out a reference
 * to it, so that a value replaced by one caller is what later callers read.
 */
#include "ads/add_ids.hpp"

#include "engine/core/world.hpp"
#include "platform/settings.hpp"

namespace Roviraz {
namespace {

struct Slot {
    bool isFilled = false;
    AddIds ids;
};

} // namespace

AddIds& AddIds::Get() {
    Slot& slot = PerWorld<Slot>();
    // Filled once, as a refill would undo identifiers replaced since.
    if (!slot.isFilled) {
        const AdKitSettings& ads = PerWorld<Settings>().ads;
        // Values go to the fields of AddIds by position, so this order must follow the
        // declaration; the fields are all strings, and a swap would still compile.
        slot.ids = {ads.firstNetworkInterstitialId,
                    ads.firstNetworkBannerId,
                    ads.firstNetworkBanner2Id,
                    ads.firstNetworkNativeBannerId,
                    ads.secondNetworkInterstitialId,
                    ads.mediationAppKey,
                    ads.storeDeveloperId,
                    ads.configurationUrl,
                    ads.attributionKey};
        // The stand-in networks tell their ad units apart by name, which no setting has to give them.
        if (ads.backend == "test") {
            for (auto [id, name] : {std::pair{&slot.ids.AdmobInterstitialId, "test-interstitial"},
                                    {&slot.ids.AdmobBannerId, "test-banner"},
                                    {&slot.ids.AdmobBanner2Id, "test-banner-2"},
                                    {&slot.ids.AdmobNativeBannerId, "test-native"}})
                if (id->empty()) *id = name;
        }
        slot.isFilled = true;
    }
    return slot.ids;
}

} // namespace Roviraz
