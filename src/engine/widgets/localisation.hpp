#pragma once

#include "engine/core/event.hpp"

#include <span>
#include <string>
#include <string_view>
#include <unordered_map>

namespace Roviraz {

/// One language's wording of the interface, keyed by the English wording.
struct StringTable {
    std::string_view code;
    std::string_view name;
    /// Between the thousands of a number.
    std::string_view digitSeparator = ",";
    /// An entry whose English ends in a space, such as "Pick Up ", also words the start of a longer text.
    std::unordered_map<std::string_view, std::string_view> entries;

    /// The longest entry that starts `english` and ends in a space, or none.
    const std::pair<const std::string_view, std::string_view>* LeadingPhrase(std::string_view english) const;
    /// Whether the table words this text, wholly or by its leading phrase.
    bool Words(std::string_view english) const { return entries.contains(english) || LeadingPhrase(english); }
};

/// The world's service that holds the selected language.
class Localisation {
public:
    /// The language code of the device, such as "fr".
    std::string deviceLocale = "en";
    Event<> onLocaleChanged;

    /// The language code that the process's environment asks for.
    static std::string LocaleOfEnvironment();

    const StringTable* Selected() const { return selected; }
    /// The table must outlive the world.
    void Select(const StringTable& table);
    /// A text that the selected table lacks stays English; one that starts with a phrase that it has, such as
    /// "Pick Up Duffle", gets that phrase translated and keeps the rest.
    std::string_view Translate(std::string_view english) const;

private:
    const StringTable* selected = nullptr;
    /// The texts put together from a leading phrase, for the selected table.
    mutable std::unordered_map<std::string, std::string> composed;
};

} // namespace Roviraz
