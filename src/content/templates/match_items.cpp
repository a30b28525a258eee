/*
 * Sculpts six props from simple solids and wraps each in a template. A template function holds a
 * static Template whose builder sculpts its mesh once, passes an ItemDesign to MakeItem and, where
 * needed, adjusts the finished item. AddMatchItems calls them all to fill the catalog. Models
 * stand on y = 0, those with a front face +z, and parts given at positive x are mirrored to make a
 * pair.
 */
#include "content/templates/match_items.hpp"

#include "content/meshes/palette.hpp"
#include "content/templates/item.hpp"
#include "helpers/ephemeral_rigidbody.hpp"
#include "match/outfits/cosmetic_bag.hpp"

namespace Roviraz {
namespace {

using namespace Palette;

// The eyes sit 0.087 from the centre of a head of radius 0.09, so only part of each shows. Moving
// or resizing the head means moving the eyes and beak with it.
void SculptDuck(Model& duck) {
    duck.Ellipsoid({0.13f, 0.1f, 0.16f}, Yellow).On(0, 0, 0).Glossy();
    duck.Ellipsoid({0.05f, 0.04f, 0.08f}, Yellow).At(0, 0.17f, -0.15f).Rotated(40, 0, 0).Glossy();
    duck.Ellipsoid({0.03f, 0.05f, 0.09f}, Gold).At(0.115f, 0.12f, -0.01f).Mirrored();
    duck.Sphere(0.09f, Yellow).At(0, 0.25f, 0.07f).Glossy();
    duck.Ellipsoid({0.05f, 0.018f, 0.05f}, Orange).At(0, 0.23f, 0.17f);
    duck.Sphere(0.014f, Ink).At(0.045f, 0.28f, 0.138f).Mirrored();
}

// The centre is as high as the ball's radius, so it touches the ground. At z = 0.13 the ellipsoid
// is about 0.105 in radius, and rings of radius 0.1 with a 0.012 tube stand just proud of it.
void SculptFootball(Model& ball) {
    const Vec3 middle{0, 0.13f, 0};
    ball.Ellipsoid({0.13f, 0.13f, 0.22f}, Brown).At(middle);
    for (const float z : {-0.13f, 0.13f}) ball.Torus(0.1f, 0.012f, Paper).At(middle + Vec3(0, 0, z)).Rotated(90, 0, 0);
    ball.Box({0.012f, 0.012f, 0.14f}, Paper).At(0, 0.257f, 0);
    for (const float z : {-0.045f, 0.f, 0.045f}) ball.Box({0.055f, 0.012f, 0.012f}, Paper).At(0, 0.258f, z);
}

void SculptTeddy(Model& bear) {
    bear.Ellipsoid({0.11f, 0.13f, 0.1f}, Wood).On(0, 0, 0);
    bear.Ellipsoid({0.07f, 0.08f, 0.04f}, Cream).At(0, 0.12f, 0.07f);
    bear.Limb({0.06f, 0.05f, 0.03f}, {0.11f, 0.045f, 0.15f}, 0.045f, 0.045f, Wood).Mirrored();
    bear.Limb({0.09f, 0.2f, 0}, {0.16f, 0.15f, 0.06f}, 0.036f, 0.036f, Wood).Mirrored();
    bear.Sphere(0.1f, Wood).At(0, 0.33f, 0.01f);
    bear.Sphere(0.038f, Wood).At(0.075f, 0.41f, 0).Mirrored();
    bear.Ellipsoid({0.045f, 0.035f, 0.035f}, Cream).At(0, 0.31f, 0.095f);
    bear.Sphere(0.015f, Ink).At(0, 0.325f, 0.128f);
    bear.Sphere(0.012f, Ink).At(0.04f, 0.36f, 0.093f).Mirrored();
    // The bow is one cone laid on its side with the narrow end towards the middle, then mirrored
    // so that the two tips meet.
    bear.Cone(0.03f, 0.005f, 0.05f, Teal).At(0.027f, 0.24f, 0.085f).Rotated(0, 0, 90).Mirrored();
}

void SculptToyPlane(Model& plane) {
    plane.Limb({0, 0.09f, 0.17f}, {0, 0.1f, -0.2f}, 0.07f, 0.035f, Paper).Glossy();
    // The turn about y sweeps the wing tips back towards the tail, and the small turn about z
    // lifts them.
    plane.Box({0.26f, 0.018f, 0.11f}, Teal).At(0.15f, 0.07f, 0.02f).Rotated(0, 18, 5).Bevel(0.008f).Mirrored();
    plane.Box({0.1f, 0.014f, 0.06f}, Teal).At(0.06f, 0.11f, -0.2f).Rotated(0, 20, 0).Mirrored();
    plane.Box({0.016f, 0.12f, 0.08f}, Yellow).At(0, 0.17f, -0.2f).Rotated(-20, 0, 0).Bevel(0.007f);
    plane.Rod({0.12f, 0.03f, 0.02f}, {0.12f, 0.03f, 0.11f}, 0.03f, Navy).Mirrored();
    plane.Ellipsoid({0.045f, 0.025f, 0.04f}, Navy).At(0, 0.13f, 0.195f).Glossy();
}

void SculptInterrogator(Model& lamp) {
    lamp.Cylinder(0.1f, 0.035f, Charcoal).On(0, 0, 0).Bevel(0.012f);
    lamp.Tube({{0, 0.03f, 0}, {0, 0.22f, -0.04f}, {0, 0.36f, 0.03f}}, 0.016f, Silver).Bevel(0.06f).Glossy();
    // Profile points are radius and height; the 100 degree turn aims the axis forward and slightly
    // down. The bulb below lies on that axis, about 0.15 along it: 0.38 - 0.15 * 0.17 gives
    // roughly 0.35. If the shade turns, the bulb must move too.
    lamp.Lathe({{0, 0}, {0.045f, 0.005f}, {0.06f, 0.06f}, {0.125f, 0.17f}, {0, 0.15f}}, Navy)
        .At(0, 0.38f, 0)
        .Rotated(100, 0, 0)
        .Glossy();
    lamp.Sphere(0.055f, Color::Hex(0xFFF3B8)).At(0, 0.352f, 0.15f).Glowing();
    lamp.Extrude(StarOutline(5, 0.04f, 0.018f), 0.008f, Gold).At(0, 0.038f, 0.05f).Rotated(90, 0, 0);
}

void SculptGiftBag(Model& bag) {
    bag.Box({0.3f, 0.32f, 0.15f}, Purple).On(0, 0, 0).Taper(1.08f, 1).Bevel(0.01f);
    // Dividing z by three draws the handle tops together, from 0.06 to 0.02 off centre. The stars
    // land at 0.077, just outside the bag's half depth of 0.075; a smaller factor would sink them
    // into it.
    for (const float z : {-0.06f, 0.06f}) {
        bag.Tube({{-0.07f, 0.3f, z}, {-0.06f, 0.44f, z / 3}, {0.06f, 0.44f, z / 3}, {0.07f, 0.3f, z}}, 0.008f, Gold)
            .Bevel(0.05f);
        bag.Extrude(StarOutline(5, 0.085f, 0.038f), 0.006f, Yellow).At(0, 0.16f, z * 1.28f);
    }
    bag.Cone(0.06f, 0.005f, 0.13f, Pink).At(0.07f, 0.35f, 0).Rotated(0, 0, -18).Facets(4).Mirrored();
}

} // namespace

const Template& RubberDuckTemplate() {
    static const Template duck("Rubber Duck", [](SceneObject& root) {
        static const MeshPtr mesh = Sculpt(SculptDuck);
        // Bounciness is set on the body that MakeItem has just attached, so it has to come after.
        MakeItem(root, {.mesh = mesh,
                        .singularNames = {"a rubber duck"},
                        .pluralNames = {"rubber ducks"},
                        .mass = 0.4f,
                        .knock = Knock::Squeak})
            .ephemeralRigidbody->bounciness = 0.6f;
    });
    return duck;
}

const Template& FootballTemplate() {
    static const Template ball("Football", [](SceneObject& root) {
        static const MeshPtr mesh = Sculpt(SculptFootball);
        // The spin is about z, the ball's long axis, which gives a spiral. It replaces the torque
        // set while equipping, so it must follow MakeItem.
        MakeItem(root, {.mesh = mesh,
                        .singularNames = {"a football"},
                        .pluralNames = {"footballs"},
                        .throwSpeed = 18,
                        .knock = Knock::Soft})
            .relativeTorqueOnThrow = {0, 0, 18};
    });
    return ball;
}

const Template& TeddyBearTemplate() {
    static const Template bear("Teddy Bear", [](SceneObject& root) {
        static const MeshPtr mesh = Sculpt(SculptTeddy);
        // The half turn in the grip makes the bear face back towards whoever holds it.
        MakeItem(root, {.mesh = mesh,
                        .singularNames = {"a teddy bear"},
                        .pluralNames = {"teddy bears"},
                        .mass = 0.6f,
                        .grip = Pose{{0, 0.1f, 0}, Euler(0, 180, 0)},
                        .knock = Knock::Squeak});
    });
    return bear;
}

const Template& ToyPlaneTemplate() {
    static const Template plane("Toy Plane", [](SceneObject& root) {
        static const MeshPtr mesh = Sculpt(SculptToyPlane);
        MakeItem(root, {.mesh = mesh,
                        .singularNames = {"a smaller plane"},
                        .pluralNames = {"smaller planes"},
                        .mass = 0.5f,
                        .throwSpeed = 16,
                        .grip = Pose{{0, 0.02f, 0}}})
            .relativeTorqueOnThrow = {0, 0, 4};
    });
    return plane;
}

const Template& InterrogatorTemplate() {
    static const Template lamp("Interrogator", [](SceneObject& root) {
        static const MeshPtr mesh = Sculpt(SculptInterrogator);
        // The grip is on the lower stem, which has leaned back to about z = -0.02 at this height.
        auto& item = MakeItem(root, {.mesh = mesh,
                                     .singularNames = {"an interrogation lamp"},
                                     .pluralNames = {"interrogation lamps"},
                                     .grip = Pose{{0, 0.14f, -0.02f}},
                                     .knock = Knock::Metal});
        item.hasInstructionText = true;
        item.ItemInstruction = "Hold it while you arrest a smuggler to see all the others through walls.";
    });
    return lamp;
}

const Template& CosmeticBagTemplate() {
    static const Template bag("Cosmetic Bag", [](SceneObject& root) {
        static const MeshPtr mesh = Sculpt(SculptGiftBag);
        MakeItem(root, {.mesh = mesh,
                        .singularNames = {"a gift bag"},
                        .pluralNames = {"gift bags"},
                        .grip = Pose{{0, 0.42f, 0}},
                        .knock = Knock::Soft});
        root.Add<CosmeticBag>();
    });
    return bag;
}

// Calling each function builds its template on first use. A new item also has to be listed here,
// or it can't be spawned.
void AddMatchItems(Catalog& catalog) {
    for (auto* item : {RubberDuckTemplate, FootballTemplate, TeddyBearTemplate, ToyPlaneTemplate, InterrogatorTemplate,
                       CosmeticBagTemplate})
        catalog.Add(item());
}

} // namespace Roviraz
