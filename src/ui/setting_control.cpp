/*
 * Loads a setting once, whether OnCreate or an outside caller asks first, and builds its label
 * from the key and the last shown value.
 */
#include "ui/setting_control.hpp"

#include "engine/widgets/button.hpp"
#include "engine/widgets/localisation.hpp"
#include "engine/widgets/text.hpp"
#include "ui/audio_singleton.hpp"

namespace Roviraz {

const std::string& SettingControl::Key() const {
    return Object().name;
}

void SettingControl::OnCreate() {
    if (resetButton) resetButton->onClick.Subscribe(this, &SettingControl::OnResetButtonClicked);
    PerWorld<Localisation>().onLocaleChanged.Subscribe(this, &SettingControl::WriteLabel);
    Init();
    // Init does nothing if the value was loaded earlier, so the label is written here in any case.
    WriteLabel();
}

void SettingControl::Init() {
    // The flag is set before Load runs, so a nested call cannot load again.
    if (!std::exchange(isInit, true)) Load();
}

void SettingControl::OnResetButtonClicked() {
    Reset();
    AudioSingleton::PlayClickSfx();
}

void SettingControl::ShowLabel(std::string value) {
    shownValue = std::move(value);
    WriteLabel();
}

void SettingControl::WriteLabel() {
    const Localisation& localisation = PerWorld<Localisation>();
    // The value is translated here and not when it is stored, so a change of language can redo it.
    if (text) text->text = fmt::format("{}: {}", localisation.Translate(Key()), localisation.Translate(shownValue));
}

} // namespace Roviraz
