/*
 * Backs a test panel whose buttons drive the ad kit by hand, and provides the handler for store
 * page events. Some presses go through the AddsCalling facade, while others go straight to the
 * in-house registry or to one network's manager, so that a single part can be tried alone. The
 * singletons may not exist yet, so the presses look them up each time and do nothing when they are
 * absent. The panel also reports the banner layout, the state of the JSON and the identifiers in
 * use.
 */
#include "ads/qe_ads_test.hpp"

#include "ads/ad_backends.hpp"
#include "ads/ad_networks.hpp"
#include "ads/add_ids.hpp"
#include "ads/adds.hpp"
#include "ads/ads_provider.hpp"
#include "ads/cross_promo_controller.hpp"
#include "ads/native_ads.hpp"
#include "engine/widgets/picture.hpp"
#include "engine/widgets/text.hpp"
#include "helpers/activation.hpp"
#include "platform/settings.hpp"

namespace Roviraz {
namespace {

AddsCalling* Facade() {
    return AddsCalling::Instance();
}

/// Shows that a secret is set without showing it.
std::string Masked(const std::string& secret) {
    // Eight stars at most: a value of 3 characters shows three, one of 40 shows eight.
    return secret.empty() ? std::string() : std::string(std::min<size_t>(secret.size(), 8), '*');
}

} // namespace

// Makes the handler on first use. It claims the instance here, so that the next call finds this
// one, and its object stays across scenes so that a running ResetTheBanner is not cut off by a
// scene change.
AppstoreHandler& AppstoreHandler::Get() {
    if (AppstoreHandler* handler = Instance()) return *handler;
    SceneObject& object = World::Current().Create("Appstore Handler");
    object.KeepAcrossScenes();
    AppstoreHandler& handler = object.Add<AppstoreHandler>();
    handler.ClaimInstance();
    return handler;
}

void AppstoreHandler::ResetTheScreen() {
    // The game is always landscape, so there is no orientation to restore.
}

Task AppstoreHandler::ResetTheBanner(float Delay) {
    // The task goes back to the caller, who can stop it before the delay is over.
    return Start(CoResetTheBanner(Delay));
}

Routine AppstoreHandler::CoResetTheBanner(float Delay) {
    co_await Seconds(Delay);
    // With a Delay of 3 the flag is up from second 3 to second 5. The facade is looked up again
    // after each wait because it may have gone in the meantime.
    if (Facade()) Facade()->OpenLinkExternally = true;
    co_await Seconds(2);
    if (Facade()) Facade()->OpenLinkExternally = false;
}

void AppstoreHandler::appstoreClosed() {
    Log::Info("AppstoreHandler:: Appstore closed.");
}

void AppstoreHandler::openAppInStore(const std::string&) {
    // There is no in-app store view on this platform.
    if (PerWorld<Settings>().editor) Log::Info("AppstoreHandler:: Cannot open Appstore in Editor.");
}

// Runs at each enabling and not once at creation, so a reopened panel reads the current state
// again.
void QEAdsTest::OnEnable() {
    Start(CoStart());
}

Routine QEAdsTest::CoStart() {
    if (BannerTypeText)
        BannerTypeText->text = fmt::format("Banner Type :  <color=green>{} </color>", Adds::NameOf(Adds::Layout()));
    // The wait below serves the two status texts. Without the first one the routine ends here, and
    // the colour of the second is not set either.
    if (!JsonStatusText) co_return;
    // An empty link is reported at once in red, and the routine does not go on to wait for the
    // load.
    if (AddIds::Get().JsonLink.empty()) {
        JsonStatusText->text = "Json Link is Empty !";
        JsonStatusText->color = {1, 0, 0, 1};
        co_return;
    }
    while (!AdsProvider::Is_JsonLoaded()) co_await NextFrame();
    JsonStatusText->text = "Json is Loaded !";
    JsonStatusText->color = {0, 1, 0, 1};
    // Read only after the load has finished: green when the identifiers match, red when they do
    // not.
    if (IdsMatchStatusText)
        IdsMatchStatusText->color = AdsProvider::IdsMatched() ? Color{0, 1, 0, 1} : Color{1, 0, 0, 1};
}

void QEAdsTest::ShowBanner() {
    if (!Facade()) return;
    // Set before the call so that the flag already holds while the facade picks a banner.
    Facade()->ShowFailOverBanner = true;
    Facade()->ShowBanner();
}

void QEAdsTest::HideBanner() {
    if (Facade()) Facade()->HideBanner();
}

void QEAdsTest::Toggle_Banner_Type() {
    Adds* adds = Adds::Instance();
    if (!adds) return;
    // Anything but SingleBanner, None included, turns into SingleBanner, so from None the first
    // press gives one banner and the second gives two. The layout is only stored and labelled
    // here, and no banner is shown or hidden.
    adds->Banner =
        adds->Banner == Adds::BannerType::SingleBanner ? Adds::BannerType::DualBanner : Adds::BannerType::SingleBanner;
    if (BannerTypeText)
        BannerTypeText->text = fmt::format("Banner Type :  <color=green>{} </color>", Adds::NameOf(adds->Banner));
}

void QEAdsTest::ShowInterstitial() {
    if (Facade()) Facade()->ShowAds();
}

void QEAdsTest::AdIsLoadingAd() {
    if (Facade()) Facade()->AdIsLoadingAD(3, false);
}

void QEAdsTest::ShowRewarded() {
    if (Facade()) Facade()->ShowRewardedAds();
}

void QEAdsTest::ReteUs() {
    if (Facade()) Facade()->ShowRating();
}

void QEAdsTest::NativeRating() {
    if (Facade()) Facade()->ShowNativeRating();
}

void QEAdsTest::MoreGames() {
    if (Facade()) Facade()->MoreGames();
}

void QEAdsTest::ShowNative() {
    if (!Facade()) return;
    // As in ShowBanner, the flag has to be up before the facade is called.
    Facade()->ShowFailOverNativeBanner = true;
    Facade()->ShowInHouseNativeAd();
}

void QEAdsTest::NativeAdsController() {
    if (!NativeControllerObject) return;
    // The class name needs its namespace, because inside QEAdsTest the plain name means this
    // method.
    Roviraz::NativeAdsController* controller = NativeControllerObject->Get<Roviraz::NativeAdsController>();
    if (!controller) return;
    controller->SetEnabled(!controller->IsEnabled());
    // The label is written after the switch, so it tells the new state.
    if (NativeControllerText)
        NativeControllerText->text = controller->IsEnabled()
                                         ? "Native Ads Controller :<color=\"green\"> Enabled </color>"
                                         : "Native Ads Controller :<color=\"red\"> Disabled </color>";
}

void QEAdsTest::HideNative() {
    // Goes to the registry directly, so it takes away the in-house promotion and makes no call
    // about a network's native view.
    if (IH_AdsManager* registry = IH_AdsManager::Instance()) registry->HideInHouseAd(registry->Native);
}

void QEAdsTest::ShowAppOpen() {
    if (Facade()) Facade()->ShowAppOpenAd();
}

void QEAdsTest::ShowInhouseAd() {
    if (IH_AdsManager* registry = IH_AdsManager::Instance()) registry->ShowInHouseAd(registry->InHouseAd);
}

void QEAdsTest::ShowInhouseAppOpen() {
    if (IH_AdsManager* registry = IH_AdsManager::Instance()) registry->ShowInHouseAd(registry->Big);
}

void QEAdsTest::ShowInhouseNative() {
    if (IH_AdsManager* registry = IH_AdsManager::Instance()) registry->ShowInHouseAd(registry->Native);
}

void QEAdsTest::ShowInhouseBanner() {
    if (Facade()) Facade()->ShowInHouseBanner();
}

void QEAdsTest::HideInhouse() {
    // Inactive objects are searched too, so a slot is told to hide even while its object is
    // switched off.
    for (CrossPromoController* slot : GetWorld().FindAll<CrossPromoController>(Inactive::Include))
        slot->HideInhouseAd();
}

void QEAdsTest::Show_AddIds() {
    SetShown(AddIdsPanel, true);
    // The rows are built again at each opening, so they show the identifiers as they are now.
    InspectStaticStringVariables();
}

std::vector<std::string> QEAdsTest::IdentifierRows() {
    const AddIds& ids = AddIds::Get();
    // These rows appear on screen. The app key, the JSON link and the SDK id go through Masked
    // while the others are printed in full, so a new secret field has to be wrapped here as well.
    const std::pair<const char*, std::string> fields[]{{"AdmobInterstitialId", ids.AdmobInterstitialId},
                                                       {"AdmobBannerId", ids.AdmobBannerId},
                                                       {"AdmobBanner2Id", ids.AdmobBanner2Id},
                                                       {"AdmobNativeBannerId", ids.AdmobNativeBannerId},
                                                       {"AppLovinInterstitialId", ids.AppLovinInterstitialId},
                                                       {"LevelPlayAppkey", Masked(ids.LevelPlayAppkey)},
                                                       {"StoreID", ids.StoreID},
                                                       {"JsonLink", Masked(ids.JsonLink)},
                                                       {"TenjinSdkId", Masked(ids.TenjinSdkId)}};
    std::vector<std::string> rows;
    for (const auto& [name, value] : fields)
        rows.push_back(fmt::format("- <color=#20FF00>{} </color> = {}", name, value));
    return rows;
}

void QEAdsTest::InspectStaticStringVariables() {
    // Both are required: the scroll view holds the rows, and the template gives them their look.
    if (!IdsScrollview || !TextTemplate) return;
    for (SceneObject* row : IdsScrollview->Object().Children())
        if (row != &TextTemplate->Object()) row->Destroy();
    for (const std::string& line : IdentifierRows()) {
        Text& row = IdsScrollview->Object().AddChild("Row").Add<Text>();
        row.text = line;
        row.size = TextTemplate->size;
        row.fontSize = TextTemplate->fontSize;
        row.color = TextTemplate->color;
        // An identifier must appear letter by letter, so the row is kept out of translation.
        row.isTranslated = false;
    }
}

void QEAdsTest::AppLovin_LoadAds() {
    if (AppLovinAdsManager::Instance()) AppLovinAdsManager::Instance()->LoadAds();
}

void QEAdsTest::AppLovin_ShowInterstitial() {
    AppLovinAdsManager* network = AppLovinAdsManager::Instance();
    // Tested first, so that RestrictAppOpen is not called for an interstitial that will not show.
    if (!network || !network->IsInterstitialLoaded()) return Log::Info("Applovin Interstitial Ad not Available");
    // This path goes past the facade's ShowAds, so the restriction has to be asked for here, and
    // before the ad opens. Without a facade the ad is still shown.
    if (Facade()) Facade()->RestrictAppOpen();
    network->ShowInterstitial();
}

void QEAdsTest::ApplovinOpenDebugger() {
    if (AppLovinAdsManager::Instance()) AppLovinAdsManager::Instance()->OpenDebugger();
}

void QEAdsTest::IS_ShowBanner() {
    if (Facade()) Facade()->ShowFailOverBanner = false;
}

void QEAdsTest::IS_LoadAds() {
    if (LevelPlayAdsManager::Instance()) LevelPlayAdsManager::Instance()->LoadAds();
}

void QEAdsTest::IS_ShowInterstitial() {
    LevelPlayAdsManager* network = LevelPlayAdsManager::Instance();
    // The same order as for AppLovin: check that an ad is loaded, restrict app-open ads, then
    // show.
    if (!network || !network->IsInterstitialLoaded()) return Log::Info("Ironsource Interstitial Ad not Available");
    if (Facade()) Facade()->RestrictAppOpen();
    network->ShowInterstitial();
}

void QEAdsTest::IS_ShowRewarded() {
    LevelPlayAdsManager* network = LevelPlayAdsManager::Instance();
    // Rewarded ads have their own loaded state, so a ready interstitial does not let this press
    // through.
    if (!network || !network->IsRewardedLoaded()) return Log::Info("Ironsource Rewarded Ad not Available");
    if (Facade()) Facade()->RestrictAppOpen();
    network->ShowRewarded();
}

} // namespace Roviraz
