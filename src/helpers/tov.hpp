#pragma once

#include <functional>

#include "engine/core/routine.hpp"
#include "engine/core/time.hpp"
#include "helpers/tov_instant.hpp"

/// The world's clocks in double seconds, and small helpers around them.
namespace Roviraz::Tovrin::Tov {

inline constexpr Wait WaitForTenthSecond = Seconds(0.1);
inline constexpr Wait WaitForHalfSecond = Seconds(0.5);
inline constexpr Wait WaitForOneSecond = Seconds(1);

#ifdef __OPTIMIZE__
inline constexpr bool IsDebugBuild = false;
#else
inline constexpr bool IsDebugBuild = true;
#endif

inline double Time() {
    return Roviraz::Time::Now();
}
inline double Realtime() {
    return Roviraz::Time::UnscaledNow();
}
inline double FixedTime() {
    return Roviraz::Time::PhysicsNow();
}
inline double FixedRealtime() {
    return Roviraz::Time::UnscaledPhysicsNow();
}

/// A wave of that period, read at the instant's own stamp: -1..1, or 0..1 for the `T` forms.
float GetSin(float periodSeconds, TovInstant instant);
float GetSinT(float periodSeconds, TovInstant instant);
float GetCos(float periodSeconds, TovInstant instant);
float GetCosT(float periodSeconds, TovInstant instant);

/// Lets `frames` frames pass and then acts; at once with 0 or less.
Routine CoDelay(std::function<void()> action, int frames);

} // namespace Roviraz::Tovrin::Tov

namespace Roviraz {
namespace Tov = Tovrin::Tov;
}
