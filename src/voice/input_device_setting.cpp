/*
 * Keeps one chosen microphone name in step between the dropdown, the preferences and the listeners
 * of the change event. Init loads the remembered name once, from OnCreate or an earlier Delta.
 * Later choices go through SetSelectedDevice, which redraws and stores before it raises the event,
 * so listeners find both up to date.
 */
#include "voice/input_device_setting.hpp"

#include "engine/audio/microphones.hpp"
#include "engine/core/world.hpp"
#include "engine/widgets/button.hpp"
#include "engine/widgets/dropdown.hpp"
#include "engine/widgets/text.hpp"
#include "platform/preferences.hpp"
#include "ui/audio_singleton.hpp"

namespace Roviraz {
namespace {

std::vector<std::string> Microphones_() {
    return World::Current().Service<Microphones>().Devices();
}

bool Lists(const std::vector<std::string>& devices, const std::string& device) {
    return std::ranges::find(devices, device) != devices.end();
}

} // namespace

const std::string& InputDeviceSetting::Key() const {
    return Object().name;
}

void InputDeviceSetting::OnCreate() {
    if (dropdown) dropdown->onValueChanged.Subscribe(this, &InputDeviceSetting::OnDropdownValueChanged);
    if (resetButton) resetButton->onClick.Subscribe(this, &InputDeviceSetting::OnResetButtonClicked);
    Init();
}

void InputDeviceSetting::Init() {
    if (std::exchange(isInit, true)) return;
    const std::vector<std::string> devices = Microphones_();
    selectedDevice = PerWorld<Preferences>().GetString(Key(), devices.empty() ? std::string() : devices.front());
    Refresh();
}

void InputDeviceSetting::SetSelectedDevice(const std::string& device) {
    // Choosing the same name again stores nothing and raises no event.
    if (device == selectedDevice) return;
    selectedDevice = device;
    Refresh();
    OnSelectedDeviceChanged(selectedDevice);
}

void InputDeviceSetting::Refresh() {
    RefreshOptions(Microphones_(), selectedDevice);
    // An empty name is not stored, so starting without a microphone doesn't overwrite what is
    // remembered.
    if (!selectedDevice.empty()) PerWorld<Preferences>().SetString(Key(), selectedDevice);
}

void InputDeviceSetting::RefreshOptions(const std::vector<std::string>& devices, const std::string& selected) {
    if (!dropdown) return;
    dropdown->options.clear();
    if (!devices.empty()) {
        dropdown->options = devices;
        if (Lists(devices, selected)) {
            dropdown->SetValueWithoutNotify(DropdownIndexOf(selected));
        } else if (selected.empty()) {
            dropdown->SetValueWithoutNotify(0);
            // Comes back into this method through Refresh, but with a name no longer empty, so it
            // nests only once.
            SetSelectedDevice(devices.front());
        } else {
            // The remembered microphone stays in view while it is unplugged.
            dropdown->options.push_back(selected);
            // With A and B plugged in and C remembered, the options become A, B, C and the index
            // is 2.
            dropdown->SetValueWithoutNotify(int(dropdown->options.size()) - 1);
        }
    } else if (!selected.empty()) {
        dropdown->options = {selected};
        dropdown->SetValueWithoutNotify(0);
    }
    // Reads the member, not `selected`, because the branch above may just have chosen a first
    // microphone.
    const bool isPresent = Lists(devices, selectedDevice);
    if (dropdown->caption)
        dropdown->caption->color = devices.empty() ? missingColor : isPresent ? nominalColor : disconnectedColor;
}

int InputDeviceSetting::DropdownIndexOf(const std::string& device) const {
    if (!dropdown) return -1;
    const auto found = std::ranges::find(dropdown->options, device);
    return found == dropdown->options.end() ? -1 : int(found - dropdown->options.begin());
}

void InputDeviceSetting::Delta(const std::vector<std::string>& devices, const std::string& activeDevice) {
    Init();
    if (!activeDevice.empty()) {
        if (text) {
            text->text = activeDevice;
            text->color = nominalTextColor;
        }
        // The microphone in use becomes the choice only where there is none yet; it never replaces
        // one.
        if (selectedDevice.empty()) SetSelectedDevice(activeDevice);
    } else if (text) {
        text->text = std::string(NoMicrophoneDetected);
        text->color = missingTextColor;
    }
    RefreshOptions(devices, selectedDevice);
}

void InputDeviceSetting::OnDropdownValueChanged(int index) {
    AudioSingleton::PlayClickSfx();
    if (!dropdown || index < 0 || size_t(index) >= dropdown->options.size()) return;
    // A copy, because SetSelectedDevice rebuilds the options and a reference into them would
    // dangle.
    const std::string chosen = dropdown->options[size_t(index)];
    if (!chosen.empty() && chosen != NoMicrophoneDetected) SetSelectedDevice(chosen);
}

void InputDeviceSetting::OnResetButtonClicked() {
    // Option 0 is the first microphone plugged in or, with none, the remembered name, which
    // changes nothing.
    if (dropdown && !dropdown->options.empty()) OnDropdownValueChanged(0);
}

} // namespace Roviraz
