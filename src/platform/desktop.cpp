/*
 * Reads the region's name from the user's locale and hands web addresses to the system's browser
 * through SDL.
 */
#include "platform/desktop.hpp"

#include <clocale>
#include <langinfo.h>

#include <SDL.h>

#include "engine/core/log.hpp"

namespace Roviraz::Desktop {

std::string RegionName() {
    std::string name;
    // A locale object of its own leaves the program's global locale, and so its number formatting,
    // untouched.
    if (const locale_t locale = newlocale(LC_IDENTIFICATION_MASK, "", nullptr)) {
        // Copied into the string before freelocale, since the text belongs to the locale.
        name = nl_langinfo_l(_NL_IDENTIFICATION_TERRITORY, locale);
        freelocale(locale);
    }
    // The plain C locale gives the name of its standard.
    return name.empty() || name == "ISO" ? "Unknown" : name;
}

bool IsWebAddress(std::string_view url) {
    return url.starts_with("https://") || url.starts_with("http://");
}

void OpenInBrowser(const std::string& url) {
    if (IsWebAddress(url) && SDL_OpenURL(url.c_str()) != 0) Log::Warning("Could not open {}: {}", url, SDL_GetError());
}

} // namespace Roviraz::Desktop
