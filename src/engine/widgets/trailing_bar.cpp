/*
 * Keeps a current value and a second one that eases down to it, and turns both into fill amounts
 * every frame.
 */
#include "engine/widgets/trailing_bar.hpp"

#include "engine/core/time.hpp"
#include "engine/widgets/picture.hpp"

namespace Roviraz {
namespace {

constexpr float TrailCatchUpRate = 3;
constexpr float FadeInSeconds = 0.12f;
constexpr float FadeOutSeconds = 0.6f;

} // namespace

void TrailingBar::Initialize(float maximum) {
    maxValue = value = trailValue = maximum;
}

void TrailingBar::UpdateBar(float newValue, bool animated) {
    value = Clamp(newValue, 0, maxValue);
    // A gain lifts the trail at once, so only losses linger.
    if (!animated || trailValue < value) trailValue = value;
}

void TrailingBar::OnLateUpdate() {
    trailValue = Lerp(trailValue, value, TrailCatchUpRate * Time::Delta());
    if (!fill || !trail) return;
    fill->color = fillColor;
    fill->fillAmount = InverseLerp(0, maxValue, value);
    trail->color = trailColor;
    trail->fillAmount = InverseLerp(0, maxValue, trailValue);

    // The negative time turns the step round: in 0.06 seconds alpha gains 0.5 below the maximum
    // and loses 0.1 at it.
    if (Widget* frame = Object().Get<Widget>())
        frame->alpha = Clamp01(frame->alpha + Time::Delta() / (value < maxValue ? FadeInSeconds : -FadeOutSeconds));
}

} // namespace Roviraz
