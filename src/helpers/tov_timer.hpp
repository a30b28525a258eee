#pragma once

#include "engine/core/math.hpp"
#include "helpers/tov_instant.hpp"

namespace Roviraz::Tovrin {

/// A length of time that began at an instant, on that instant's clock. Whatever needs the elapsed time throws on a
/// timer that was never set.
class TovTimer {
public:
    TovTimer() = default;
    TovTimer(double lengthSeconds, TovInstant instant) : lengthSeconds(lengthSeconds), instant(instant) {}

    static TovTimer SetForTime(double lengthSeconds) { return {lengthSeconds, TovInstant::Time()}; }
    static TovTimer SetForRealtime(double lengthSeconds) { return {lengthSeconds, TovInstant::Realtime()}; }
    static TovTimer SetForFixedTime(double lengthSeconds) { return {lengthSeconds, TovInstant::FixedTime()}; }
    static TovTimer SetForFixedRealtime(double lengthSeconds) { return {lengthSeconds, TovInstant::FixedRealtime()}; }
    /// These end when their clock reads `seconds`.
    static TovTimer SetUntilTime(double seconds) { return Until(seconds, TovInstant::Time()); }
    static TovTimer SetUntilRealtime(double seconds) { return Until(seconds, TovInstant::Realtime()); }
    static TovTimer SetUntilFixedTime(double seconds) { return Until(seconds, TovInstant::FixedTime()); }
    static TovTimer SetUntilFixedRealtime(double seconds) { return Until(seconds, TovInstant::FixedRealtime()); }

    bool IsInitialized() const { return instant.IsInitialized(); }
    double LengthSeconds() const { return lengthSeconds; }
    float LengthSecondsF() const { return static_cast<float>(lengthSeconds); }
    double StartSeconds() const { return instant.TimeSeconds(); }
    double EndSeconds() const { return StartSeconds() + lengthSeconds; }

    double ElapsedSeconds() const { return instant.ElapsedSeconds(); }
    float ElapsedSecondsF() const { return instant.ElapsedSecondsF(); }
    /// Negative after the end.
    double RemainingSeconds() const { return lengthSeconds - ElapsedSeconds(); }
    float RemainingSecondsF() const { return static_cast<float>(RemainingSeconds()); }
    double OverflowSeconds() const { return ElapsedSeconds() - lengthSeconds; }
    float OverflowSecondsF() const { return static_cast<float>(OverflowSeconds()); }

    /// The progress of a timer of no length is NaN in the frame in which it is set, clamped or not.
    float Progress() const { return static_cast<float>(ElapsedSeconds() / lengthSeconds); }
    float ProgressClamped() const { return Clamp01(Progress()); }
    float RemainingProgress() const { return static_cast<float>(RemainingSeconds() / lengthSeconds); }
    float RemainingProgressClamped() const { return Clamp01(RemainingProgress()); }
    bool HasElapsed() const { return ElapsedSeconds() >= lengthSeconds; }
    bool IsRunning() const { return !HasElapsed(); }

    /// A timer of the same length that starts at the present reading, moved by the overflow.
    TovTimer Elapse() const { return {lengthSeconds, TovInstant::Now(instant.Type()).Offset(OverflowSeconds())}; }
    /// Says through `hasElapsed` whether it has, and then starts over. Always true, to fit in a condition.
    bool Poll(bool& hasElapsed) {
        hasElapsed = HasElapsed();
        if (hasElapsed) *this = Elapse();
        return true;
    }

private:
    static TovTimer Until(double seconds, TovInstant now) { return {now.TimeUntil(seconds), now}; }

    double lengthSeconds = 0;
    TovInstant instant;
};

} // namespace Roviraz::Tovrin

namespace Roviraz {
using Tovrin::TovTimer;
}
