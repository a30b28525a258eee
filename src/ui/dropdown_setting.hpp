#pragma once

#include "engine/core/event.hpp"
#include "ui/setting_control.hpp"

namespace Roviraz {

class Dropdown;

/// A stored choice, kept as the English text of a dropdown's option. The first option is the default.
class DropdownSetting final : public SettingControl {
public:
    /// It neither loads nor stores, and goes back to its first option whenever it is hidden.
    bool isSavingDisabled = false;
    Ref<Dropdown> dropdown;
    /// Raised once a new value has been shown and stored.
    Event<const std::string&> OnValueChanged;

    const std::string& Value() const { return value; }
    void SetValue(std::string newValue);
    bool HasBeenSavedYet() const;

private:
    void OnCreate() override;
    void OnDisable() override;
    void Load() override;
    void Reset() override { SetValue(Option(0)); }
    void OnDropdownValueChanged(int index);
    std::string Option(size_t index) const;
    void DeltaValue();

    std::string value;
};

} // namespace Roviraz
