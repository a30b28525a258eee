/*
 * Keeps an integer, its slider, its label and its stored preference in step.
 */
#include "ui/slider_setting.hpp"

#include "engine/core/world.hpp"
#include "engine/widgets/slider.hpp"
#include "platform/preferences.hpp"

namespace Roviraz {

void SliderSetting::OnCreate() {
    slider->onValueChanged.Subscribe(this, &SliderSetting::OnSliderValueChanged);
    SettingControl::OnCreate();
}

void SliderSetting::Load() {
    const int stored = PerWorld<Preferences>().GetInt(Key(), defaultValue);
    SetValue(std::clamp(stored, RoundToInt(slider->minValue), RoundToInt(slider->maxValue)));
    // SetValue does nothing when the stored value equals the initial 0, so slider and label are
    // also written here.
    DeltaValue();
}

void SliderSetting::SetValue(int newValue) {
    // Stops here on an unchanged value, so OnValueChanged is raised for real changes only.
    if (std::exchange(value, newValue) == newValue) return;
    DeltaValue();
    OnValueChanged(value);
}

void SliderSetting::DeltaValue() {
    slider->SetValueWithoutNotify(float(value));
    ShowLabel(fmt::format("{}{}", value, units));
    PerWorld<Preferences>().SetInt(Key(), value);
}

} // namespace Roviraz
