/*
 * Looks up the player's country with two web requests, one after the other, and leaves the outcome
 * as flags in the preferences. The first yields the device's public address, which must parse as
 * one before it is appended to the second request's URL. A failed request ends the routine early,
 * as does an empty URL in the settings.
 */
#include "ads/get_region.hpp"

#include <arpa/inet.h>

#include <nlohmann/json.hpp>

#include "ads/ad_web.hpp"
#include "engine/core/world.hpp"
#include "platform/preferences.hpp"
#include "platform/settings.hpp"

namespace Roviraz {
namespace {

// The result is a view into the caller's text and must not outlive it; blanks alone give an empty
// view. For " ab " the first kept index is 1 and the last 2, so the length is 2 - 1 + 1 = 2.
std::string_view Trimmed(std::string_view text) {
    constexpr std::string_view Blanks = " \t\r\n";
    const size_t first = text.find_first_not_of(Blanks);
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(Blanks) - first + 1);
}

// A URL that already has a query is extended: "?a=1" becomes "?a=1&format=text".
std::string WithQuery(const std::string& url, std::string_view query) {
    return url + (url.find('?') == std::string::npos ? "?" : "&") + std::string(query);
}

} // namespace

std::optional<std::string> GetRegion::BareAddress(std::string_view answer) {
    // Only an address may reach the next request: anything else could steer where it goes.
    const std::string address(Trimmed(answer));
    // Sixteen bytes hold an IPv6 address, the larger of the two forms; the parsed bytes are
    // dropped, as only the verdict counts.
    unsigned char bytes[16];
    if (inet_pton(AF_INET, address.c_str(), bytes) == 1 || inet_pton(AF_INET6, address.c_str(), bytes) == 1)
        return address;
    return std::nullopt;
}

void GetRegion::OnStart() {
    Start(CheckChinaOrSAR());
}

Routine GetRegion::CheckChinaOrSAR() {
    const AdKitSettings& settings = PerWorld<Settings>().ads;
    Preferences& preferences = PerWorld<Preferences>();
    if (settings.ipEchoUrl.empty() || settings.geolocationUrl.empty()) co_return;

    const auto echo = AdGet(WithQuery(settings.ipEchoUrl, "format=text"));
    co_await WaitForRequest(echo);
    const std::optional<std::string> address = echo->Succeeded() ? BareAddress(echo->Body()) : std::nullopt;
    if (!address) {
        Log::Error("IP lookup failed: {}", echo->Succeeded() ? "not an IP address" : echo->Error());
        preferences.SetInt("IsChina", 0);
        co_return;
    }

    const auto region = AdGet(settings.geolocationUrl + *address);
    co_await WaitForRequest(region);
    if (!region->Succeeded()) {
        Log::Error("Region lookup failed: {}", region->Error());
        preferences.SetInt("IsChina", 0);
        co_return;
    }
    // Parsing without exceptions marks a malformed body as discarded, and the stored flags then
    // stay as they were.
    const nlohmann::json body = nlohmann::json::parse(region->Body(), nullptr, false);
    if (body.is_discarded()) co_return;
    IpApiData data;
    // Without a text country code the field stays empty, which matches no country below and stores
    // 0 for both flags.
    if (body.is_object() && body.contains("country_code") && body["country_code"].is_string())
        data.country_code = body["country_code"].get<std::string>();

    const bool china = data.country_code == "CN" || data.country_code == "HK" || data.country_code == "MO";
    const bool russia = data.country_code == "RU";
    preferences.SetInt("IsChina", china ? 1 : 0);
    preferences.SetInt("IsRussia", russia ? 1 : 0);
    preferences.Save();
    if (china) {
        Log::Info("<color=yellow><b>CHINA REGION DETECTED: True</b></color>");
    } else if (russia) {
        Log::Info("<color=yellow><b>RUSSIA REGION DETECTED: True</b></color>");
    } else {
        Log::Info("<color=yellow><b>WORLD WIDE REGION DETECTED: TRUE</b></color>");
    }
}

} // namespace Roviraz
