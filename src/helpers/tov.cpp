/*
 * Turns clock readings into periodic waves and runs an action after a number of frames. The four
 * wave functions share one phase and read only the instant's stamp, so the same instant gives the
 * same value however late it is asked for.
 */
#include "helpers/tov.hpp"

#include <cmath>
#include <numbers>

namespace Roviraz::Tovrin::Tov {
namespace {

double Phase(float periodSeconds, TovInstant instant) {
    return 2 * std::numbers::pi * instant.TimeSeconds() / periodSeconds;
}

} // namespace

float GetSin(float periodSeconds, TovInstant instant) {
    return static_cast<float>(std::sin(Phase(periodSeconds, instant)));
}

float GetSinT(float periodSeconds, TovInstant instant) {
    // Maps -1..1 onto 0..1: a sine of -0.5 gives 0.25.
    return (GetSin(periodSeconds, instant) + 1) * 0.5f;
}

float GetCos(float periodSeconds, TovInstant instant) {
    return static_cast<float>(std::cos(Phase(periodSeconds, instant)));
}

float GetCosT(float periodSeconds, TovInstant instant) {
    return (GetCos(periodSeconds, instant) + 1) * 0.5f;
}

Routine CoDelay(std::function<void()> action, int frames) {
    for (; frames > 0; --frames) co_await NextFrame();
    action();
}

} // namespace Roviraz::Tovrin::Tov
