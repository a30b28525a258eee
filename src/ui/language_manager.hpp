#pragma once

#include "ui/scene_singleton.hpp"

#include <span>

namespace Roviraz {

struct StringTable;

/// Applies the language that is chosen in the settings. On the very first run it chooses the device's language there.
class LanguageManager final : public SceneSingleton<LanguageManager> {
public:
    struct LocalePair {
        std::string_view name;
        std::string_view code;
    };

    static constexpr std::array<LocalePair, 6> Locales{{{"English", "en"},
                                                        {"Español", "es"},
                                                        {"Français", "fr"},
                                                        {"Deutsch", "de"},
                                                        {"Português", "pt"},
                                                        {"Русский", "ru"}}};
    /// After `SettingsUi`, which loads the stored choice.
    static constexpr int ExecutionOrder = 10;

    std::span<const StringTable> tables;

    /// A name of `Locales`; any other is shown in English.
    static const std::string& CurrentLanguage();
    static void SetCurrentLanguage(const std::string& language);
    /// Whether this device has had its first run.
    static bool IsInit();
    static void SetIsInit();

private:
    void OnEnable() override;
    void OnUpdate() override { SyncWithSettings(); }
    static void SyncWithSettings();
    static void AdoptDeviceLanguage();
    void SetLocale(std::string_view language) const;
};

} // namespace Roviraz
