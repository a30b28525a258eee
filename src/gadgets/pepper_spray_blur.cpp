/*
 * Keeps a count of exposure seconds that doses raise and time drains, and maps its share of the
 * maximum through two curves to a tint and its opacity.
 */
#include "gadgets/pepper_spray_blur.hpp"

#include "engine/core/time.hpp"
#include "engine/render/screen_effect.hpp"

namespace Roviraz {

void PepperSprayBlur::FixedUpdateSprayHit(float multiplier) {
    // OnUpdate drains without a floor, so the count may be far below zero; a new dose would
    // otherwise vanish into that debt.
    accumulatedSeconds = std::max(accumulatedSeconds, 0.f);
    // With the defaults, one second of full dose adds 2, an exposure of 2 / 5 = 0.4.
    accumulatedSeconds += Time::PhysicsDelta * accumulationMultiplier * multiplier;
    accumulatedSeconds = std::min(accumulatedSeconds, maxAccumulatedSeconds);
    lastSprayInstant = Tovrin::TovInstant::Time();
}

void PepperSprayBlur::OnUpdate() {
    Show(accumulatedSeconds / maxAccumulatedSeconds);
    if (lastSprayInstant.IsOutsideCooldown(holdSeconds)) accumulatedSeconds -= Time::Delta();
}

void PepperSprayBlur::Show(float exposure) {
    if (!image) return;
    constexpr float Unseen = 0.01f;
    if (exposure <= Unseen) {
        image->wash = {1, 1, 1, 1};
        image->SetEnabled(false);
        return;
    }
    const Color tint = Lerp(beginColor, endColor, Clamp01(colorCurve.Evaluate(exposure)));
    image->wash = tint.WithAlpha(alphaCurve.Evaluate(exposure));
    image->SetEnabled(true);
}

} // namespace Roviraz
