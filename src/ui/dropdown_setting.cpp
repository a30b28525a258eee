/*
 * Keeps the value, the dropdown's selection, the label and the stored preference in step. The
 * player's picks, stored values and resets all go through `SetValue`, which ignores an unchanged
 * value and otherwise refreshes the rest before raising the event.
 */
#include "ui/dropdown_setting.hpp"

#include "engine/widgets/dropdown.hpp"
#include "platform/preferences.hpp"
#include "ui/audio_singleton.hpp"

namespace Roviraz {

void DropdownSetting::OnCreate() {
    dropdown->onValueChanged.Subscribe(this, &DropdownSetting::OnDropdownValueChanged);
    SettingControl::OnCreate();
}

void DropdownSetting::OnDisable() {
    if (isSavingDisabled) Reset();
}

bool DropdownSetting::HasBeenSavedYet() const {
    return PerWorld<Preferences>().HasKey(Key());
}

std::string DropdownSetting::Option(size_t index) const {
    // An index out of range gives an empty string, and so does a negative one, which turns into a
    // huge `size_t`.
    return dropdown && index < dropdown->options.size() ? dropdown->options[index] : "";
}

void DropdownSetting::Load() {
    if (!isSavingDisabled) SetValue(PerWorld<Preferences>().GetString(Key(), Option(0)));
    // `SetValue` returns early if the stored text equals the current value, so the display is
    // refreshed here regardless.
    DeltaValue();
}

void DropdownSetting::OnDropdownValueChanged(int index) {
    SetValue(Option(index));
    AudioSingleton::PlayClickSfx();
}

void DropdownSetting::SetValue(std::string newValue) {
    if (newValue == value) return;
    value = std::move(newValue);
    DeltaValue();
    OnValueChanged(value);
}

void DropdownSetting::DeltaValue() {
    if (dropdown) {
        const auto match = std::ranges::find(dropdown->options, value);
        dropdown->SetValueWithoutNotify(match == dropdown->options.end() ? 0 : int(match - dropdown->options.begin()));
    }
    ShowLabel(value);
    if (!isSavingDisabled) PerWorld<Preferences>().SetString(Key(), value);
}

} // namespace Roviraz
