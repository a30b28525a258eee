/*
 * Draws the splash screen, the small moving props of both levels, the full-screen effects and a
 * tour of the menus in several languages. The prop and effect views step or change a world
 * directly and need no party. The menu views leave the walking to TourScreens, which hands back
 * each world to prepare and each screen to shoot.
 */
#include "engine/render/screen_effect.hpp"
#include "platform/settings.hpp"
#include "screenshots/studio.hpp"
#include "support/interface.hpp"
#include "ui/fx/volume_manager.hpp"

namespace Roviraz {
namespace {

const Screenshot splash("screen-splash", [](Studio& studio) { studio.Shoot(studio.NewWorld("Splash")); });

void ShootCurios(Studio& studio, const std::string& level) {
    World& world = studio.NewWorld(level);
    // Runs 350 * 0.02 = 7 seconds first, so the props are caught in motion and not in their
    // starting state.
    for (int frame = 0; frame < 350; ++frame) world.Step(0.02f);
    const auto shoot = [&](const char* object, Vec3 from, float height, const char* suffix) {
        // The name is looked up and used at once, so each object named below has to exist in both
        // levels.
        const SceneObject& subject = *world.FindByName(object);
        // The camera's place is given in the subject's own space and turns with it, but the aim is
        // raised straight up in the world. A negative height, as for the beacon, looks below the
        // object's origin.
        studio.Look(world, subject.TransformPoint(from), subject.Position() + Axis::Up * height);
        world.Step(0.1f);
        studio.ShootBare(world, suffix);
    };
    shoot("Toy table", {0, 2, 3.4f}, 1.5f, "toys");
    shoot("Advert screen", {1, 1.8f, 4}, 1.7f, "advert");
    shoot("Air dancer", {-1, 1.8f, 5}, 1.5f, "dancer");
    shoot("Shy luggage", {0.5f, 1.8f, 3}, 0.9f, "luggage");
    shoot("Police beacon", {1, -2, 6}, -1.5f, "cell");
    shoot("Neon sign", {2, -1.3f, 4}, -1, "stash");
    shoot("Roach", {0.4f, 0.6f, 0.5f}, 0, "roach");
}

const Screenshot curios("curios", [](Studio& studio) { ShootCurios(studio, "Level 1"); });
const Screenshot islandCurios("curios-island", [](Studio& studio) { ShootCurios(studio, "Level 2"); });

const Screenshot senses("senses", [](Studio& studio) {
    World& world = studio.NewWorld("Level 1");
    // One effect is shown at a time: its weight goes up to 0.8 for the picture and back to 0, or
    // it would lie over the next one too.
    for (SceneObject* volume : VolumeManager::Instance()->spectatorDisabledVolumes) {
        ScreenEffect& effect = *volume->Get<ScreenEffect>();
        effect.weight = 0.8f;
        // The suffix is the volume's name up to its first space, so "Smoke Volume" would give
        // "Smoke". A name without a space is kept whole. First words must differ, or two pictures
        // share a suffix.
        studio.ShootBare(world, volume->name.substr(0, volume->name.find(' ')));
        effect.weight = 0;
    }
});

void ShootEveryScreen(Studio& studio, const std::string& language, bool isPhone = false) {
    TourScreens(
        language,
        [&](World& world) {
            studio.Attach(world);
            // The phone setting is made while the world is being prepared, before its screens are
            // shot.
            world.Service<Settings>().phone = isPhone;
        },
        [&](World& world, const std::string& screen) { studio.Shoot(world, screen); });
}

const Screenshot english("screen-en", [](Studio& studio) { ShootEveryScreen(studio, "English"); });
const Screenshot german("screen-de", [](Studio& studio) { ShootEveryScreen(studio, "Deutsch"); });
const Screenshot phone("screen-phone", [](Studio& studio) { ShootEveryScreen(studio, "Français", true); });
const Screenshot russian("screen-ru", [](Studio& studio) { ShootEveryScreen(studio, "Русский"); });

} // namespace
} // namespace Roviraz
