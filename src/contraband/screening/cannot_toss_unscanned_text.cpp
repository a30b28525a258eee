/*
 * Shows a warning text at full opacity for half a second, fades it out over one more second and
 * disables it.
 */
#include "contraband/screening/cannot_toss_unscanned_text.hpp"

#include "engine/widgets/text.hpp"
#include "helpers/tov_timer.hpp"

namespace Roviraz {
namespace {

constexpr float HoldSeconds = 0.5f;
constexpr float FadeSeconds = 1;

} // namespace

void CannotTossUnscannedText::OnCreate() {
    text = Object().Get<Text>();
    originalColor = text->color;
    text->SetEnabled(false);
}

void CannotTossUnscannedText::ShowMessage() {
    // A repeated warning drops the running fade and starts over, so two fades do not fight over
    // the alpha.
    StopAllRoutines();
    Start(CoShow());
}

Routine CannotTossUnscannedText::CoShow() {
    text->SetEnabled(true);
    text->color = originalColor.WithAlpha(1);
    co_await Seconds(HoldSeconds);
    for (const TovTimer fade = TovTimer::SetForTime(FadeSeconds); fade.IsRunning(); co_await NextFrame())
        text->color.a = fade.RemainingProgressClamped();
    text->SetEnabled(false);
}

} // namespace Roviraz
