/*
 * Raises a terminal building in an otherwise empty world and photographs it from a list of
 * viewpoints. Each constant hands Tour the function that raises the building and the points to
 * shoot from, and Tour moves one camera from point to point. The world is never stepped, so the
 * pictures show the building just as it was raised.
 */
#include "content/levels/scenery/terminals.hpp"
#include "engine/core/world.hpp"
#include "screenshots/studio.hpp"

namespace Roviraz {
namespace {

// The name becomes the picture's suffix, so it has to be unique within one tour, or two pictures
// would share a file name.
struct Viewpoint {
    const char* name;
    Vec3 from;
    Vec3 at;
};

/// The building alone, with nobody in it.
void Tour(Studio& studio, void (*raise)(World&), std::initializer_list<Viewpoint> viewpoints) {
    World& world = studio.NewEmptyWorld();
    world.Build([&] { raise(world); });
    for (const Viewpoint& viewpoint : viewpoints) {
        studio.Look(world, viewpoint.from, viewpoint.at, 65);
        studio.Shoot(world, viewpoint.name);
    }
}

// The deck is seen from 7.3 up, and the other points from 1.85.
const Screenshot landside("building-landside", [](Studio& studio) {
    Tour(studio, RaiseMainTerminal,
         {{"entrance", {2, 1.85f, -58}, {0, 4, -20}},
          {"check-in", {-17, 1.85f, -54}, {-30, 2.5f, -43}},
          {"shops", {18, 1.85f, -52}, {30, 2.8f, -38}},
          {"checkpoint", {4, 1.85f, -19}, {0, 3, 0}},
          {"stash", {-24.5f, 1.85f, -29}, {-33, 1.3f, -22}},
          {"deck", {25, 7.3f, -9}, {-5, 2, -40}}});
});

const Screenshot airside("building-airside", [](Studio& studio) {
    Tour(studio, RaiseMainTerminal,
         {{"post", {3, 1.85f, 18}, {-6, 2, 0}},
          {"cell", {-19, 1.85f, 16}, {-28, 2, 4}},
          {"break-room", {-15, 1.85f, 7.2f}, {-20, 1.5f, 2}},
          {"gate", {-4, 1.85f, 29}, {1, 3.5f, 50}},
          {"casino", {12, 1.85f, 21}, {30, 3.5f, 23}},
          {"shops", {-18, 1.85f, 38}, {-30, 2.6f, 26}},
          {"lookout", {23, 12.4f, 10}, {-4, 2, 34}},
          {"bridge", {0.6f, 1.85f, 51}, {-1, 1.8f, 63}},
          {"apron", {14, 1.85f, 48}, {-2, 1, 70}},
          {"cabin", {-2, 1.85f, 67.4f}, {10, 1.5f, 67.4f}}});
});

// These points lie around x 110, far from those of the other tours, but RaiseMainTerminal raises
// this part too, so the same call serves.
const Screenshot lounge("building-lobby", [](Studio& studio) {
    Tour(studio, RaiseMainTerminal,
         {{"ahead", {110, 1.85f, 31.5f}, {110, 2.6f, 48}}, {"behind", {104, 1.85f, 44}, {114, 2.4f, 27}}});
});

const Screenshot island("building-island", [](Studio& studio) {
    Tour(studio, RaiseIslandTerminal,
         {{"entrance", {3, 1.85f, -42}, {0, 3.6f, -15}},
          {"check-in", {-3, 1.85f, -43}, {-16, 3.6f, -33}},
          {"shops", {3, 1.85f, -43}, {16, 3.6f, -32}},
          {"checkpoint", {-3, 1.85f, -17}, {8, 3, 0}},
          {"post", {8, 1.85f, 18}, {-10, 2, 2}},
          {"sea", {18, 1.85f, 27}, {40, 2, 50}},
          {"gate", {4, 1.85f, 20}, {-3, 3.5f, 38}}});
});

} // namespace
} // namespace Roviraz
