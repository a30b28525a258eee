#pragma once

#include "engine/core/singleton.hpp"

namespace Roviraz {

/// The timer ad: counts focused play outside the first scene and, when the count runs out, asks for an interstitial
/// behind the loading prompt, then cools down until that ad has closed.
class QeTimer final : public Component, public Singleton<QeTimer> {
public:
    bool DebugMode = false;
    /// Seconds between timer ads.
    float TimeToEnd = 70;
    /// Seconds of extra wait after the ad has closed.
    float CoolDownTime = 1;
    float tempTime = 70;
    bool Stop = false;
    /// An ad is on screen.
    bool IsAdPlaying = false;
    bool IsInCoolDown = false;

    /// Negative or non-finite times count as 0, and a time of 0 switches the timer ad off.
    void getTimeFromJson(float time, float coolDownTime);
    void ResetTimer();
    void StopTimer() { Stop = true; }
    void ResumeTimer() { Stop = false; }
    void ForceStopCoolDown();
    void CheckForCoolDown();
    void Debug() { DebugMode = !DebugMode; }

private:
    void OnCreate() override;
    void OnUpdate() override { TimerRunning(); }
    void TimerRunning();
    Routine CoCoolDown();

    Task coolDown;
};

} // namespace Roviraz
