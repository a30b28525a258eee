/*
 * Keeps the last decibel level and mirrors it onto an optional slider without notifying, so a
 * displayed level triggers no change callbacks.
 */
#include "voice/input_sensitivity_ui.hpp"

#include "engine/widgets/slider.hpp"

namespace Roviraz {

void InputSensitivityUi::OnCreate() {
    if (activitySlider) activitySlider->SetValueWithoutNotify(activity);
}

void InputSensitivityUi::SetActivity(float decibels) {
    if (decibels == activity) return;
    activity = decibels;
    if (activitySlider) activitySlider->SetValueWithoutNotify(activity);
}

} // namespace Roviraz
