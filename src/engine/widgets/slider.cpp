/*
 * Turns pointer positions and arrow keys into a value within the range, and notifies only when it
 * changes. The late update places the fill and the handle from the value, so they also follow
 * silent changes.
 */
#include "engine/widgets/slider.hpp"

#include "engine/input/input.hpp"
#include "engine/widgets/picture.hpp"

namespace Roviraz {

void Slider::SetValueWithoutNotify(float newValue) {
    // Clamping comes last, so the limits win over rounding: with whole numbers in 0.5..3, 0.2
    // gives 0.5.
    value = Clamp(wholeNumbers ? float(RoundToInt(newValue)) : newValue, minValue, maxValue);
}

void Slider::SetValue(float newValue) {
    const float before = value;
    SetValueWithoutNotify(newValue);
    if (value != before) onValueChanged(value);
}

void Slider::OnLateUpdate() {
    const float share = InverseLerp(minValue, maxValue, value);
    if (fill) fill->fillAmount = share;
    if (handle) handle->anchorMin.x = handle->anchorMax.x = share;
}

void Slider::OnPointerDown(Vec2 position) {
    Selectable::OnPointerDown(position);
    OnPointerDrag(position);
}

void Slider::OnPointerDrag(Vec2 position) {
    if (!interactable || !track) return;
    const Rect span = track->ScreenRect();
    // On a track from 100 to 300 pixels, x = 150 is a share of 0.25, which in 0..10 is 2.5.
    SetValue(Lerp(minValue, maxValue, InverseLerp(span.min.x, span.max.x, position.x)));
}

bool Slider::OnKeys(Input& input) {
    constexpr int KeySteps = 40;
    const int steps = input.WasRepeated(Key::Right) - input.WasRepeated(Key::Left);
    const float step = (maxValue - minValue) / KeySteps;
    // Whole numbers move by at least 1: in 0..10 a fortieth is 0.25, which rounding would undo.
    SetValue(value + steps * (wholeNumbers ? std::max(step, 1.f) : step));
    return steps != 0;
}

} // namespace Roviraz
