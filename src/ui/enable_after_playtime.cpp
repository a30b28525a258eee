/*
 * Checks the total playtime at once and then every ten seconds, and shows the objects when it
 * reaches the requirement.
 */
#include "ui/enable_after_playtime.hpp"

#include "match/playtime_tracker.hpp"
#include "ui/scene_singleton.hpp"

namespace Roviraz {

Routine EnableAfterPlaytime::CoAwaitPlaytime() {
    constexpr double SecondsBetweenChecks = 10;
    // A missing tracker counts as too little playtime.
    while (!PlaytimeTracker::Instance() ||
           PlaytimeTracker::Instance()->TotalPlaytimeInSeconds() < requiredPlaytimeInSeconds)
        co_await Seconds(SecondsBetweenChecks);
    for (SceneObject* object : gameObjects) SetShown(object, true);
}

} // namespace Roviraz
