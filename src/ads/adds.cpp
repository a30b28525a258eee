/*
 * Turns textual configuration values into the mode flags that the ad rules read, and counts
 * impressions towards a limit that switches the pacing to P50. The setters for provider,
 * percentage and banner type ignore absent or empty text, whereas the yes/no setters then write
 * No. The impression count is kept in the preferences, the flags in the component. Static readers
 * such as Pacing and Layout answer with a default while there is no instance.
 */
#include "ads/adds.hpp"

#include <algorithm>
#include <cctype>

#include "ads/ad_backends.hpp"
#include "ads/adds_calling.hpp"
#include "ads/ads_manager.hpp"
#include "ads/device_type_checker.hpp"
#include "engine/input/input.hpp"
#include "helpers/parse_number.hpp"
#include "platform/preferences.hpp"

namespace Roviraz {
namespace {

std::string Lower(std::string text) {
    // The parameter is unsigned because std::tolower is undefined for negative values other than
    // EOF, which a signed char beyond ASCII would give.
    std::ranges::transform(text, text.begin(), [](unsigned char letter) { return std::tolower(letter); });
    return text;
}

bool IsAbsentOrEmpty(const std::optional<std::string>& text) {
    return !text || text->empty();
}

Adds::Status StatusOf(const std::optional<std::string>& text) {
    return Adds::CheckStatus(text) ? Adds::Status::Yes : Adds::Status::No;
}

} // namespace

int& Adds::AdsMissCount() {
    struct Slot {
        int count = 0;
    };
    return PerWorld<Slot>().count;
}

bool Adds::CheckStatus(const std::optional<std::string>& text) {
    return !IsAbsentOrEmpty(text) && Lower(*text) == "yes";
}

// "yes" switches ads off and also takes down what is already on screen; any other text, or none,
// clears the flag without showing anything.
void Adds::SetAdsStatus(const std::optional<std::string>& isActive) {
    DisableAds = StatusOf(isActive);
    if (DisableAds == Status::Yes && AddsCalling::Instance()) AddsCalling::Instance()->HideAllAds();
}

void Adds::SetApplovinStatus(const std::optional<std::string>& isActive) {
    DisableApplovinAds = StatusOf(isActive);
}

void Adds::SetInhouseAdsStatus(const std::optional<std::string>& isActive) {
    DisableInhouse = StatusOf(isActive);
}

void Adds::SetPubscaleAdsStatus(const std::optional<std::string>& isActive) {
    Disable_Pubscale = StatusOf(isActive);
}

void Adds::SetFailOverAdsStatus(const std::optional<std::string>& isActive) {
    DisableFailOverAds = StatusOf(isActive);
}

void Adds::SetPreference(const std::optional<std::string>& adProvider) {
    if (IsAbsentOrEmpty(adProvider)) return;
    const std::string provider = Lower(*adProvider);
    if (provider == "ironsource" || provider == "is") {
        PrefKey = AdPrefKey::IronSource;
    } else if (provider == "admob") {
        PrefKey = AdPrefKey::Admob;
    } else {
        Log::Error("NO AD PREF KEY FOUND");
    }
}

// Text other than "50" and "55", say "70", selects P100. "50" changes the pacing alone, while "55"
// also overwrites the banner layout and two of the flags, so a setter called after it can change
// those again.
void Adds::SetAdsPercentage(const std::optional<std::string>& percentage) {
    if (IsAbsentOrEmpty(percentage)) return;
    if (*percentage == "50") {
        Ads = AdsPercentage::P50;
    } else if (*percentage == "55") {
        // The reduced set: one banner, and no app-open ads or in-house promotions; the miss count applies again.
        Ads = AdsPercentage::P55;
        Banner = BannerType::SingleBanner;
        Preferences& preferences = PerWorld<Preferences>();
        if (preferences.GetInt("Show_Ads") == 1) preferences.SetInt("Show_Ads", 0);
        DisableFailOverAds = Status::Yes;
        DisableInhouse = Status::Yes;
    } else {
        Ads = AdsPercentage::P100;
    }
}

void Adds::SetBannerType(const std::optional<std::string>& bannerType) {
    if (IsAbsentOrEmpty(bannerType)) return;
    const std::string type = Lower(*bannerType);
    if (type == "dual" || type == "d") {
        Banner = BannerType::DualBanner;
    } else if (type == "single" || type == "s") {
        Banner = BannerType::SingleBanner;
    } else {
        Log::Error("NO BANNER TYPE FOUND");
    }
}

// Puts the reduced set's layout back after SetBannerType: "55" followed by "dual" leaves
// DualBanner until this runs.
void Adds::SetBannerToSingle() {
    if (Ads == AdsPercentage::P55) Banner = BannerType::SingleBanner;
}

void Adds::SetAdLimit(int value) {
    if (value == 0) return;
    AdsLimit = value;
    // The stored count may already have reached the limit: with 12 stored and a limit of 10, P50
    // starts here without waiting for another impression.
    if (PerWorld<Preferences>().GetInt("QeAdsCount") >= AdsLimit) {
        CanCount = false;
        Ads = AdsPercentage::P50;
    }
}

// With a limit of 3 and 2 stored, this call stores 3, selects P50 and stops the counting.
// QeRetention in the preferences keeps the Retention event from being sent a second time.
void Adds::AdImpressionDetected() {
    if (AdsLimit == 0 || !CanCount) return;
    Preferences& preferences = PerWorld<Preferences>();
    const int count = preferences.GetInt("QeAdsCount") + 1;
    preferences.SetInt("QeAdsCount", count);
    if (count < AdsLimit) return;
    Ads = AdsPercentage::P50;
    CanCount = false;
    if (preferences.GetInt("QeRetention") == 0) {
        AdsManager::Analytics("Retention");
        preferences.SetInt("QeRetention", 1);
    }
}

bool Adds::IsPortrait() const {
    const Vec2 screen = PerWorld<Input>().ScreenSize();
    return screen.y > screen.x;
}

bool Adds::isIpad() const {
    return DeviceTypeChecker::GetDeviceType() == DeviceTypeChecker::ENUM_Device_Type::Tablet;
}

bool Adds::HaveMemory() {
    return PerWorld<AdBackends>().device->SystemMemoryMegabytes() > 5199;
}

const char* Adds::NameOf(BannerType type) {
    switch (type) {
    case BannerType::SingleBanner: return "SingleBanner";
    case BannerType::DualBanner: return "DualBanner";
    case BannerType::None: return "None";
    }
    return "";
}

bool Adds::AdsSuppressed() {
    return Instance() && Instance()->DisableAds == Status::Yes;
}

bool Adds::InhouseOff() {
    return Instance() && Instance()->DisableInhouse == Status::Yes;
}

// The defaults without an instance differ in effect: P100 here does not thin out interstitials,
// while None from Layout makes the facade refuse banners.
Adds::AdsPercentage Adds::Pacing() {
    return Instance() ? Instance()->Ads : AdsPercentage::P100;
}

Adds::BannerType Adds::Layout() {
    return Instance() ? Instance()->Banner : BannerType::None;
}

void Adds::OnCreate() {
    ClaimInstanceOrDestroy();
}

void Adds::OnStart() {
    // A duplicate that does not hold the singleton must not start the routine, or the banner would
    // be requested twice.
    if (Instance() == this) Start(CoStart());
}

Routine Adds::CoStart() {
    // From here on no diagnostic line of the game or the kit is written.
    GetWorld().logSink = [](LogLevel, std::string_view) {};
    co_await Seconds(7);
    if (AddsCalling::Instance()) AddsCalling::Instance()->ShowBanner();
}

} // namespace Roviraz
