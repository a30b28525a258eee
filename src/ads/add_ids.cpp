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
    if (!slot.isFilled) {
        const AdKitSettings& ads = PerWorld<Settings>().ads;
        slot.ids = {ads.firstNetworkInterstitialId,
                    ads.firstNetworkBannerId,
                    ads.firstNetworkBanner2Id,
                    ads.firstNetworkNativeBannerId,
                    ads.secondNetworkInterstitialId,
                    ads.mediationAppKey,
                    ads.storeDeveloperId,
                    ads.configurationUrl,
                    ads.attributionKey};
        slot.isFilled = true;
    }
    return slot.ids;
}

} // namespace Roviraz
