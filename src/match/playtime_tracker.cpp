/*
 * Adds 30 seconds to a total in the preferences on a repeating timer, which runs only while the
 * component is enabled.
 */
#include "match/playtime_tracker.hpp"

#include "platform/preferences.hpp"

namespace Roviraz {
namespace {

constexpr std::string_view PlaytimeKey = "TotalPlaytimeInSeconds";
constexpr int IncrementInterval = 30;

} // namespace

int PlaytimeTracker::TotalPlaytimeInSeconds() const {
    return GetWorld().Service<Preferences>().GetInt(PlaytimeKey);
}

void PlaytimeTracker::IncrementPlaytime() {
    // The sum is made in double, so that the addition itself cannot overflow an int.
    GetWorld().Service<Preferences>().SetInt(PlaytimeKey,
                                             RoundToInt(double{IncrementInterval} + TotalPlaytimeInSeconds()));
}

void PlaytimeTracker::OnCreate() {
    // A later duplicate removes itself; the first keeps the claim.
    if (Instance())
        DestroyComponent();
    else
        ClaimInstance();
}

void PlaytimeTracker::OnEnable() {
    Every(IncrementInterval, IncrementInterval, [this] { IncrementPlaytime(); });
}

} // namespace Roviraz
