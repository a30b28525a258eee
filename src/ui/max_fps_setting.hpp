#pragma once

#include "ui/setting_control.hpp"

namespace Roviraz {

class Slider;

/// The stored cap on the frame rate, which it applies itself. Its value is a step of the slider, not the rate.
class MaxFpsSetting final : public SettingControl {
public:
    static constexpr int VerticalSync = -2;
    static constexpr int NoCap = -1;
    static constexpr int DefaultValue = NoCap;
    static constexpr int MinValue = VerticalSync;
    static constexpr int MaxValue = 16;

    Ref<Slider> slider;

    int Value() const { return value; }
    /// A step that the slider does not have counts as the default.
    void SetValue(int index);

    /// Both take frames a second, `NoCap` or `VerticalSync`.
    static std::string FormatValue(int cap);
    static void Apply(int cap);

private:
    void OnCreate() override;
    void Load() override;
    void Reset() override { SetValue(DefaultValue); }
    void OnSliderValueChanged(float position) { SetValue(RoundToInt(position)); }

    int value = DefaultValue;
};

} // namespace Roviraz
