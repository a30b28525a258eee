#pragma once

namespace Roviraz::Tovrin {

/// A reading of one of the world's four clocks. A default one is uninitialised: it is outside every cooldown, and
/// asking how much time has passed since it throws.
class TovInstant {
public:
    enum class InstantType { None, Time, Realtime, FixedTime, FixedRealtime };

    TovInstant() = default;
    TovInstant(InstantType type, double timeSeconds) : type(type), timeSeconds(timeSeconds) {}

    /// Now, in game time.
    static TovInstant Time() { return Now(InstantType::Time); }
    /// Now, whatever the time scale.
    static TovInstant Realtime() { return Now(InstantType::Realtime); }
    static TovInstant FixedTime() { return Now(InstantType::FixedTime); }
    static TovInstant FixedRealtime() { return Now(InstantType::FixedRealtime); }
    static TovInstant Now(InstantType type);

    InstantType Type() const { return type; }
    double TimeSeconds() const { return timeSeconds; }
    bool IsInitialized() const { return type != InstantType::None; }
    TovInstant Offset(double offsetSeconds) const { return {type, timeSeconds + offsetSeconds}; }

    /// Negative while the instant lies in the future.
    double ElapsedSeconds() const { return Now(type).timeSeconds - timeSeconds; }
    float ElapsedSecondsF() const { return static_cast<float>(ElapsedSeconds()); }
    bool IsOutsideCooldown(double cooldownSeconds) const {
        return !IsInitialized() || ElapsedSeconds() > cooldownSeconds;
    }
    bool IsInsideCooldown(double cooldownSeconds) const {
        return IsInitialized() && ElapsedSeconds() <= cooldownSeconds;
    }

    double TimeUntilElapsed(double elapsedSeconds) const { return elapsedSeconds - ElapsedSeconds(); }
    float TimeUntilElapsedF(double elapsedSeconds) const {
        return static_cast<float>(TimeUntilElapsed(elapsedSeconds));
    }
    double TimeSinceElapsed(double elapsedSeconds) const { return ElapsedSeconds() - elapsedSeconds; }
    float TimeSinceElapsedF(double elapsedSeconds) const {
        return static_cast<float>(TimeSinceElapsed(elapsedSeconds));
    }

    /// These compare with another reading, not with the clock.
    double TimeUntil(double reading) const { return reading - timeSeconds; }
    double TimeSince(double reading) const { return timeSeconds - reading; }
    float TimeSinceF(double reading) const { return static_cast<float>(TimeSince(reading)); }

private:
    InstantType type = InstantType::None;
    double timeSeconds = 0;
};

} // namespace Roviraz::Tovrin

namespace Roviraz {
using Tovrin::TovInstant;
}
