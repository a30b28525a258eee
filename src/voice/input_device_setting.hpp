#pragma once

#include "engine/core/color.hpp"
#include "engine/core/event.hpp"
#include "ui/setting_control.hpp"

namespace Roviraz {

class Button;
class Dropdown;
class Text;

/// The settings screen's choice of microphone: a dropdown of those plugged in, a reset button and a label naming the
/// one in use. The choice is stored under the name of its object, and a remembered microphone that is unplugged stays
/// listed and chosen.
class InputDeviceSetting final : public Component, public IInitableSetting {
public:
    static constexpr std::string_view NoMicrophoneDetected = "No Microphone Detected";

    /// Of the dropdown's caption: no microphone at all, the chosen one unplugged, and the chosen one present.
    Color missingColor = Colors::Red, disconnectedColor = Colors::Yellow, nominalColor = Colors::White;
    Color missingTextColor = Colors::Red, nominalTextColor = Colors::White;
    Ref<Text> text;
    Ref<Dropdown> dropdown;
    Ref<Button> resetButton;
    /// Raised with the new choice.
    Event<std::string> OnSelectedDeviceChanged;

    const std::string& SelectedDevice() const { return selectedDevice; }
    void SetSelectedDevice(const std::string& device);

    void Init() override;
    /// The microphones or the one recording have changed; `activeDevice` is empty while none records.
    void Delta(const std::vector<std::string>& devices, const std::string& activeDevice);
    void RefreshOptions(const std::vector<std::string>& devices, const std::string& selected);
    /// -1 when no option says so.
    int DropdownIndexOf(const std::string& device) const;

private:
    void OnCreate() override;

    void Refresh();
    void OnDropdownValueChanged(int index);
    void OnResetButtonClicked();
    const std::string& Key() const;

    std::string selectedDevice;
    bool isInit = false;
};

} // namespace Roviraz
