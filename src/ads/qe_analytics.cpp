/*
 * Turns screen names into event names and passes them to two services taken from the world's
 * `AdBackends`. Analytics events go out only once a dependency check has succeeded, which its
 * callback reports through a flag shared with the component. The attribution service is connected
 * shortly after start, by the instance that claimed the singleton.
 */
#include "ads/qe_analytics.hpp"

#include <cctype>

#include "ads/ad_backends.hpp"
#include "ads/add_ids.hpp"

namespace Roviraz {
namespace {

bool IsNameCharacter(char letter) {
    return (letter >= 'a' && letter <= 'z') || (letter >= 'A' && letter <= 'Z') || (letter >= '0' && letter <= '9') ||
           letter == '_';
}

} // namespace

// Each blank becomes its own "_", while a run of other characters gives a single "_". "1. Main
// Menu-2!" loses "1. " and comes out as "Main_Menu_2_"; a string of only dots, digits and blanks
// comes out empty.
std::string QEAnalytics::Filter(std::string_view str) {
    const size_t start = str.find_first_not_of(".0123456789 ");
    str = start == std::string_view::npos ? std::string_view() : str.substr(start);
    std::string filtered;
    bool inRun = false;
    for (char letter : str) {
        if (letter == ' ') letter = '_';
        if (IsNameCharacter(letter)) {
            filtered += letter;
            inRun = false;
        } else if (!inRun) {
            filtered += '_';
            inRun = true;
        }
    }
    return filtered;
}

void QEAnalytics::OnCreate() {
    if (!Instance()) ClaimInstance();
}

void QEAnalytics::OnStart() {
    // The callback holds a share of the flag instead of the component, so it can answer from
    // another thread and at a later time.
    PerWorld<AdBackends>().analytics->CheckDependencies([flag = initialised](const std::string& status) {
        if (status != "Available") {
            Log::Error("[QEAnalytics] Could not resolve all dependencies: {}", status);
            return;
        }
        flag->store(true);
    });
}

void QEAnalytics::LogScreen(const std::string& str) {
    if (!isInitialzed()) return;
    const std::string name = Filter(str);
    Log::Info("{}", name);
    PerWorld<AdBackends>().analytics->LogEvent(name, {});
}

void TenjinAnalytics::OnCreate() {
    if (Instance()) {
        Log::Info("Double TenjinAnalytics Instance{}", Object().name);
        return;
    }
    ClaimInstance();
    isService = true;
}

void TenjinAnalytics::OnStart() {
    if (isService) Start(CoConnect());
}

Routine TenjinAnalytics::CoConnect() {
    co_await Seconds(0.1);
    // No key, no connection: nothing is sent.
    if (!AddIds::Get().TenjinSdkId.empty()) PerWorld<AdBackends>().attribution->Connect(AddIds::Get().TenjinSdkId);
}

void TenjinAnalytics::LogScreen(const std::string& str) {
    Log::Info("{}", Filter(str));
    PerWorld<AdBackends>().attribution->SendEvent(str);
}

} // namespace Roviraz
