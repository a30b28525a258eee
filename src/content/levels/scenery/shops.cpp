/*
 * Builds the shops, the check-in row and the free-standing stalls of the hall, all dressed from
 * one small set of wares. Article makes a single item, and shelves, counters, tables, carts and
 * even the giant emblem on a shop's roof are copies of it at different scales. A shop has its
 * origin at the middle of its front, opens towards +z and reaches back to -ShopDepth. PutShop puts
 * its parts separately with poses taken from that origin, so their offsets have to agree. PutShop
 * and PutCheckIn fill a Site, while the cart, desk and fountain are returned for the caller to
 * place.
 */
#include "content/levels/scenery/shops.hpp"

#include "content/levels/scenery/furniture.hpp"
#include "content/levels/scenery/signs.hpp"
#include "content/levels/scenery/surfaces.hpp"

namespace Roviraz {
namespace {

using namespace Palette;

// CheckInDesk takes a remainder by 8 and VendorCart picks entries 1, 3 and 5, so the length
// matters beyond Article.
constexpr Color Stock[] = {Orange, Teal, Pink, Yellow, Purple, Green, Blue, Coral};
constexpr float ShopHeight = 5;

/// One article, about a third of a metre high, standing on the origin.
Model Article(Wares wares, int variant) {
    Model article;
    // Variants past the end start again from the first colour; the variant must not be negative.
    const Color& color = Stock[variant % std::size(Stock)];
    switch (wares) {
    case Wares::Coffee:
        article.Cone(0.09f, 0.125f, 0.3f, Paper).On(0, 0, 0);
        article.Cone(0.11f, 0.122f, 0.12f, variant % 2 ? Brown : color).On(0, 0.09f, 0);
        article.Cone(0.135f, 0.11f, 0.05f, Coffee).On(0, 0.3f, 0).Bevel(0.01f);
        break;
    case Wares::Books:
        article.Box({0.26f, 0.37f, 0.08f}, color).On(0, 0, 0);
        // The pages are shifted sideways and raised a little, so they show by 6 mm at one edge and
        // 5 mm at the top, and stay hidden between the covers elsewhere.
        article.Box({0.24f, 0.34f, 0.06f}, Paper).On(-0.016f, 0.035f, 0).NearOnly();
        article.Panel({0.17f, 0.08f}, Paper).At(0, 0.26f, 0.042f).Rotated(0, 180, 0);
        break;
    case Wares::Toys:
        article.Sphere(0.12f, color).On(0, 0, 0);
        article.Sphere(0.1f, color).At(0, 0.28f, 0.01f);
        article.Sphere(0.04f, color).At(0.08f, 0.36f, 0).Mirrored();
        article.Sphere(0.05f, color).At(0.09f, 0.05f, 0.09f).Mirrored();
        article.Sphere(0.04f, Cream).At(0, 0.26f, 0.09f);
        article.Sphere(0.013f, Ink).At(0.038f, 0.31f, 0.095f).Mirrored();
        break;
    case Wares::Bottles:
        article.Lathe({{0.09f, 0}, {0.12f, 0.08f}, {0.11f, 0.2f}, {0.035f, 0.27f}, {0.035f, 0.32f}}, color).Glossy();
        article.Sphere(0.055f, Gold).At(0, 0.35f, 0).Glossy();
        break;
    case Wares::Burgers:
        article.Cylinder(0.15f, 0.06f, Wood).On(0, 0, 0).Bevel(0.025f);
        article.Cylinder(0.16f, 0.05f, Coffee).On(0, 0.06f, 0).Bevel(0.02f);
        article.Box({0.27f, 0.014f, 0.27f}, Yellow).On(0, 0.11f, 0).Rotated(0, 35, 0);
        article.Cylinder(0.168f, 0.025f, Green).On(0, 0.124f, 0).Bevel(0.012f);
        article.Dome(0.155f, Wood).At(0, 0.149f, 0).Scaled(1, 0.7f, 1).Glossy(0.4f);
        break;
    }
    return article;
}

Piece Shelves(Wares wares, const Color& back) {
    Piece shelves;
    shelves.castsShadow = false;
    shelves.Block({-1.15f, 0.6f, -0.3f}, {1.15f, 2.7f, -0.24f}, back).Glowing(0.35f);
    shelves.Block({-1.2f, 0, -0.3f}, {1.2f, 0.7f, 0.3f}, Wood).Bevel(0.03f);
    shelves.Block({1.13f, 0.7f, -0.3f}, {1.2f, 2.7f, 0.15f}, Wood).Mirrored();
    for (int level = 0; level < 3; ++level) {
        // Each board lies 0.61 to 0.66 m above its level and so forms the floor of the next one,
        // at 0.7, 1.36 and 2.02 m. The tallest article, about 0.41 m, grows to 0.51 m at this
        // scale and still fits beneath.
        const float y = 0.7f + 0.66f * float(level);
        shelves.Block({-1.2f, y + 0.61f, -0.3f}, {1.2f, y + 0.66f, 0.2f}, Wood);
        for (int i = 0; i < 4; ++i)
            shelves.Add(Article(wares, i + 3 * level)).At(0.54f * float(i) - 0.81f, y, 0).Scaled(1.25f);
    }
    shelves.Obstruct({-1.2f, 0, -0.3f}, {1.2f, 2.7f, 0.3f});
    return shelves;
}

void AddAwning(Model& model, float width, const Color& color) {
    // Setting the lowest bit makes the count odd, so both outer stripes have the shop's colour. A
    // width of 7 m gives 8 | 1 = 9 stripes of 0.78 m.
    const int stripes = int(width / 0.8f) | 1;
    const float stripe = width / float(stripes);
    for (int i = 0; i < stripes; ++i) {
        const Color& paint = i % 2 ? Paper : color;
        const float x = stripe * (float(i) + 0.5f) - width / 2;
        // The strip is drawn upright and tipped 116 degrees forward. Its far end then lies 0.53 m
        // lower and 1.08 m farther out, at about y = 3.19 and z = 1.18, which is where the scallop
        // below is hung. A change of angle or length has to move the scallop too.
        model.Extrude({{-stripe / 2, 0}, {stripe / 2, 0}, {stripe / 2, 1.2f}, {-stripe / 2, 1.2f}}, 0.02f, paint)
            .At(x, 3.72f, 0.1f)
            .Rotated(116, 0, 0)
            .Glowing(0.25f);
        model.Extrude(Arc({0, 0}, stripe / 2, 180, 360, 8), 0.02f, paint)
            .At(x, 3.2f, 1.17f)
            .Scaled(1, 0.65f, 1)
            .Glowing(0.25f);
    }
}

Piece ShopShell(const ShopFront& shop) {
    Piece shell;
    const float half = shop.width / 2;
    const Color inside = Lerp(shop.color, Color::Hex(0xFFF3DC), 0.7f);
    // The inner face of the back wall is at 0.3 - ShopDepth, which the roof and the shelves in
    // PutShop rely on.
    shell.Mass({-half, 0, -ShopDepth}, {half, ShopHeight, 0.3f - ShopDepth}, inside).Glowing(0.5f);
    for (const float side : {-1.f, 1.f}) {
        // The factor side swaps the order of the corners on one side. That does no harm to the
        // solid, whose size is an absolute value.
        shell.Mass({side * half, 0, -ShopDepth}, {side * (half - 0.25f), ShopHeight, -0.1f}, inside).Glowing(0.35f);
        shell.Mass({side * (half + 0.03f), 0, -0.35f}, {side * (half - 0.5f), 3.7f, 0.15f}, shop.color.Scaled(0.8f))
            .Bevel(0.06f);
    }
    shell.Block({-half - 0.06f, 3.65f, -0.4f}, {half + 0.06f, ShopHeight + 0.1f, 0.22f}, shop.color)
        .Bevel(0.1f)
        .Glowing(0.3f);
    Words(shell, shop.name, 0.62f, shop.ink, shop.width - 1.2f).At(0, 4.42f, 0.24f);
    AddAwning(shell, shop.width - 1, shop.color);
    shell.Add(Article(shop.wares, 0)).At(half - 1.5f, ShopHeight + 0.1f, -0.8f).Scaled(6).Rotated(0, 12, 0);
    shell.Inlay({-half, -ShopDepth}, {half, 0}, Wood.Scaled(1.1f)).Tiled(Surfaces::Planks(), 2.6f);
    return shell;
}

Piece ShopRoof(const ShopFront& shop) {
    Piece roof;
    // Narrower by the 0.25 m of each side wall, so the roof fits between them. It also ends at z =
    // -0.4, where the fascia begins.
    const float half = shop.width / 2 - 0.25f;
    roof.Mass({-half, 3.9f, 0.3f - ShopDepth}, {half, ShopHeight - 0.05f, -0.4f}, Paper).Glowing(0.7f);
    for (const Pose& lamp : Row(Spot({0, 3.1f, -1.5f}, North), 3, shop.width / 3.5f)) {
        roof.Dome(0.3f, shop.color).At(lamp.position).Glossy();
        roof.Sphere(0.15f, Color::Hex(0xFFF4C8)).At(lamp.position).Glowing();
        // The rod reaches from 3.35 m, inside the shade, to 3.95 m, a little into the ceiling at
        // 3.9 m.
        roof.Box({0.03f, 0.6f, 0.03f}, Ink).At(lamp.position + Vec3(0, 0.55f, 0));
    }
    return roof;
}

/// It leaves a way in on its right.
Piece ShopCounter(const ShopFront& shop) {
    Piece counter;
    // Left and right are those of a customer facing the counter, so left is the larger x. The way
    // in is 2.3 m wide whatever the width of the shop: at 8 m the counter runs from 3.5 to -1.2
    // and the opposite pillar begins at -3.5. The shop has to be wider than 3.3 m for any counter
    // to remain.
    const float left = shop.width / 2 - 0.5f, right = 2.8f - shop.width / 2;
    counter.Mass({right, 0, -0.9f}, {left, 1, -0.1f}, shop.color).Bevel(0.05f);
    counter.Block({right - 0.06f, 1, -0.98f}, {left, 1.08f, 0}, Paper).Bevel(0.035f).Glossy();
    counter.Block({right - 0.01f, 0.62f, -0.5f}, {left, 0.74f, -0.085f}, shop.ink);
    counter.Add(DeskComputer()).At(right + 0.7f, 1.08f, -0.5f).Rotated(0, 180, 0);
    for (int i = 0; i < 4; ++i)
        counter.Add(Article(shop.wares, i + 1)).At(left - 0.7f - 0.5f * float(i), 1.08f, -0.35f).NearOnly();
    return counter;
}

Piece DisplayTable(const ShopFront& shop) {
    Piece table;
    table.Cylinder(0.75f, 0.8f, Paper).On(0, 0, 0).Bevel(0.06f);
    table.Cylinder(0.36f, 0.5f, shop.color).On(0, 0.8f, 0).Bevel(0.04f);
    table.Add(Article(shop.wares, 3)).At(0, 1.3f, 0).Scaled(2.4f);
    // Six articles, 60 degrees apart and each turned by its own angle to face outwards. At 0.55 m
    // from the middle they stand between the plinth, 0.36 m, and the edge, 0.75 m.
    for (int i = 0; i < 6; ++i)
        table.Add(Article(shop.wares, i))
            .At(Euler(0, 60 * float(i), 0) * Vec3(0, 0.8f, 0.55f))
            .Rotated(0, 60 * float(i), 0)
            .NearOnly();
    // A square for a round table: its sides lie 0.13 m inside the edge and its corners about as
    // far outside.
    table.Obstruct({-0.62f, 0, -0.62f}, {0.62f, 1.3f, 0.62f});
    return table;
}

Piece CheckInDesk(int number, const Color& color) {
    Piece desk;
    desk.Mass({-1.4f, 0, -0.9f}, {0.9f, 1.05f, 0}, Paper).Bevel(0.14f).Glossy(0.5f);
    desk.Block({-1.2f, 0.18f, -0.1f}, {0.7f, 0.86f, 0.03f}, color).Bevel(0.03f);
    desk.Block({-1.48f, 1.05f, -0.95f}, {0.98f, 1.13f, 0.1f}, Wood).Bevel(0.035f);
    Words(desk, "✈", 0.42f, Paper).At(-0.25f, 0.52f, 0.04f);
    desk.Add(DeskComputer()).At(-0.7f, 1.13f, -0.5f).Rotated(0, 195, 0);

    // The belt beside the desk runs back to z = -3.2, where the long belt of PutCheckIn takes over
    // at the same height.
    desk.Mass({1.05f, 0, -3.2f}, {2.05f, 0.32f, 0}, Steel).Bevel(0.05f).Glossy();
    desk.Block({1.15f, 0.3f, -3.2f}, {1.95f, 0.34f, -0.08f}, Charcoal);
    // As 3 and 8 have no common factor, eight desks in a row get eight different colours: desks 1,
    // 2 and 3 take entries 3, 6 and 1.
    desk.Add(Suitcase(Stock[number * 3 % 8])).At(1.55f, 0.34f, -2.2f).Rotated(0, 80, 0);

    desk.Box({0.08f, 1.7f, 0.08f}, Steel).On(0.6f, 1.1f, -0.7f);
    desk.Box({1.25f, 0.8f, 0.12f}, Charcoal).At(0.6f, 3.1f, -0.7f).Bevel(0.05f);
    desk.Box({1.1f, 0.65f, 0.14f}, Blue).At(0.6f, 3.1f, -0.69f).Glowing();
    Words(desk, std::to_string(number), 0.42f, Paper).At(0.6f, 3.1f, -0.61f);
    return desk;
}

} // namespace

void PutShop(Site& site, const Pose& pose, const ShopFront& shop) {
    site.Put(ShopShell(shop), pose);
    site.Put(ShopRoof(shop), pose);
    site.Put(ShopCounter(shop), pose);
    // With 8 m of width, int(2.96) = 2 shelves are set 2.6 m apart, each 2.4 m wide. A shelf is
    // 0.3 m deep behind its origin, so the offset of 0.62 m leaves 0.02 m to the back wall.
    site.Put(Shelves(shop.wares, Lerp(shop.color, Paper, 0.35f)),
             Row(Offset(pose, {0, 0, 0.62f - ShopDepth}), int(shop.width / 2.7f), 2.6f));
    site.Put(DisplayTable(shop), Offset(pose, {0, 0, -3.4f}));
    // The side walls' inner faces are 0.25 m in from the shop's edge, so 0.3 m hangs the posters
    // just in front of them, facing each other.
    site.Put(WallPoster(int(shop.wares) + 1), {Offset(pose, {shop.width / 2 - 0.3f, 2, -3.4f}, West),
                                               Offset(pose, {0.3f - shop.width / 2, 2, -3.4f}, East)});
}

void PutCheckIn(Site& site, const Pose& pose, int desks, float spacing, const Color& color) {
    int number = desks;
    // The numbers fall as the row goes on: four desks get 4, 3, 2, 1. Each desk is a piece of its
    // own, because its number and suitcase differ and the mesh cannot be shared.
    for (const Pose& place : Row(pose, desks, spacing)) site.Put(CheckInDesk(number--, color), place);

    Piece wall;
    // Each desk counts with a full spacing, so four desks 4.5 m apart get a wall 18 m wide that
    // reaches half a spacing past the outer ones.
    const float half = float(desks) * spacing / 2;
    wall.Mass({-half, 0, -ShopDepth}, {half, 5.6f, -4.2f}, Wood.Scaled(1.12f)).Tiled(Surfaces::Planks(), 3);
    wall.Block({-half - 0.1f, 4.1f, -4.4f}, {half + 0.1f, 5.7f, -3.5f}, Navy).Bevel(0.1f);
    wall.Block({-half, 3.98f, -4.2f}, {half, 4.1f, -3.7f}, Yellow).Glowing();
    Words(wall, "CHECK-IN  ✈  AIR ROVIRAZ", 0.75f, Paper, 2 * half - 1).At(0, 4.9f, -3.48f);
    wall.Mass({-half, 0, -4.2f}, {half, 0.32f, -3.2f}, Steel);
    wall.Block({-half + 0.05f, 0.3f, -4.15f}, {half - 0.05f, 0.34f, -3.3f}, Charcoal);
    // This row is in the wall's own frame. As the wall is put at the same pose as the desks, the
    // screens keep in step with them, one to a desk and a metre to the side.
    for (const Pose& screen : Row(Spot({-1, 2.6f, -4.16f}, North), desks, spacing)) {
        wall.Box({2.36f, 1.26f, 0.1f}, Charcoal).At(screen.position).Bevel(0.04f);
        Print(wall, Surfaces::FlightList(), {2.2f, 1.1f}).At(screen.position + Vec3(0, 0, 0.06f)).Glowing();
    }
    site.Put(wall, pose);
}

Piece VendorCart(const std::string& label, Wares wares, const Color& color) {
    Piece cart;
    cart.Block({-1.1f, 0.3f, -0.55f}, {1.1f, 1.1f, 0.55f}, color).Bevel(0.1f).Glossy(0.5f);
    cart.Box({2.35f, 0.08f, 1.25f}, Paper).On(0, 1.1f, 0).Bevel(0.035f).Glossy();
    // One cylinder across the cart does for both wheels: it is 1.3 m long and the body 1.1 m deep,
    // so 0.1 m shows on either side. Its centre is as high as its radius, which sets it on the
    // floor. The hub is longer still by 0.02 m a side.
    cart.Cylinder(0.42f, 1.3f, Charcoal).At(0.72f, 0.42f, 0).Rotated(90, 0, 0).Bevel(0.05f);
    cart.Cylinder(0.3f, 1.34f, Paper).At(0.72f, 0.42f, 0).Rotated(90, 0, 0);
    cart.Box({0.1f, 0.3f, 0.9f}, Charcoal).On(-0.85f, 0, 0);
    for (const float side : {-1.f, 1.f})
        Words(cart, label, 0.22f, Paper, 1.2f).At(-0.38f, 0.74f, 0.56f * side).Rotated(0, side > 0 ? 0 : 180, 0);
    for (int i = 0; i < 4; ++i) cart.Add(Article(wares, i)).At(0.52f * float(i) - 0.78f, 1.18f, 0.25f).NearOnly();

    cart.Cylinder(0.04f, 2.2f, Silver).On(0, 1.1f, -0.2f).Essential();
    // Three cones stacked without gaps, at 2.8, 2.96 and 3.41 m. Each starts with the radius at
    // which the one below ends, and all need the same number of facets for their edges to line up.
    cart.Cone(1.75f, 1.75f, 0.16f, Paper).On(0, 2.8f, -0.2f).Facets(8).Glowing(0.4f);
    cart.Cone(1.75f, 0.7f, 0.45f, color).On(0, 2.96f, -0.2f).Facets(8);
    cart.Cone(0.7f, 0, 0.3f, Paper).On(0, 3.41f, -0.2f).Facets(8);
    for (int i = 0; i < 3; ++i) {
        // The three balloons fan out beyond the end of the cart, the middle one farther away, and
        // their strings meet at one corner of the counter.
        const Vec3 balloon{-1.95f - 0.35f * float(i % 2), 2.7f + 0.4f * float(i), 0.35f * float(i - 1)};
        cart.Ellipsoid({0.28f, 0.34f, 0.28f}, Stock[2 * i + 1]).At(balloon).Glossy();
        cart.Rod({-1.1f, 1.1f, 0}, balloon, 0.008f, Paper);
    }
    // Only the body is solid, up to the countertop at 1.18 m; the parasol and the balloons block
    // nothing.
    cart.Obstruct({-1.15f, 0, -0.65f}, {1.15f, 1.18f, 0.65f});
    return cart;
}

Piece InformationDesk() {
    Piece desk;
    desk.Cone(1.75f, 1.95f, 1.02f, Blue).On(0, 0, 0).Glossy(0.5f);
    desk.Cylinder(2.08f, 0.1f, Paper).On(0, 1.02f, 0).Bevel(0.045f).Glossy();
    desk.Cylinder(0.14f, 2.2f, Silver).On(0, 1.1f, 0).Glossy();
    desk.Sphere(0.75f, Yellow).At(0, 3.8f, 0).Glowing(0.6f).Scaled(1, 1, 0.4f);
    for (const float yaw : {0.f, 180.f}) {
        Words(desk, "i", 0.85f, Ink).At(Euler(0, yaw, 0) * Vec3(0, 3.85f, 0.32f)).Rotated(0, yaw, 0);
        desk.Add(DeskComputer()).At(Euler(0, yaw + 40, 0) * Vec3(0, 1.12f, 1.3f)).Rotated(0, yaw + 40, 0);
    }
    // Obstruct cannot turn a box, so the solids are added directly. Two squares of 3.1 m, one at
    // 45 degrees to the other, come close to the round desk: their corners reach 2.19 m and its
    // top 2.08 m. They end at 1.12 m, level with the top.
    for (const float yaw : {0.f, 45.f}) desk.solids.push_back({Spot({0, 0.56f, 0}, yaw), {3.1f, 1.12f, 3.1f}});
    return desk;
}

Piece GlobeFountain() {
    Piece fountain;
    const Color water = Color::Hex(0x55C8E6);
    // The profile climbs the outer wall, crosses the lip and comes down inside to 0.3 m, which
    // leaves the basin open for the water.
    fountain
        .Lathe({{3.3f, 0},
                {3.3f, 0.45f},
                {3.42f, 0.5f},
                {3.42f, 0.62f},
                {3.3f, 0.68f},
                {2.9f, 0.68f},
                {2.8f, 0.6f},
                {2.8f, 0.3f}},
               Paper)
        .Glossy(0.5f);
    fountain.Cylinder(3.33f, 0.16f, Teal).On(0, 0.14f, 0);
    // The water is wider than the basin's inner radius of 2.8 m, so its edge is buried in the wall
    // and no gap shows.
    fountain.Cylinder(2.88f, 0.04f, water).On(0, 0.42f, 0).Glossy().Glowing(0.3f);
    fountain.Lathe({{0.9f, 0.4f}, {0.45f, 0.8f}, {0.4f, 1.2f}, {1.3f, 1.55f}, {1.4f, 1.75f}, {0, 1.75f}}, Paper)
        .Glossy(0.5f);
    // The globe's lowest point is 3.2 - 1.55 = 1.65 m, so it sinks 0.1 m into the top of the
    // pedestal and does not seem to float.
    fountain.Sphere(1.55f, White)
        .At(0, 3.2f, 0)
        .Rotated(0, 0, 18)
        .Textured(Surfaces::WorldMap())
        .Glossy()
        .Glowing(0.25f);
    fountain.Torus(2.05f, 0.06f, Gold).At(0, 3.2f, 0).Rotated(14, 0, -20).Glossy();
    for (int i = 0; i < 8; ++i) {
        // Each jet is drawn in the plane x = 0 and then turned. Its splash is placed with the same
        // turn at the jet's end point, so the two figures 0.45 and 2.25 must match in both.
        const Quat turn = Euler(0, 45 * float(i), 0);
        fountain.Tube({{0, 1.66f, 1.3f}, {0, 1.8f, 2}, {0, 0.45f, 2.25f}}, 0.05f, Lerp(water, White, 0.6f))
            .Bevel(0.7f)
            .Rotated(turn)
            .Glowing(0.5f);
        fountain.Dome(0.2f, White).At(turn * Vec3(0, 0.45f, 2.25f)).Scaled(1, 0.5f, 1).NearOnly();
    }
    // Four crossed boxes make a regular octagon: at 6.4 m across, its side is 6.4 * tan(22.5°) =
    // 2.65 m. Its corners reach 3.46 m, close to the lip at 3.42 m.
    for (const float yaw : {0.f, 45.f, 90.f, 135.f})
        fountain.solids.push_back({Spot({0, 0.34f, 0}, yaw), {6.4f, 0.68f, 2.65f}});
    // A single upright box stands for the pedestal and the globe.
    fountain.Obstruct({-1.1f, 0, -1.1f}, {1.1f, 4.6f, 1.1f});
    return fountain;
}

} // namespace Roviraz
