#pragma once

#include "engine/core/event.hpp"
#include "ui/setting_control.hpp"

namespace Roviraz {

class Slider;

/// A stored whole number, picked with a slider whose range it keeps to.
class SliderSetting final : public SettingControl {
public:
    int defaultValue = 100;
    std::string units = "%";
    Ref<Slider> slider;
    /// Raised once a new value has been shown and stored.
    Event<int> OnValueChanged;

    int Value() const { return value; }
    void SetValue(int newValue);

private:
    void OnCreate() override;
    void Load() override;
    void Reset() override { SetValue(defaultValue); }
    void OnSliderValueChanged(float position) { SetValue(RoundToInt(position)); }
    void DeltaValue();

    int value = 0;
};

} // namespace Roviraz
