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
    std::unordered_map<std::string_view, std::string_view> entries;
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
    /// A text that the selected table lacks stays English.
    std::string_view Translate(std::string_view english) const;

private:
    const StringTable* selected = nullptr;
};

} // namespace Roviraz
