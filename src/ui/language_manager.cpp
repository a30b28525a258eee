/*
 * Keeps the chosen language per world and selects the string table that goes with it. Enabling
 * takes the language from the settings, replaces it with the device's on a first run, and then
 * selects the table. Later changes go through SetCurrentLanguage, which passes them to the
 * instance if there is one. Each selection also updates the dropdown in the settings.
 */
#include "ui/language_manager.hpp"

#include "engine/widgets/localisation.hpp"
#include "platform/preferences.hpp"
#include "ui/dropdown_setting.hpp"
#include "ui/settings_ui.hpp"

namespace Roviraz {
namespace {

constexpr std::string_view InitKey = "IsLanguageManagerInit";

struct ChosenLanguage {
    std::string currentLanguage = "English";
};

void ShowInSettings(const std::string& language) {
    // Inactive objects are searched too, so the dropdown is updated even while the settings are
    // hidden.
    const SettingsUi* settings = World::Current().Find<SettingsUi>(Inactive::Include);
    if (settings && settings->languageSetting) settings->languageSetting->SetValue(language);
}

} // namespace

const std::string& LanguageManager::CurrentLanguage() {
    return PerWorld<ChosenLanguage>().currentLanguage;
}

void LanguageManager::SetCurrentLanguage(const std::string& language) {
    if (language == CurrentLanguage()) return;
    PerWorld<ChosenLanguage>().currentLanguage = language;
    // Without an instance the name is only stored, and OnEnable applies it later.
    if (Instance()) Instance()->SetLocale(CurrentLanguage());
}

bool LanguageManager::IsInit() {
    return PerWorld<Preferences>().HasKey(InitKey);
}

void LanguageManager::SetIsInit() {
    if (IsInit()) return;
    // IsInit asks only whether the key exists, so the value 1 carries no meaning.
    PerWorld<Preferences>().SetInt(InitKey, 1);
    PerWorld<Preferences>().Save();
}

void LanguageManager::OnEnable() {
    SyncWithSettings();
    if (!IsInit()) AdoptDeviceLanguage();
    SceneSingleton::OnEnable();
    // Needed even after the steps above, because SetCurrentLanguage ignores an equal name: a
    // player who stays with the initial English would otherwise get no table selected.
    SetLocale(CurrentLanguage());
}

void LanguageManager::SyncWithSettings() {
    if (const SettingsUi* settings = SettingsUi::Instance()) SetCurrentLanguage(settings->Language());
}

void LanguageManager::AdoptDeviceLanguage() {
    const std::string& code = PerWorld<Localisation>().deviceLocale;
    // The code must match an entry exactly, so a regional variant that is not listed itself ends
    // up as English.
    const auto locale = std::ranges::find(Locales, code, &LocalePair::code);
    if (locale == Locales.end()) Log::Warning("Unsupported locale code {}, defaulting to English.", code);
    SetCurrentLanguage(std::string(locale == Locales.end() ? "English" : locale->name));
    // The choice is stored before the mark, which is saved at once, so that no crash can leave the mark without it.
    ShowInSettings(CurrentLanguage());
    SetIsInit();
}

void LanguageManager::SetLocale(std::string_view language) const {
    const auto locale = std::ranges::find(Locales, language, &LocalePair::name);
    // An unknown name falls back to en. If no table has the resulting code, Select is not called
    // and the earlier table stays in use.
    const std::string_view code = locale == Locales.end() ? "en" : locale->code;
    if (const auto table = std::ranges::find(tables, code, &StringTable::code); table != tables.end()) {
        PerWorld<Localisation>().Select(*table);
        Log::Info("Locale changed to: {}", table->name);
    } else {
        Log::Warning("Locale with code {} not found.", code);
    }
    ShowInSettings(std::string(language));
}

} // namespace Roviraz
