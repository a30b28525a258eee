/*
 * Builds the aeroplane and road vehicles as pieces from simple shapes, each in its own coordinates
 * with the front toward +z. Parts that come in pairs are placed at +x and reflected to the other
 * side, so a position given here usually stands for two. The road vehicles rest on y = 0, while
 * the airliner is centred on its axis and its wheels reach FuselageHeight below it.
 */
#include "content/levels/scenery/vehicles.hpp"

#include "content/levels/scenery/furniture.hpp"
#include "content/levels/scenery/signs.hpp"

namespace Roviraz {
namespace {

using namespace Palette;

constexpr Color Window = Color::Hex(0x27466E);

// `wheel` is the centre of the wheel at +x. The tyre is 0.8 of its radius wide, so its face lies
// 0.4 radii out; the hub disc sits at 0.43 to stay clear of it.
void AddAxle(Model& model, Vec3 wheel, float radius) {
    model.Cylinder(radius, radius * 0.8f, Ink).At(wheel).Rotated(0, 0, 90).Bevel(radius * 0.25f).Mirrored();
    model.Disc(radius * 0.5f, Silver).At(wheel + Vec3(radius * 0.43f, 0, 0)).Rotated(0, -90, 0).Mirrored();
}

/// A tapering blade along +x, swept back toward -z.
Shape& AddWing(Model& model, float span, float chord, float thickness, const Color& color) {
    // The outline is drawn in x and y, with the chord along y. Callers turn it 90 degrees about x
    // first, which lays the chord along z, and only then tilt it.
    return model
        .Extrude({{0, chord / 2},
                  {0, -chord / 2},
                  {span, -chord * 0.72f},
                  {span * 1.03f, -chord * 0.55f},
                  {span, -chord * 0.36f}},
                 thickness, color)
        .Bevel(thickness * 0.45f)
        .Glossy(0.5f);
}

} // namespace

Piece Airliner(const Color& livery, const Color& trim, bool wheelsDown, float wingLength) {
    Piece plane;
    const float r = FuselageRadius;
    std::vector<Vec2> body{{0, -27}, {0.9f, -26.6f}, {2.4f, -23}, {3.7f, -19}, {r, -15}, {r, 15}};
    // The arc starts at 10 degrees because 0 would repeat the last point of the list, {r, 15}.
    // Stretched by 7.5, it closes the nose at z = 22.5.
    for (const Vec2& point : Arc({0, 0}, 1, 10, 90, 8)) body.emplace_back(r * point.x, 15 + 7.5f * point.y);
    plane.Lathe(body, Paper).Rotated(90, 0, 0).Glossy().Glowing(0.15f);
    plane.Ellipsoid({1.75f, 1.75f, 1.2f}, livery).At(0, 0, 21.5f).Glossy();
    plane.Ellipsoid({3.05f, 1.05f, 2.3f}, Window).At(0, 1.85f, 18).Rotated(14, 0, 0).Glossy();
    // Both stripes are 30 long because the body has its full radius only from z = -15 to 15. They
    // stand 0.08 out of its side.
    plane.Box({0.4f, 0.8f, 30}, livery).At(r - 0.12f, -0.55f, 0).Mirrored();
    plane.Box({0.4f, 0.22f, 30}, trim).At(r - 0.12f, 0.05f, 0).Mirrored();
    // The tilt of 14 degrees follows the round body at this height: the sine of 14 degrees is
    // about 1.05 / 4.3.
    for (int i = 0; i < 11; ++i)
        plane.Disc(0.5f, Window)
            .At(r - 0.02f, 1.05f, 12.5f - 2.5f * float(i))
            .Rotated(14, -90, 0)
            .Scaled(0.85f, 1.1f, 1)
            .Mirrored();

    AddWing(plane, wingLength, 9, 0.9f, Silver).Rotated(Euler(0, 0, 5) * Euler(90, 0, 0)).At(2.6f, -2.7f, 1).Mirrored();
    AddWing(plane, 8, 4.5f, 0.5f, livery).Rotated(Euler(0, 0, 8) * Euler(90, 0, 0)).At(1, 0.8f, -22).Mirrored();
    // The fin is the same blade turned upright by 90 degrees about z. It lies on the centre line,
    // so it is not mirrored.
    AddWing(plane, 10.5f, 8.5f, 0.8f, livery).Rotated(Euler(0, 0, 90) * Euler(90, 0, 0)).At(0, 2.3f, -19.8f);
    plane.Extrude(StarOutline(5, 1.9f, 0.9f), 0.95f, trim).Rotated(0, 90, 0).At(0, 7.9f, -22.9f);

    // The last point of the outline turns back inside the rim, which gives the intake a lip. The
    // dark disc closes it there, at z = 4.42, behind the rim at 4.7.
    plane.Lathe({{0, -2.9f}, {1, -2.2f}, {1.65f, 0}, {1.7f, 1.6f}, {1.45f, 2.1f}, {1.25f, 1.8f}}, livery)
        .Rotated(90, 0, 0)
        .At(10, -3.7f, 2.6f)
        .Glossy()
        .Mirrored();
    plane.Disc(1.35f, Ink).At(10, -3.7f, 4.42f).Rotated(0, 180, 0).Mirrored();
    plane.Cone(0.45f, 0, 0.8f, Silver).Rotated(90, 0, 0).At(10, -3.7f, 4.7f).Mirrored();
    if (!wheelsDown) return plane;
    for (const Vec3& leg : {Vec3(3.6f, 0, -1.5f), Vec3(0.6f, 0, 15)}) {
        // The strut ends at the wheel's centre, 5.7 below the axis. With a radius of 0.9 the tyre
        // then touches the ground at exactly 6.6, which is FuselageHeight.
        plane.Rod(leg + Axis::Down * 3.f, leg + Axis::Down * (FuselageHeight - 0.9f), 0.25f, Steel).Mirrored();
        AddAxle(plane, leg + Vec3(0.4f, 0.9f - FuselageHeight, 0), 0.9f);
    }
    return plane;
}

Piece Car(const Color& paint, bool isTaxi) {
    Piece car;
    car.Box({1.9f, 0.75f, 4}, paint).On(0, 0.28f, 0).Bevel(0.28f).Glossy();
    car.Box({1.7f, 0.62f, 2.4f}, Window).On(0, 0.98f, -0.25f).Taper(0.88f, 0.72f).Bevel(0.08f).Glossy();
    car.Box({1.58f, 0.14f, 1.85f}, paint).On(0, 1.56f, -0.25f).Bevel(0.06f).Glossy();
    car.Box({1.72f, 0.6f, 0.14f}, paint).On(0, 1, -0.25f).Taper(0.9f, 1);
    car.Sphere(0.16f, Paper).At(0.6f, 0.72f, 1.9f).Glowing().Mirrored();
    for (const float z : {-1.25f, 1.25f}) AddAxle(car, {0.86f, 0.38f, z}, 0.38f);
    if (!isTaxi) return car;
    car.Box({0.3f, 0.26f, 0.8f}, Paper).On(0, 1.7f, -0.25f).Bevel(0.06f).Glowing();
    // Each side gets a word of its own, turned to face outward, since a reflected one would read
    // backward. It stands 0.01 off the paint.
    for (const float side : {-1.f, 1.f})
        Words(car, "TAXI", 0.26f, Ink).At(0.96f * side, 0.68f, 0).Rotated(0, 90 * side, 0);
    return car;
}

Piece Bus(const Color& paint) {
    Piece bus;
    bus.Box({2.7f, 2.8f, 10}, paint).On(0, 0.4f, 0).Bevel(0.4f).Glossy();
    // Longer than the body by 0.02 at each end, this box shows only as the front and rear windows.
    // The side windows below do the same across the width.
    bus.Box({2.2f, 1.1f, 10.04f}, Window).On(0, 1.65f, 0).Glossy();
    for (int i = 0; i < 5; ++i)
        bus.Box({2.74f, 1, 1.5f}, Window).On(0, 1.7f, 1.75f * float(i - 2)).Bevel(0.05f).Glossy();
    bus.Box({2.73f, 0.25f, 9.2f}, Paper).On(0, 1.2f, 0);
    for (const float z : {-3.1f, 3.1f}) AddAxle(bus, {1.2f, 0.55f, z}, 0.55f);
    return bus;
}

Piece BaggageTrain() {
    Piece train;
    train.Box({1.5f, 0.8f, 2.4f}, Orange).On(0, 0.3f, 0).Bevel(0.2f).Glossy();
    train.Box({1.3f, 0.9f, 1.1f}, Window).On(0, 1.05f, -0.45f).Bevel(0.1f);
    train.Box({1.45f, 0.12f, 1.3f}, Orange).On(0, 1.95f, -0.45f).Bevel(0.05f);
    for (const float z : {-0.75f, 0.75f}) AddAxle(train, {0.7f, 0.35f, z}, 0.35f);
    const Color colors[] = {Teal, Pink, Yellow, Purple, Blue};
    for (int cart = 1; cart <= 3; ++cart) {
        const float z = -3.1f * float(cart);
        train.Box({1.5f, 0.16f, 2.6f}, Steel).On(0, 0.45f, z);
        for (const float axle : {-0.8f, 0.8f}) AddAxle(train, {0.65f, 0.25f, z + axle}, 0.25f);
        // Bags 0 and 1 lie side by side on the cart's bed, whose top is at 0.61, and bag 2 rests
        // across them. The colour index gives a cart three different colours: cart 2 takes 4, 0
        // and 1.
        for (int bag = 0; bag < 3; ++bag)
            train.Add(Suitcase(colors[(cart * 2 + bag) % 5]))
                .At(0, bag == 2 ? 1.13f : 0.61f, z + (bag == 2 ? 0 : float(bag) * 1.1f - 0.55f))
                .Scaled(1.7f);
    }
    return train;
}

} // namespace Roviraz
