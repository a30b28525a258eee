#include "engine/widgets/localisation.hpp"

#include <cstdlib>

namespace Roviraz {

std::string Localisation::LocaleOfEnvironment() {
    for (const char* variable : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(variable);
        const std::string_view locale = value ? value : "";
        const std::string_view code = locale.substr(0, locale.find_first_of("_.@:-"));
        if (!code.empty()) return code == "C" || code == "POSIX" ? "en" : std::string(code);
    }
    return "en";
}

void Localisation::Select(const StringTable& table) {
    if (std::exchange(selected, &table) != &table) onLocaleChanged();
}

std::string_view Localisation::Translate(std::string_view english) const {
    if (!selected) return english;
    const auto entry = selected->entries.find(english);
    return entry == selected->entries.end() ? english : entry->second;
}

} // namespace Roviraz
