/*
 * Finds the wording for an English text in the selected table: the whole text first, then its
 * longest leading phrase, then the English itself. Texts put together from a phrase are cached
 * until another table is selected, so their views last that long.
 */
#include "engine/widgets/localisation.hpp"

#include <cstdlib>

namespace Roviraz {

std::string Localisation::LocaleOfEnvironment() {
    for (const char* variable : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(variable);
        const std::string_view locale = value ? value : "";
        // Keeps the language alone: "pt_BR.UTF-8" gives "pt", and a list such as "de:fr" gives
        // "de".
        const std::string_view code = locale.substr(0, locale.find_first_of("_.@:-"));
        if (!code.empty()) return code == "C" || code == "POSIX" ? "en" : std::string(code);
    }
    return "en";
}

const std::pair<const std::string_view, std::string_view>* StringTable::LeadingPhrase(std::string_view english) const {
    // Goes from the last space backwards, so the longest phrase wins: "Pick Up " is tried before
    // "Pick ". Stopping at 0 keeps `space - 1` from wrapping round.
    for (size_t space = english.rfind(' '); space != std::string_view::npos && space > 0;
         space = english.rfind(' ', space - 1))
        if (const auto entry = entries.find(english.substr(0, space + 1)); entry != entries.end()) return &*entry;
    return nullptr;
}

void Localisation::Select(const StringTable& table) {
    if (std::exchange(selected, &table) == &table) return;
    // Cleared before the event, so that listeners who translate again don't get the former
    // language.
    composed.clear();
    onLocaleChanged();
}

std::string_view Localisation::Translate(std::string_view english) const {
    if (!selected) return english;
    if (const auto entry = selected->entries.find(english); entry != selected->entries.end()) return entry->second;
    const auto* phrase = selected->LeadingPhrase(english);
    // This view is the caller's own text, which must outlive its use.
    if (!phrase) return english;
    const auto [text, isNew] = composed.try_emplace(std::string(english));
    if (isNew) text->second = std::string(phrase->second).append(english.substr(phrase->first.size()));
    return text->second;
}

} // namespace Roviraz
