/*
 * Runs two prompts for the player: a rating dialog a short while after the start, and a single
 * message about a lost connection. The rating depends on a stored preference that outlives the
 * run, the message on a flag kept for the world.
 */
#include "ads/popup_view.hpp"

#include "ads/ad_backends.hpp"
#include "ads/adds.hpp"
#include "platform/preferences.hpp"
#include "platform/settings.hpp"

namespace Roviraz {

bool& PopupView::internet() {
    // The flag says whether the message is still to come, not whether there is a connection. The
    // local type gives it a per-world slot of its own.
    struct Slot {
        bool notYetShown = true;
    };
    return PerWorld<Slot>().notYetShown;
}

void PopupView::OnCreate() {
    if (!Instance()) ClaimInstance();
}

void PopupView::OnStart() {
    Ads = Adds::Instance();
    After(3, [this] {
        Preferences& preferences = PerWorld<Preferences>();
        // The first launch finds 0, stores 1 and shows nothing, and the next finds 1 and asks. A
        // first launch that ends within the 3 s stores nothing, so the one after it counts as
        // first again.
        if (preferences.GetInt("CanShowRate") != 0) {
            ShowNativeRating();
        } else {
            preferences.SetInt("CanShowRate", 1);
        }
    });
}

void PopupView::OnUpdate() {
    if (Adds::AdsSuppressed() || !internet()) return;
    DeviceSdk& device = *PerWorld<AdBackends>().device;
    if (device.IsNetworkReachable()) return;
    device.ShowMessagePopup("No Internet!", "Please connect to internet and try again.", "Retry",
                            [] { Log::Info("Ok button Clicked"); });
    // With the flag down, later updates return before they query the device.
    internet() = false;
}

void PopupView::ShowNativeRating() {
    const AdKitSettings& settings = PerWorld<Settings>().ads;
    const bool alternative = PerWorld<Preferences>().GetInt("AmazonAds") == 1;
    // The package id is appended as it is, so both store addresses must end where the id belongs.
    const std::string link =
        (alternative ? settings.alternativeStoreUrl : settings.storeAppPageUrl) + settings.packageId;
    PerWorld<AdBackends>().device->ShowRatePopup("Like this game?",
                                                 "Please take a moment to rate it. Thanks for your support!",
                                                 "Rate Now", "Later", "", link, [](int answer) {
                                                     Log::Info("{}", answer == 0   ? "Rate Button pressed"
                                                                     : answer == 1 ? "Remind Button pressed"
                                                                                   : "Declined Button pressed");
                                                 });
}

} // namespace Roviraz
