/*
 * Counts down every frame while play is eligible, asks for an ad at zero and then holds the count
 * in a cool-down. `IsInCoolDown` blocks the count from the request until the routine has reset it,
 * and `IsAdPlaying` tells the routine when the ad is over.
 */
#include "ads/qe_timer.hpp"

#include <cmath>

#include "ads/ad_scenes.hpp"
#include "ads/adds.hpp"
#include "ads/adds_calling.hpp"
#include "ads/ads_manager.hpp"
#include "engine/input/input.hpp"

namespace Roviraz {

void QeTimer::OnCreate() {
    if (!Instance()) ClaimInstance();
    tempTime = TimeToEnd;
}

void QeTimer::getTimeFromJson(float time, float coolDownTime) {
    if (!std::isfinite(time) || time < 0) time = 0;
    if (!std::isfinite(coolDownTime) || coolDownTime < 0) coolDownTime = 0;
    if (time == 0) {
        Stop = true;
        return;
    }
    TimeToEnd = time;
    ResetTimer();
    CoolDownTime = coolDownTime;
}

void QeTimer::ResetTimer() {
    // With `TimeToEnd` at 70 the count restarts at 350 under `P55` and at 70 otherwise.
    tempTime = Adds::Pacing() == Adds::AdsPercentage::P55 ? 5 * TimeToEnd : TimeToEnd;
}

void QeTimer::ForceStopCoolDown() {
    if (!coolDown.IsRunning()) return;
    coolDown.Stop();
    IsInCoolDown = false;
}

void QeTimer::CheckForCoolDown() {
    if (!coolDown.IsRunning()) coolDown = Start(CoCoolDown());
}

void QeTimer::TimerRunning() {
    if (!AddsCalling::Instance() || !Adds::Instance()) return;
    if (Stop || Adds::AdsSuppressed() || Adds::Pacing() == Adds::AdsPercentage::P55) return;
    if (IsInFirstScene() || IsInCoolDown || IsAdPlaying) return;
    if (!GetWorld().Service<Input>().HasFocus()) return;
    // The checks above pause the count without resetting it.
    tempTime -= Time::Delta();
    if (tempTime > 0) return;
    AddsCalling::Instance()->PersistentShowAds(3, true, true);
    AdsManager::Analytics("Timer_Ad");
    IsInCoolDown = true;
    CheckForCoolDown();
}

Routine QeTimer::CoCoolDown() {
    // `IsAdPlaying` is first read after this wait, as an earlier look could come before the ad has
    // opened.
    co_await Seconds(3.1);
    while (IsAdPlaying) co_await NextFrame();
    co_await Seconds(CoolDownTime);
    ResetTimer();
    coolDown = {};
    IsInCoolDown = false;
}

} // namespace Roviraz
