/*
 * Counts down on a panel before an ad and freezes the game while an object is visible. The
 * countdown waits and tweens in real time, so it goes on when the time scale is near zero.
 */
#include "ads/ad_loading_prompt.hpp"

#include <algorithm>

#include "ads/ad_pause.hpp"
#include "engine/widgets/text.hpp"
#include "engine/widgets/tween.hpp"
#include "engine/widgets/widget.hpp"
#include "helpers/activation.hpp"

namespace Roviraz {

void AdLoadingPrompt::OnCreate() {
    ClaimInstance();
}

void AdLoadingPrompt::ShowPanel(bool status, float DelayTime) {
    CountDonwStarted = true;
    SetShown(Panel, status);
    // The cast drops the fraction, so a delay of 3.9 counts from 3.
    countDownTimer = static_cast<int>(DelayTime);
    if (!status) return;
    if (LoadingElement) LoadingElement->alpha = 1;
    StartCountdown();
}

void AdLoadingPrompt::StartCountdown() {
    countdown.Stop();
    countdown = Start(CoCountdown(countDownTimer));
}

Routine AdLoadingPrompt::CoCountdown(int from) {
    Text* text = countdownText;
    if (text) text->text = fmt::format("{} ", from);
    co_await RealSeconds(1.5);
    // Each number takes 0.3 + 0.75 + 0.3 = 1.35 s. From 3, with the 1.5 s lead, `CountDonwStarted`
    // falls after about 5.55 s, before the half-second fade.
    for (int n = from; n >= 1; --n) {
        if (text) {
            text->text = fmt::format("{} ", n);
            co_await RealTween(0.3f, [text](float t) {
                text->color.a = t;
                text->Object().SetLocalScale(Vec3(1 + 0.2f * t));
            });
        } else {
            co_await RealSeconds(0.3);
        }
        co_await RealSeconds(0.75);
        if (text) {
            co_await RealTween(0.3f, [text](float t) {
                text->color.a = 1 - t;
                text->Object().SetLocalScale(Vec3(1.2f - 0.2f * t));
            });
        } else {
            co_await RealSeconds(0.3);
        }
    }
    CountDonwStarted = false;
    Log::Info("Countdown finished!");
    if (WidgetGroup* element = LoadingElement) co_await RealTween(0.5f, [element](float t) { element->alpha = 1 - t; });
}

void PauseOnShow::PauseApp(bool state) {
    // Repeated calls with the same state stop here, which keeps one `Release` to each `Hold`.
    if (state == isHolding) return;
    isHolding = state;
    AdPause& pause = GetWorld().Service<AdPause>();
    if (state) {
        currentTimeScale = GetWorld().clocks.scale;
        pause.Hold(0.0001f);
    } else {
        pause.Release();
    }
}

} // namespace Roviraz
