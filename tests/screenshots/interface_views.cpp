#include "screenshots/studio.hpp"
#include "support/interface.hpp"

namespace Roviraz {
namespace {

const Screenshot splash("screen-splash", [](Studio& studio) { studio.Shoot(studio.NewWorld("Splash")); });

void ShootEveryScreen(Studio& studio, const std::string& language) {
    TourScreens(
        language, [&](World& world) { studio.Attach(world); },
        [&](World& world, const std::string& screen) { studio.Shoot(world, screen); });
}

const Screenshot english("screen-en", [](Studio& studio) { ShootEveryScreen(studio, "English"); });
const Screenshot german("screen-de", [](Studio& studio) { ShootEveryScreen(studio, "Deutsch"); });
const Screenshot russian("screen-ru", [](Studio& studio) { ShootEveryScreen(studio, "Русский"); });

} // namespace
} // namespace Roviraz
