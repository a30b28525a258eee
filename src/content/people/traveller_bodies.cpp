/*
 * Models what travellers wear below the head, along with their bare arms, and returns it as lists
 * of named parts. A body part joins trunk, seat or skirt, and sleeves in one piece, with a detail
 * function adding the decoration that tells one outfit from another. Neckwear, arms and legs are
 * separate lists, so they have to fit whichever body they meet. Pieces left white and given a slot
 * such as "Shirt" or "Pants" are told apart by that name, while the rest carry a palette colour of
 * their own.
 */
#include "content/people/traveller_parts.hpp"

namespace Roviraz::TravellerParts {

using namespace Anatomy;
using namespace Palette;

namespace {

/// The same cloth, in shadow.
constexpr Color Trim = White.Scaled(0.78f);

using Detail = void (*)(Model& chest, Build build);

enum class Sleeves { Short, Long };
enum class Below { Trousers, Skirt };

// Makes one outfit from a build, a decoration and a choice of sleeves and lower half. `detail`
// runs after the trunk is laid down and gets the same build, so that its pieces can follow that
// trunk's surface. The lambdas capture by reference, so they must be run before this function
// returns.
BodyPart Body(std::string name, Build build, Detail detail, Sleeves sleeves, Below below = Below::Trousers) {
    const auto top = [&](Model& chest) {
        Trunk(chest, build, White).Slot("Shirt");
        detail(chest, build);
    };
    const auto bottom = [&](Model& hips) {
        if (below == Below::Trousers) {
            Seat(hips, build, White).Slot("Pants");
            return;
        }
        // The profile runs from the middle of the underside out to the hem and then up to the
        // waist, which closes the skirt from below. The hem hangs at -0.26, while the knee is at
        // -0.08 - 0.28 = -0.36, so it ends 0.1 m above the knee. Using the "Shirt" slot makes top
        // and skirt read as one dress.
        const float hem = build.waist + 0.13f;
        hips.Lathe({{0, -0.24f}, {hem, -0.26f}, {hem - 0.04f, -0.1f}, {build.waist - 0.02f, 0.1f}}, White)
            .Scaled(1, 1, 0.92f)
            .Slot("Shirt");
        // Takes the same 0.92 squash in depth as the skirt, or the trim would stand off the hem at
        // front and back.
        hips.Torus(hem, 0.022f, Paper).At(0, -0.255f, 0).Scaled(1, 1, 0.92f).NearOnly();
    };
    const Pieces arms = sleeves == Sleeves::Long
                            ? LongSleeves(White, Trim, "Shirt")
                            : OnBoth(Bone::LeftArm, [](Model& arm) { ShortSleeve(arm, White).Slot("Shirt"); });
    return {std::move(name), OnBone(Bone::Chest, top) + OnBone(Bone::Hips, bottom) + arms};
}

void StarTee(Model& chest, Build build) {
    Collar(chest, Trim).Slot("Shirt");
    Applique(chest, build, 0, 0.16f, StarOutline(5, 0.11f, 0.05f), Paper, -0.002f);
}

void HeartTee(Model& chest, Build build) {
    Collar(chest, Trim).Slot("Shirt");
    // One counter-clockwise loop: right lobe, left lobe, then the tip at the bottom. The right arc
    // ends at 160 degrees near (0.001, 0.036) and the left begins at 20 degrees near (-0.001,
    // 0.036), so they meet in the notch. Adding the points in another order would make the outline
    // cross itself.
    std::vector<Vec2> heart = Arc({0.045f, 0.02f}, 0.047f, -40, 160, 5);
    for (const Vec2& point : Arc({-0.045f, 0.02f}, 0.047f, 20, 220, 5)) heart.push_back(point);
    heart.emplace_back(0, -0.09f);
    Applique(chest, build, 0, 0.17f, heart, Paper, -0.002f);
}

void Stripes(Model& chest, Build build) {
    // Stripes 0.055 high that start 0.13 apart, which leaves 0.075 of shirt between them.
    for (const float y : {-0.03f, 0.1f, 0.23f}) Band(chest, build, y, y + 0.055f, Paper, 0.007f).NearOnly();
}

void Flowers(Model& chest, Build build) {
    Collar(chest, Paper);
    // The flowers are laid out once on a model of their own, then added twice, the second time
    // turned half round to cover the back.
    Model print;
    for (const Vec2& place : {Vec2(-0.15f, 0.25f), Vec2(0.12f, 0.22f), Vec2(-0.09f, 0.08f), Vec2(0.19f, 0.03f),
                              Vec2(0.04f, -0.02f), Vec2(-0.22f, -0.01f)})
        Applique(print, build, place.x, place.y, StarOutline(5, 0.052f, 0.032f), Paper, -0.007f);
    chest.Add(print);
    chest.Add(print).Rotated(0, 180, 0);
}

void Cardigan(Model& chest, Build build) {
    Collar(chest, Paper);
    Band(chest, build, -0.105f, -0.05f, Trim).Slot("Shirt").NearOnly();
    Buttons(chest, build, Paper);
    Applique(chest, build, 0, 0.32f, {{-0.09f, 0.07f}, {0, -0.08f}, {0.09f, 0.07f}}, Paper, 0);
}

void Blazer(Model& chest, Build build) {
    Collar(chest, Paper);
    Applique(chest, build, 0, 0.28f, {{-0.11f, 0.1f}, {0, -0.14f}, {0.11f, 0.1f}}, Paper, 0);
    // The tie lies over the shirt front, so it has an offset of 0.012 where the shirt front has 0.
    // It uses the "Pants" slot to match the trousers and not the jacket.
    Applique(chest, build, 0, 0.24f,
             {{-0.018f, 0.1f}, {-0.036f, -0.07f}, {0, -0.12f}, {0.036f, -0.07f}, {0.018f, 0.1f}}, White, 0.012f)
        .Slot("Pants");
    Applique(chest, build, 0.18f, 0.02f, {{-0.05f, 0.012f}, {-0.05f, -0.012f}, {0.05f, -0.012f}, {0.05f, 0.012f}}, Trim)
        .Mirrored()
        .Slot("Shirt");
}

void Hoodie(Model& chest, Build build) {
    chest.Torus(0.2f, 0.075f, Trim).At(0, 0.42f, -0.06f).Rotated(8, 0, 0).Slot("Shirt").NearOnly();
    Applique(chest, build, 0, 0.02f, {{-0.13f, -0.055f}, {0.13f, -0.055f}, {0.085f, 0.06f}, {-0.085f, 0.06f}}, Trim,
             -0.006f)
        .Slot("Shirt");
    chest.Rod(build.Front(0.06f, 0.35f, 0.015f), build.Front(0.07f, 0.2f, 0.015f), 0.011f, Paper).Mirrored();
}

void Dungarees(Model& chest, Build build) {
    Band(chest, build, -0.105f, 0.08f, White).Slot("Pants");
    Applique(chest, build, 0, 0.14f, {{-0.13f, -0.07f}, {0.13f, -0.07f}, {0.12f, 0.08f}, {-0.12f, 0.08f}}, White,
             -0.003f)
        .Slot("Pants");
    // Flips a point from the chest to the back. The strap climbs from the bib over the shoulder at
    // z = 0, then comes down through the same points with z negated, and ends lower, at y = 0.06.
    const auto behind = [](Vec3 point) { return point * Vec3(1, 1, -1); };
    const Vec3 bib = build.Front(0.1f, 0.2f), shoulder = build.Front(0.15f, 0.36f);
    chest
        .Tube({bib, shoulder, {0.2f, 0.43f, 0}, behind(shoulder), behind(bib), behind(build.Front(0.08f, 0.06f))},
              0.024f, White)
        .Mirrored()
        .Slot("Pants")
        .NearOnly();
    // The buttons sit near the bib end of the straps. Their offset of 0.025 just clears the
    // strap's radius of 0.024, so they are not buried in it.
    chest.Sphere(0.022f, Gold).At(build.Front(0.095f, 0.19f, 0.025f)).Mirrored();
}

void Puffer(Model& chest, Build build) {
    // Each ring is 0.07 thick in radius and is drawn in by 0.035, so it bulges 0.035 beyond the
    // trunk. The rings are at most 0.12 apart and 0.14 thick, so neighbours overlap and leave no
    // gap.
    for (const float y : {-0.05f, 0.07f, 0.19f, 0.3f})
        chest.Torus(build.RadiusAt(y) - 0.035f, 0.07f, White).At(0, y, 0).Scaled(1, 1, 0.88f).Slot("Shirt").NearOnly();
    Collar(chest, Cream).Scaled(1.1f, 1.5f, 1.1f);
}

void Sash(Model& chest, Build build) {
    Collar(chest, Paper);
    // Shares the "Pants" slot, so that the waistband contrasts with a dress that is in the "Shirt"
    // slot from top to hem.
    Band(chest, build, -0.105f, -0.02f, White).Slot("Pants").NearOnly();
}

// Neckwear is described without a `Build`, so its fixed measurements have to suit slim and broad
// chests alike.
BodyPart AroundNeck(std::string name, const Describe& describe) {
    return {std::move(name), OnBone(Bone::Chest, describe)};
}

void Scarf(Model& chest) {
    chest.Torus(0.21f, 0.07f, Cream).At(0, 0.42f, 0.01f).Rotated(8, 0, 0);
    chest.Box({0.12f, 0.3f, 0.05f}, Cream).Bevel(0.02f).At(0.12f, 0.25f, 0.3f).Rotated(-20, 14, 6).NearOnly();
}

void NeckPillow(Model& chest) {
    std::vector<Vec3> horseshoe;
    // The arc covers 290 degrees, from 125 round to 415, which is 55 again. That leaves an opening
    // of 70 degrees centred on 90, and since the arc's y becomes z, the opening faces forward.
    for (const Vec2& point : Arc({}, 0.26f, 125, 415, 9)) horseshoe.emplace_back(point.x, 0.45f, point.y);
    chest.Tube(horseshoe, 0.085f, Sky).NearOnly();
    // Rounds off one open end, and the mirrored copy does the other.
    chest.Sphere(0.086f, Sky).At(horseshoe.front()).Mirrored().NearOnly();
}

void Garland(Model& chest) {
    constexpr std::array Petals{Pink, Yellow, Paper};
    // Stops at 330 degrees because 360 would put a flower on top of the first. Height falls as the
    // arc comes forward: at the front, where y is 0.28, it is 0.39 - 0.078 = 0.31, and at the back
    // about 0.47, so the garland droops over the chest.
    for (size_t i = 0; const Vec2& point : Arc({}, 0.28f, 0, 330, 11))
        chest.Sphere(0.062f, Petals[i++ % Petals.size()])
            .At(0.92f * point.x, 0.39f - 0.28f * point.y, point.y + 0.02f)
            .NearOnly();
}

void Camera(Model& chest) {
    chest.Tube({{0.09f, 0.24f, 0.33f}, {0.17f, 0.39f, 0.2f}, {0.2f, 0.44f, 0}}, 0.012f, Coffee).Mirrored();
    chest.Box({0.22f, 0.14f, 0.11f}, Charcoal).Bevel(0.02f).At(0, 0.18f, 0.33f).NearOnly();
    // Starts at z = 0.38, just inside the camera's front face at 0.33 + 0.055 = 0.385, so no gap
    // shows behind the lens.
    chest.Rod({0, 0.18f, 0.38f}, {0, 0.18f, 0.44f}, 0.05f, Silver).Glossy();
    chest.Ellipsoid({0.038f, 0.038f, 0.012f}, Navy).At(0, 0.18f, 0.44f).Glossy();
}

void Headphones(Model& chest) {
    chest.Torus(0.23f, 0.022f, Charcoal).At(0, 0.44f, -0.02f).Rotated(10, 0, 0).NearOnly();
    chest.Ellipsoid({0.08f, 0.08f, 0.05f}, Lime).At(0.16f, 0.38f, 0.22f).Rotated(-30, 35, 0).Mirrored().NearOnly();
}

void Pearls(Model& chest) {
    // Covers the front half alone, from 10 to 170 degrees. The string hangs from about y = 0.41 at
    // its ends to 0.305 in the middle.
    for (const Vec2& point : Arc({}, 0.25f, 10, 170, 10))
        chest.Sphere(0.03f, Paper).At(0.88f * point.x, 0.43f - 0.5f * point.y, 1.05f * point.y + 0.04f).Glossy();
}

void BowTie(Model& chest) {
    // Turned on its side, the cone has its narrow end at the knot, and the mirrored copy makes the
    // other wing.
    chest.Cone(0.06f, 0.015f, 0.1f, Plum).At(0.05f, 0.36f, 0.26f).Scaled(1, 1, 0.5f).Rotated(0, 0, 90).Mirrored();
    chest.Sphere(0.028f, Plum).At(0, 0.36f, 0.27f);
}

// `footwear` describes the whole shin and not just the shoe, so it must bring the trouser leg with
// it. `KneeSocks` leaves that out, which is how the same thighs become shorts.
BodyPart Trousers(std::string name, const Describe& footwear) {
    return {std::move(name), OnBoth(Bone::LeftThigh, [](Model& thigh) { TrouserThigh(thigh, White).Slot("Pants"); }) +
                                 OnBoth(Bone::LeftShin, footwear)};
}

Describe Shoes(Color upper, Color sole) {
    // Captures by value, since the description is run after this function has returned and its
    // parameters are gone.
    return [=](Model& shin) {
        TrouserShin(shin, White).Slot("Pants");
        Shoe(shin, upper, sole);
    };
}

Describe Boots(Color leather) {
    return [=](Model& shin) {
        TrouserShin(shin, White).Slot("Pants").NearOnly();
        shin.Cone(0.115f, 0.132f, 0.24f, leather).On(0, -0.3f, 0);
        Shoe(shin, leather, Coffee);
    };
}

void KneeSocks(Model& shin) {
    shin.Limb({0, -0.2f, 0}, {0, -0.02f, 0}, 0.08f, 0.092f, Paper);
    shin.Torus(0.082f, 0.016f, Teal).At(0, -0.14f, 0).NearOnly();
    Shoe(shin, Wood, Coffee);
}

} // namespace

Parts Bodies(NPCGender gender) {
    using enum Sleeves;
    // Each entry fixes the build together with the outfit, so a decoration can come back on
    // another figure: `Stripes` is both a slim, long-sleeved sailor and a broad, short-sleeved
    // rugby shirt.
    if (gender == NPCGender::Male) {
        return {Body("Star tee", Average, StarTee, Short),    Body("Sailor", Slim, Stripes, Long),
                Body("Holiday shirt", Round, Flowers, Short), Body("Blazer", Broad, Blazer, Long),
                Body("Hoodie", Average, Hoodie, Long),        Body("Dungarees", Round, Dungarees, Short),
                Body("Puffer", Average, Puffer, Long),        Body("Cardigan", Round, Cardigan, Long),
                Body("Rugby shirt", Broad, Stripes, Short)};
    }
    return {Body("Heart tee", Slim, HeartTee, Short),
            Body("Sundress", Slim, Sash, Short, Below::Skirt),
            Body("Flowery dress", Round, Flowers, Short, Below::Skirt),
            Body("Cardigan", Average, Cardigan, Long, Below::Skirt),
            Body("Hoodie", Slim, Hoodie, Long),
            Body("Dungarees", Average, Dungarees, Long),
            Body("Puffer", Slim, Puffer, Long),
            Body("Sailor", Round, Stripes, Short)};
}

Parts Clothes(NPCGender gender) {
    return {AroundNeck("Scarf", Scarf),
            AroundNeck("Neck pillow", NeckPillow),
            AroundNeck("Garland", Garland),
            AroundNeck("Camera", Camera),
            AroundNeck("Headphones", Headphones),
            gender == NPCGender::Male ? AroundNeck("Bow tie", BowTie) : AroundNeck("Pearls", Pearls)};
}

Parts Arms(NPCGender gender) {
    const float thickness = gender == NPCGender::Male ? 0.085f : 0.076f;
    const auto watch = [](Model& forearm) {
        forearm.Torus(0.07f, 0.018f, Coffee).At(0, -0.185f, 0).NearOnly();
        // Left is -x, so the dial is on the outer side of the left wrist.
        forearm.Ellipsoid({0.016f, 0.036f, 0.036f}, Gold).At(-0.085f, -0.185f, 0).Glossy();
    };
    // Built once and used by two entries; the watch is simply added to the plain arms. The sturdy
    // pair is 0.014 thicker, 0.099 for men and 0.09 for women.
    const Pieces plain = BareArms(thickness, White);
    return {{"Plain", plain},
            {"Wristwatch", plain + Painted(OnBone(Bone::LeftForearm, watch))},
            {"Sturdy", BareArms(thickness + 0.014f, White)}};
}

Parts Legs() {
    return {Trousers("Trainers", Shoes(Paper, Steel)),
            Trousers("Brogues", Shoes(Brown, Coffee)),
            Trousers("Loud trainers", Shoes(Coral, Paper)),
            Trousers("Boots", Boots(Brown)),
            Trousers("Wellies", Boots(Yellow)),
            Trousers("Shorts", KneeSocks)};
}

} // namespace Roviraz::TravellerParts
