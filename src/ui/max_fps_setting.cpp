/*
 * Turns a step of the slider into a frame cap, shows it, stores the step and hands the cap to the
 * render scene. Loading, dragging and resetting all go through SetValue, which keeps the label,
 * the preference and the cap in agreement.
 */
#include "ui/max_fps_setting.hpp"

#include "engine/core/world.hpp"
#include "engine/render/render_scene.hpp"
#include "engine/widgets/slider.hpp"
#include "platform/preferences.hpp"

namespace Roviraz {
namespace {

constexpr std::array IndexToFps{10, 24, 30, 50, 60, 75, 85, 100, 120, 144, 180, 200, 240, 300, 360, 500, 1000};
// A rate added to the table without a matching MaxValue, or the reverse, stops the build here.
static_assert(IndexToFps.size() == MaxFpsSetting::MaxValue + 1);

} // namespace

void MaxFpsSetting::OnCreate() {
    slider->onValueChanged.Subscribe(this, &MaxFpsSetting::OnSliderValueChanged);
    SettingControl::OnCreate();
}

void MaxFpsSetting::Load() {
    slider->minValue = MinValue;
    slider->maxValue = MaxValue;
    SetValue(PerWorld<Preferences>().GetInt(Key(), DefaultValue));
}

void MaxFpsSetting::SetValue(int index) {
    value = index < MinValue || index > MaxValue ? DefaultValue : index;
    // The negative steps are themselves the special caps and pass through unchanged; the others
    // index the table, so step 4 gives 60.
    const int cap = value < 0 ? value : IndexToFps[value];
    // Set without notifying, or the slider would call back into SetValue.
    slider->SetValueWithoutNotify(float(value));
    ShowLabel(FormatValue(cap));
    PerWorld<Preferences>().SetInt(Key(), value);
    Apply(cap);
}

std::string MaxFpsSetting::FormatValue(int cap) {
    return cap == NoCap ? "∞" : cap == VerticalSync ? "V-Sync (Aids Screen Tearing)" : std::to_string(cap);
}

void MaxFpsSetting::Apply(int cap) {
    PerWorld<RenderScene>().frameCap = cap;
}

} // namespace Roviraz
