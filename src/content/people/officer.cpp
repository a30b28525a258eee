#include "content/people/faces.hpp"
#include "content/people/person.hpp"
#include "engine/core/scene_object.hpp"

namespace Roviraz {
namespace {

using namespace Anatomy;
using namespace Faces;
using namespace Palette;

constexpr Color Skin = Color::Hex(0xEDB488);
constexpr Color Hair = Color::Hex(0x4A3226);
constexpr Color DarkNavy = Navy.Scaled(0.68f);
constexpr Build Physique = Broad;

using Parts = std::vector<BodyPart>;

void Face(Model& head) {
    Skull(head, Skin);
    Chin(head, Skin);
    Scalp(head, Hair, 0.015f);
    RoundEyes(head, 0.9f);
    Brows(head, 0.026f, 14, Hair);
    FacePatch(head, 0, -9, {0.058f, 0.05f, 0.062f}, Skin * Color{1, 0.9f, 0.87f}, 0.008f).Slot("Skin").NearOnly();
    Smile(head, 11, 2);
}

/// Whatever else an officer wears, the badge and the belt stay on.
void BadgeAndBelt(Model& chest) {
    Applique(chest, Physique, -0.17f, 0.24f, StarOutline(5, 0.082f, 0.044f), Yellow, 0.022f)
        .Glossy()
        .Glowing(0.3f)
        .Essential();
    Band(chest, Physique, -0.125f, -0.045f, Ink, 0.025f);
    chest.Box({0.12f, 0.09f, 0.03f}, Gold).Bevel(0.012f).At(Physique.Front(0, -0.085f, 0.03f)).Glossy();
    chest.Box({0.1f, 0.13f, 0.07f}, Charcoal)
        .Bevel(0.02f)
        .At(Physique.Front(0.21f, -0.1f, 0.045f))
        .Rotated(0, 40, 0)
        .Mirrored()
        .NearOnly();
    chest.Box({0.07f, 0.11f, 0.05f}, Ink)
        .Bevel(0.012f)
        .At(Physique.Front(0.21f, 0.31f, 0.02f))
        .Rotated(-25, 30, 0)
        .NearOnly();
}

/// A hat is modelled level, on a brim at y = 0.
BodyPart Hat(std::string name, const Describe& describe) {
    Model hat;
    describe(hat);
    return {std::move(name), OnHead([&](Model& head) { head.Add(hat).At(0, 0.165f, -0.01f).Rotated(-9, 0, 0); })};
}

void HatBadge(Model& hat, float y, float z) {
    hat.Extrude(StarOutline(5, 0.068f, 0.036f), 0.03f, Yellow).At(0, y, z).Glossy().Glowing(0.3f);
}

Describe PeakedCap(Color crown, Color band) {
    return [=](Model& hat) {
        hat.Cylinder(0.32f, 0.1f, band).On(0, -0.01f, 0);
        hat.Lathe({{0.31f, 0.08f}, {0.4f, 0.19f}, {0.385f, 0.23f}, {0.2f, 0.27f}, {0, 0.28f}}, crown).Rotated(-4, 0, 0);
        hat.Ellipsoid({0.25f, 0.024f, 0.21f}, Ink).At(0, -0.015f, 0.27f).Rotated(16, 0, 0).Glossy().Essential();
        HatBadge(hat, 0.15f, 0.385f);
    };
}

void CustodianHelmet(Model& hat) {
    hat.Dome(0.335f, Navy).Scaled(1, 1.5f, 1);
    hat.Cone(0.39f, 0.33f, 0.05f, DarkNavy);
    hat.Sphere(0.05f, Silver).At(0, 0.52f, 0).Glossy();
    HatBadge(hat, 0.18f, 0.32f);
}

void CampaignHat(Model& hat) {
    hat.Cylinder(0.54f, 0.03f, Wood).Bevel(0.012f);
    hat.Lathe({{0.32f, 0}, {0.29f, 0.16f}, {0.16f, 0.3f}, {0, 0.34f}}, Wood);
    hat.Cone(0.33f, 0.32f, 0.07f, Navy).On(0, 0.01f, 0);
    HatBadge(hat, 0.14f, 0.31f);
}

void Beret(Model& hat) {
    hat.Torus(0.3f, 0.03f, Ink).At(0, 0.01f, 0);
    hat.Ellipsoid({0.39f, 0.15f, 0.35f}, DeepTeal).At(0.05f, 0.1f, 0).Rotated(0, 0, -12);
    HatBadge(hat, 0.1f, 0.345f);
}

void SirenHelmet(Model& hat) {
    hat.Dome(0.35f, Paper).Scaled(1, 0.8f, 1).Glossy();
    hat.Torus(0.34f, 0.028f, Navy);
    hat.Cylinder(0.12f, 0.05f, Charcoal).On(0, 0.26f, 0);
    hat.Capsule(0.1f, 0.3f, Blue).At(0, 0.33f, 0).Glowing();
    HatBadge(hat, 0.11f, 0.325f);
}

void PartyHat(Model& hat) {
    hat.Cone(0.24f, 0.01f, 0.55f, Purple).On(0, 0.08f, 0).FadeTo(Pink);
    hat.Torus(0.24f, 0.035f, Yellow).At(0, 0.09f, 0);
    hat.Sphere(0.06f, Yellow).At(0, 0.64f, 0);
    HatBadge(hat, 0.24f, 0.19f);
}

Parts Hats() {
    return {Hat("Patrol Cap", PeakedCap(Navy, Ink)),
            Hat("Captain's Cap", PeakedCap(Paper, Gold)),
            Hat("Tall Helmet", CustodianHelmet),
            Hat("Ranger Hat", CampaignHat),
            Hat("Beret", Beret),
            Hat("Siren Helmet", SirenHelmet),
            Hat("Party Hat", PartyHat)};
}

Parts Whiskers() {
    const auto grown = [](std::string name, void (*feature)(Model&, const Color&), Color color) {
        return BodyPart{std::move(name), OnHead([&](Model& head) { feature(head, color); })};
    };
    const auto motorway = [](Model& head) { Moustache(head, Hair), Sunglasses(head, Gold); };
    return {grown("Regulation Moustache", Moustache, Hair),
            grown("Handlebar", Handlebar, Ink),
            grown("Goatee", Goatee, Hair),
            grown("Full Beard", Beard, Hair),
            grown("Mutton Chops", MuttonChops, Orange),
            grown("Veteran's Beard", Beard, Paper),
            {"Motorway Special", OnHead(motorway)}};
}

BodyPart Shirt(std::string name, Color cloth, const Describe& detail) {
    const auto top = [&](Model& chest) {
        Trunk(chest, Physique, cloth);
        detail(chest);
    };
    const auto sleeve = [&](Model& arm) {
        ShortSleeve(arm, cloth).Scaled(1.08f);
        arm.Torus(0.112f, 0.016f, Yellow).At(0, -0.11f, 0).NearOnly();
        arm.Ellipsoid({0.09f, 0.035f, 0.07f}, Gold).At(0, 0.1f, 0).NearOnly();
    };
    return {std::move(name), OnBone(Bone::Chest, top) + OnBoth(Bone::LeftArm, sleeve)};
}

Describe CollarAndTie(Color collar, Color tie) {
    return [=](Model& chest) {
        Collar(chest, collar).Scaled(1.1f);
        Applique(chest, Physique, 0, 0.2f,
                 {{-0.02f, 0.13f}, {-0.042f, -0.1f}, {0, -0.16f}, {0.042f, -0.1f}, {0.02f, 0.13f}}, tie, 0.006f);
    };
}

void HiVis(Model& chest) {
    Band(chest, Physique, -0.05f, 0.33f, Lime).Glowing(0.2f);
    for (const float y : {0.01f, 0.11f}) Band(chest, Physique, y, y + 0.04f, Silver, 0.018f).Glossy().NearOnly();
}

void Armour(Model& chest) {
    Band(chest, Physique, -0.05f, 0.35f, Charcoal, 0.018f);
    for (const float x : {-0.12f, 0.f, 0.12f})
        chest.Box({0.1f, 0.13f, 0.06f}, Slate)
            .Bevel(0.015f)
            .At(Physique.Front(x, 0.06f, 0.03f))
            .Rotated(0, 160 * x, 0)
            .NearOnly();
}

void Braid(Model& chest) {
    Collar(chest, Gold).Scaled(1.1f);
    for (const float y : {0.f, 0.07f, 0.14f})
        chest
            .Tube({Physique.Front(-0.11f, y, 0.008f), Physique.Front(0, y, 0.008f), Physique.Front(0.11f, y, 0.008f)},
                  0.013f, Gold)
            .Glossy();
}

Parts Shirts() {
    return {Shirt("Duty Shirt", Navy, CollarAndTie(Sky, Ink)), Shirt("Summer Shirt", Blue, CollarAndTie(Navy, Navy)),
            Shirt("Hi-Vis Vest", Navy, HiVis), Shirt("Body Armour", DarkNavy, Armour),
            Shirt("Parade Jacket", Navy, Braid)};
}

BodyPart Pants(std::string name, Color cloth, std::optional<Color> stripe, const Describe& footwear) {
    const auto leg = [&](Model& thigh) {
        TrouserThigh(thigh, cloth);
        if (stripe) thigh.Rod({0.135f, 0, 0}, {0.116f, -0.27f, 0}, 0.016f, *stripe).Mirrored();
    };
    return {std::move(name), OnBone(Bone::Hips, [&](Model& hips) { Seat(hips, Physique, cloth); }) +
                                 OnBoth(Bone::LeftThigh, leg) + OnBoth(Bone::LeftShin, footwear)};
}

Describe Hemmed(Color cloth, Color shoe) {
    return [=](Model& shin) {
        TrouserShin(shin, cloth);
        Shoe(shin, shoe, Charcoal);
    };
}

void BareKnees(Model& shin) {
    shin.Limb({0, -0.2f, 0}, {0, -0.02f, 0}, 0.08f, 0.092f, Skin);
    shin.Cylinder(0.092f, 0.1f, Paper).At(0, -0.2f, 0);
    Shoe(shin, Ink, Charcoal);
}

void RidingBoots(Model& shin) {
    shin.Cone(0.112f, 0.135f, 0.32f, Ink).On(0, -0.3f, 0).Glossy();
    Shoe(shin, Ink, Charcoal);
}

Parts AllPants() {
    return {Pants("Duty Trousers", DarkNavy, {}, Hemmed(DarkNavy, Ink)), Pants("Patrol Shorts", Navy, {}, BareKnees),
            Pants("Riding Breeches", Sand, Navy, RidingBoots),
            Pants("Parade Trousers", Paper, Gold, Hemmed(Paper, Ink)),
            Pants("Tracksuit Bottoms", Blue, Paper, Hemmed(Blue, Paper))};
}

std::vector<OutfitItem> AddItems(const Person& person, const Parts& parts) {
    std::vector<OutfitItem> items;
    for (const BodyPart& part : parts) {
        OutfitItem item{part.name};
        for (const BodyPart::Piece& piece : part.pieces) {
            SceneObject& object = person.bones[piece.bone]->AddChild(part.name);
            object.SetActive(items.empty());
            object.Add<MeshRenderer>(piece.mesh);
            item.objects.push_back(&object);
        }
        items.push_back(std::move(item));
    }
    return items;
}

} // namespace

Officer AddOfficer(SceneObject& parent) {
    static const Pieces body = OnHead(Face) + OnBone(Bone::Chest, BadgeAndBelt) + BareArms(0.095f, Skin);
    static const Parts hats = Hats(), whiskers = Whiskers(), shirts = Shirts(), pants = AllPants();

    const Person person = AddPerson(parent, "OfficerModel");
    for (const BodyPart::Piece& piece : body) person.bones[piece.bone]->Add<MeshRenderer>(piece.mesh);
    return {person, AddItems(person, hats), AddItems(person, whiskers), AddItems(person, shirts),
            AddItems(person, pants)};
}

} // namespace Roviraz
