/*
 * Makes the shops' carrier bags and the casino's decorative chips and coins, each kind from a
 * small constant table or a fixed shape. Templates live in function-local statics that are filled
 * on first use, so the references and spans handed out stay valid for the rest of the program.
 * Bags are full items that can be picked up and go into the catalog, while chips and coins carry
 * nothing but a mesh.
 */
#include "content/templates/attraction_items.hpp"

#include "content/levels/scenery/signs.hpp"
#include "content/meshes/palette.hpp"
#include "content/templates/item.hpp"
#include "engine/render/mesh_renderer.hpp"
#include "match/outfits/cosmetic_bag.hpp"

namespace Roviraz {
namespace {

using namespace Palette;

struct ShopBag {
    const char* shop;
    const char* initials;
    Color paper, ink;
};

/// One for each shop of either level, and the souvenir machine's.
constexpr ShopBag ShopBags[] = {
    {"JET LAG CAFE", "JL", Brown, Cream},    {"PAGE TURNER", "PT", Blue, Paper},
    {"LAST-MINUTE GIFTS", "LM", Pink, Plum}, {"DUTY FREE", "DF", Purple, Paper},
    {"BURGER RUNWAY", "BR", Orange, Coffee}, {"COCO CAFE", "CC", Leaf, Cream},
    {"BEACH BUDDIES", "BB", Yellow, Coffee}, {"RUM & RUN", "R&R", Teal, Paper},
    {"SOUVENIRS", "I♥", Red, Paper},
};

/// A paper carrier bag with rope handles and the shop's initials on both sides.
void SculptShopBag(Model& bag, const ShopBag& shop) {
    bag.Box({0.32f, 0.34f, 0.14f}, shop.paper).On(0, 0, 0).Bevel(0.008f);
    bag.Box({0.3f, 0.03f, 0.13f}, shop.ink).On(0, 0.3f, 0);
    for (const float z : {-0.05f, 0.05f}) {
        // Dividing z by 3 leans the tops of the two handles together, from 0.05 at the bag's mouth
        // to about 0.017 from the middle.
        bag.Tube({{-0.06f, 0.33f, z}, {-0.05f, 0.45f, z / 3}, {0.05f, 0.45f, z / 3}, {0.06f, 0.33f, z}}, 0.007f,
                 shop.ink)
            .Bevel(0.05f);
        // The bag is 0.14 deep, so its faces lie at z = 0.07 and -0.07. 0.05 * 1.45 = 0.0725 puts
        // the letters just outside them, and the half turn makes those on the back face outward.
        Words(bag, shop.initials, 0.1f, shop.ink, 0.26f).At(0, 0.16f, z * 1.45f).Rotated(0, z < 0 ? 180 : 0, 0);
    }
    bag.Ellipsoid({0.1f, 0.05f, 0.05f}, White).At(0, 0.36f, 0).Glossy();
}

// Both the template's name and the lookup by shop go through here, so the two cannot drift apart.
std::string BagName(std::string_view shop) {
    return fmt::format("{} Bag", shop);
}

Template MakeShopBag(const ShopBag& shop) {
    // Sculpted once per shop and captured by pointer, so the bags of one shop share a mesh. The
    // lambdas copy the ShopBag, whose strings are literals and outlive them.
    const MeshPtr mesh = Sculpt([shop](Model& bag) { SculptShopBag(bag, shop); });
    return Template(BagName(shop.shop), [shop, mesh](SceneObject& root) {
        MakeItem(root, {.mesh = mesh,
                        .singularNames = {fmt::format("a carrier bag from {}", shop.shop)},
                        .pluralNames = {"carrier bags"},
                        .grip = Pose{{0, 0.43f, 0}},
                        .knock = Knock::Soft});
        root.Add<CosmeticBag>();
    });
}

struct Chip {
    int value;
    Color face, rim;
};
constexpr Chip Chips[] = {{5, Red, Paper}, {10, Blue, Paper}, {25, Green, Paper}, {100, Ink, Gold}};

Template MakeChip(const Chip& chip) {
    const MeshPtr mesh = Sculpt([chip](Model& model) {
        model.Cylinder(0.06f, 0.02f, chip.face).On(0, 0, 0).Facets(16).Bevel(0.004f).Glossy();
        // Six marks, 60 degrees apart. Each reaches from 0.049 to 0.061 along the radius and is
        // 0.021 high, so it pokes slightly out of the disc's 0.06 radius and 0.02 thickness and
        // shows on the rim.
        for (int i = 0; i < 6; ++i)
            model.Box({0.022f, 0.021f, 0.012f}, chip.rim)
                .At(Euler(0, 60 * float(i), 0) * Vec3(0, 0.0105f, 0.055f))
                .Rotated(0, 60 * float(i), 0);
        model.Cylinder(0.035f, 0.002f, chip.rim).On(0, 0.02f, 0);
    });
    return Template(fmt::format("Chip {}", chip.value), [mesh](SceneObject& root) { root.Add<MeshRenderer>(mesh); });
}

} // namespace

std::span<const Template> ShopBagTemplates() {
    static const std::vector<Template> bags = [] {
        std::vector<Template> all;
        for (const ShopBag& shop : ShopBags) all.push_back(MakeShopBag(shop));
        return all;
    }();
    return bags;
}

// The name must match the table exactly: "DUTY FREE" is looked up as "DUTY FREE Bag". An unknown
// shop throws std::out_of_range.
const Template& ShopBagTemplate(std::string_view shop) {
    const std::string name = BagName(shop);
    const auto found = std::ranges::find(ShopBagTemplates(), name, &Template::name);
    if (found == ShopBagTemplates().end()) throw std::out_of_range(fmt::format("No shop sells {}.", name));
    return *found;
}

const Template& ChipTemplate(int value) {
    static const std::vector<Template> chips = [] {
        std::vector<Template> all;
        for (const Chip& chip : Chips) all.push_back(MakeChip(chip));
        return all;
    }();
    // chips was filled in the order of Chips, so an index into one is valid for the other.
    for (size_t i = 0; i < std::size(Chips); ++i)
        if (Chips[i].value == value) return chips[i];
    // A value without a chip, such as 50, gets the first one, the 5.
    return chips.front();
}

const Template& PileCoinTemplate() {
    static const Template coin("Pile Coin", [](SceneObject& root) {
        // Sculpted when the first coin is built, not when the template is fetched, and shared by
        // the coins after it.
        static const MeshPtr mesh = Sculpt([](Model& model) {
            model.Cylinder(0.045f, 0.02f, Gold).On(0, 0, 0).Facets(14).Bevel(0.005f).Glossy();
            model.Cylinder(0.03f, 0.002f, Yellow).On(0, 0.02f, 0).Glossy();
        });
        root.Add<MeshRenderer>(mesh);
    });
    return coin;
}

const Template& PileCentTemplate() {
    static const Template cent("Pile Cent", [](SceneObject& root) {
        static const MeshPtr mesh = Sculpt(
            [](Model& model) { model.Cylinder(0.022f, 0.01f, Coffee.Scaled(1.3f)).On(0, 0, 0).Facets(10).Glossy(); });
        root.Add<MeshRenderer>(mesh);
    });
    return cent;
}

// Only the bags are registered; chips and coins are reached through their own functions.
void AddAttractionItems(Catalog& catalog) {
    for (const Template& bag : ShopBagTemplates()) catalog.Add(bag);
}

} // namespace Roviraz
