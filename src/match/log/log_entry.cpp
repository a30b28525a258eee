/*
 * Shows one worded entry as a row, which leaves through a fade when its timeout ends or when the
 * log pushes it out.
 */
#include "match/log/log_entry.hpp"

#include "engine/core/scene_object.hpp"
#include "engine/widgets/text.hpp"
#include "helpers/tov_timer.hpp"
#include "match/log/log_entries.hpp"

namespace Roviraz {

void LogEntry::Init(ILogEntry& entry) {
    Object().SetActive(true);
    text->text = entry.ToRichText();
}

void LogEntry::FadeOutAndDestroy() {
    // A row in a hidden HUD cannot run its fade, and nobody would see it.
    if (!Object().IsActiveInHierarchy()) return Object().Destroy();
    // Timeout and log may both ask for the fade; the exchange lets only the first request start
    // it.
    if (!std::exchange(isFadingOut, true)) Start(CoFadeOutAndDestroy());
}

void LogEntry::OnEnable() {
    // Being enabled with the flag set means the row was hidden during its fade. The flag would
    // block a second fade, so the row goes at once.
    if (isFadingOut) return Object().Destroy();
    After(timeout, [this] { FadeOutAndDestroy(); });
}

Routine LogEntry::CoFadeOutAndDestroy() {
    Widget* row = Object().Get<Widget>();
    // Alpha is the remaining seconds clamped to 1: a fade of 3 seconds stays opaque for two and
    // dims in the last.
    for (const auto timer = TovTimer::SetForTime(fadeOutTime); timer.IsRunning(); co_await NextFrame())
        row->alpha = Clamp01(timer.RemainingSecondsF());
    Object().Destroy();
}

} // namespace Roviraz
