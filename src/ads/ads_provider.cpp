/*
 * Fetches a JSON configuration, overwrites the built-in ad identifiers with those it names, and
 * passes its switches and timings on to `Adds` and `QeTimer`. `OnStart` launches the download only
 * when a link is set; the answer goes through `ApplyConfiguration`, and `Is_JsonLoaded` is raised
 * afterwards so that other components can wait for the final values. The identifiers received are
 * then compared with the built-in ones, and a mismatch makes two of the networks load again.
 */
#include "ads/ads_provider.hpp"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "ads/ad_networks.hpp"
#include "ads/ad_web.hpp"
#include "ads/add_ids.hpp"
#include "ads/adds.hpp"
#include "ads/qe_timer.hpp"
#include "engine/core/world.hpp"

namespace Roviraz {
namespace {

/// Every value reads as text; a number gives its decimal text, and null or a missing key reads as absent.
std::optional<std::string> TextOf(const nlohmann::json& entry, const char* key) {
    if (!entry.is_object() || !entry.contains(key)) return std::nullopt;
    const nlohmann::json& value = entry[key];
    if (value.is_null()) return std::nullopt;
    if (value.is_string()) return value.get<std::string>();
    if (value.is_number_integer()) return std::to_string(value.get<long long>());
    // Booleans and fractions end here as their JSON text, so `true` gives "true" and 2.5 gives
    // "2.5".
    return value.dump();
}

AdsProvider::AdIdsData ParseIds(const nlohmann::json& entry) {
    return {TextOf(entry, "AdmobInterstitialId"),
            TextOf(entry, "AdmobBannerId"),
            TextOf(entry, "AdmobBanner2Id"),
            TextOf(entry, "AdmobNativeBannerId"),
            TextOf(entry, "AppLovinInterstitialId"),
            TextOf(entry, "IronSourceAppKey"),
            TextOf(entry, "AppleStoreID"),
            TextOf(entry, "ad_miss_count"),
            TextOf(entry, "Ads_Percentage"),
            TextOf(entry, "ad_provider"),
            TextOf(entry, "Disable_Inhouse_Ads"),
            TextOf(entry, "Disable_Ads"),
            TextOf(entry, "Disable_Pubscale_Ads"),
            TextOf(entry, "Disable_Applovin_Ads"),
            TextOf(entry, "TimeInSec"),
            TextOf(entry, "CoolDownTime")};
}

// Accepts only text that is a number to its end: "12" gives 12, while "12abc" stops after 2 of 5
// characters and gives 0. Text without digits, or a number too large for an int, throws inside and
// also gives 0.
int WholeNumber(const std::optional<std::string>& text) {
    if (!text) return 0;
    try {
        size_t used = 0;
        const int number = std::stoi(*text, &used);
        return used == text->size() ? number : 0;
    } catch (const std::exception&) {
        return 0;
    }
}

/// Times out of the configuration; a negative or non-finite one counts as 0.
float Seconds(const std::optional<std::string>& text) {
    if (!text) return 0;
    try {
        size_t used = 0;
        const float seconds = std::stof(*text, &used);
        return used == text->size() && std::isfinite(seconds) && seconds > 0 ? seconds : 0;
    } catch (const std::exception&) {
        return 0;
    }
}

// An absent key keeps the built-in identifier, but a key that is present replaces it even with
// empty text.
void Replace(std::string& id, const std::optional<std::string>& replacement) {
    if (replacement) id = *replacement;
}

} // namespace

bool& AdsProvider::Is_JsonLoaded() {
    // The struct is local so that its type is unique, which keeps this flag apart from the one in
    // `IdsMatched`.
    struct Slot {
        bool loaded = false;
    };
    return PerWorld<Slot>().loaded;
}

bool& AdsProvider::IdsMatched() {
    struct Slot {
        bool matched = false;
    };
    return PerWorld<Slot>().matched;
}

void AdsProvider::OnStart() {
    AdIdsJson = AddIds::Get().JsonLink;
    if (!AdIdsJson.empty()) Start(CoDownload());
    const AddIds& ids = AddIds::Get();
    AddidsFromScript = {ids.AdmobInterstitialId, ids.AppLovinInterstitialId, ids.LevelPlayAppkey};
}

Routine AdsProvider::CoDownload() {
    const auto request = AdGet(AdIdsJson);
    co_await WaitForRequest(request);
    if (request->Succeeded()) ApplyConfiguration(request->Body());
    // Raised after a failed download too, since `IH_VideoAdsManager::CoStart` waits on it each
    // frame and would otherwise never go on. It must follow `ApplyConfiguration`, so that waiters
    // see the applied settings.
    Is_JsonLoaded() = true;
}

bool AdsProvider::ApplyConfiguration(const std::string& text) {
    // The last argument turns parse exceptions off; bad text comes back as a discarded value,
    // tested next.
    const nlohmann::json root = nlohmann::json::parse(text, nullptr, false);
    if (root.is_discarded() || !root.is_object()) return false;
    const nlohmann::json entries =
        root.contains(KEY_ANDROID) && root[KEY_ANDROID].is_array() ? root[KEY_ANDROID] : nlohmann::json::array();
    // Entries are applied in order, so where several set the same value the last one wins.
    for (const nlohmann::json& entry : entries) {
        const AdIdsData data = ParseIds(entry);
        // Must come before the list below is filled: the AdMob identifier recorded there is read
        // back from `AddIds` after replacement, so it is present even when the entry lacks it.
        AssignIds(data);
        AddidsFromjson.insert(AddidsFromjson.end(),
                              {AddIds::Get().AdmobInterstitialId, data.AppLovinInterstitialId, data.LevelPlayAppkey});
        if (Adds* adds = Adds::Instance()) {
            adds->SetPreference(data.ad_provider);
            adds->SetInhouseAdsStatus(data.DisableInhouse);
            adds->SetAdsStatus(data.DisableAds);
            adds->SetApplovinStatus(data.DisableApplovin);
            adds->SetPubscaleAdsStatus(data.DisablePubscale);
        }
        if (QeTimer* timer = QeTimer::Instance())
            timer->getTimeFromJson(Seconds(data.TimeInSec), Seconds(data.CoolDownTime));
        if (Adds* adds = Adds::Instance()) adds->SetAdsPercentage(data.AdsPercentage);
    }
    IdsMatched() = IsIdsMatched();
    if (!IdsMatched()) {
        // Their first loads may have used the built-in identifiers.
        if (AppLovinAdsManager::Instance()) AppLovinAdsManager::Instance()->LoadAds();
        if (LevelPlayAdsManager::Instance()) LevelPlayAdsManager::Instance()->LoadAds();
    }
    return true;
}

void AdsProvider::AssignIds(const AdIdsData& data) {
    AddIds& ids = AddIds::Get();
    Replace(ids.AdmobInterstitialId, data.AdmobInterstitialId);
    Replace(ids.AdmobBannerId, data.AdmobBannerId);
    Replace(ids.AdmobBanner2Id, data.AdmobBanner2Id);
    Replace(ids.AdmobNativeBannerId, data.AdmobNativeBannerId);
    Replace(ids.AppLovinInterstitialId, data.AppLovinInterstitialId);
    Replace(ids.LevelPlayAppkey, data.LevelPlayAppkey);
    Replace(ids.StoreID, data.StoreID);
    // Unlike the identifiers, an absent or unreadable count does not keep the old value but sets
    // 0; "4" gives 4 and "-3" gives 0.
    Adds::AdsMissCount() = std::max(0, WholeNumber(data.ad_miss_count));
}

// Tests membership, not position: with built-in A, B, C, the answer B, A, C matches, while A, B, D
// does not. An absent identifier or a list shorter than the built-in one also counts as a
// mismatch.
bool AdsProvider::IsIdsMatched() {
    bool matched = AddidsFromjson.size() >= AddidsFromScript.size();
    for (size_t i = 0; matched && i < AddidsFromScript.size(); ++i)
        matched =
            AddidsFromjson[i] && std::ranges::find(AddidsFromScript, *AddidsFromjson[i]) != AddidsFromScript.end();
    Log::Info("Matched{}", matched ? "True" : "False");
    return matched;
}

} // namespace Roviraz
