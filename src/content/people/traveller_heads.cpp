/*
 * Models the heads, hair, hats, brows, noses and facial extras of travellers, and returns them as
 * lists of named parts for one gender. Small drawing functions put shapes on a head, mostly placed
 * by angles in degrees to the right of and above the middle of the face, and wrappers turn those
 * functions into parts. Hairstyles build on one another: the short ones start from a crop and most
 * long ones from tied-back hair. Skin and hair shapes stay near white, while faces and hats carry
 * their own colours and go through `Painted`.
 */
#include "content/people/faces.hpp"
#include "content/people/traveller_parts.hpp"

namespace Roviraz::TravellerParts {

using namespace Anatomy;
using namespace Faces;
using namespace Palette;

namespace {

using SkinFeature = void (*)(Model&, const Color&);

// The skull and its features are all drawn in white, so that jowls or a chin blend into the head.
// The face has colours of its own, so it is a separate layer that goes through `Painted`.
BodyPart Head(std::string name, float earSize, std::vector<SkinFeature> skinFeatures, const Describe& face) {
    const auto skin = [&](Model& head) {
        Skull(head, White, earSize);
        for (const SkinFeature feature : skinFeatures) feature(head, White);
    };
    return {std::move(name), OnHead(skin) + Painted(OnHead(face))};
}

// A tuft of hair lying on the head at the given angles. Mind the order: this takes `roll` before
// `lift`, but `FacePatch` wants `lift` first. The shape is returned so that callers can mirror it.
Shape& Lock(Model& head, float right, float up, Vec3 radii, float roll = 0, float lift = 0) {
    return FacePatch(head, right, up, radii, White, lift, roll).Slot("Hair");
}

Shape& Puff(Model& head, Vec3 at, float radius) {
    return head.Sphere(radius, White).At(at).Slot("Hair");
}

// The base of the short styles, and what men wear under a hat. The extra lock is a sideburn, 72
// degrees round from the face and mirrored to the other side.
void Crop(Model& head) {
    Scalp(head, White);
    Lock(head, 72, 6, {0.035f, 0.08f, 0.03f}).Mirrored().NearOnly();
}

void SideParting(Model& head) {
    Crop(head);
    // Neither lock is mirrored: the large one sweeps to the right of the parting and the small one
    // to the left.
    Lock(head, 14, 46, {0.22f, 0.1f, 0.085f}, -14);
    Lock(head, -46, 38, {0.11f, 0.075f, 0.06f}, 35).NearOnly();
}

void Quiff(Model& head) {
    Crop(head);
    head.Limb({0, 0.27f, 0.02f}, {0.02f, 0.32f, 0.24f}, 0.13f, 0.105f, White).Scaled(1.45f, 1, 1).Slot("Hair");
}

// A cone that stands straight out from the head. Its centre is raised by half its length less
// 0.01, so the base sinks 0.01 into the scalp: a length of 0.17 puts the centre at 0.075 and the
// tip at 0.16. Pitching by 90 - `up` leaves it upright at the crown and lays it level at the
// height of the face.
void Spike(Model& head, float right, float up, float length) {
    head.Cone(0.075f, 0.012f, length, White)
        .At(FacePoint(right, up, length / 2 - 0.01f))
        .Rotated(90 - up, right, 0)
        .Slot("Hair");
}

void Spikes(Model& head) {
    Crop(head);
    Spike(head, 0, 88, 0.17f);
    // A ring of seven, about 51 degrees apart, round the one on the crown. At 57 degrees up, each
    // leans 33 degrees outward.
    for (int i = 0; i < 7; ++i) Spike(head, float(i) * 360 / 7, 57, 0.16f);
}

void Mohawk(Model& head) {
    // `up` runs 44, 67, 90, 113, 136, 159. Values past 90 carry on over the crown and down the
    // back, so `right` can stay 0 for the whole crest. With no scalp beneath it, the sides are
    // bare.
    for (int i = 0; i < 6; ++i) Spike(head, 0, 44 + 23 * float(i), 0.22f);
}

void Curls(Model& head) {
    Scalp(head, White, 0.05f);
    // One big ball fills out the back and top, and the small ones, listed for the right side and
    // mirrored, break up its edge.
    Puff(head, {0, 0.2f, -0.09f}, 0.31f);
    for (const Vec2& place :
         {Vec2(18, 47), Vec2(56, 38), Vec2(86, 22), Vec2(124, 6), Vec2(160, -6), Vec2(75, 58), Vec2(140, 40)})
        Puff(head, FacePoint(place.x, place.y, 0.04f), 0.125f).Mirrored().NearOnly();
}

void Horseshoe(Model& head) {
    // Three locks from ear to nape that drop as they go back, with `up` at 10, 4 and about -2. No
    // scalp is drawn, which leaves the top bald.
    for (const float right : {88.f, 124.f, 161.f})
        Lock(head, right, 10 - (right - 88) / 6, {0.125f, 0.09f, 0.06f}).Mirrored();
}

void Bangs(Model& head) {
    Lock(head, 27, 39, {0.18f, 0.085f, 0.06f}, -24).Mirrored().NearOnly();
}

// Scalp and fringe without any length, for the styles below to hang or pile their hair on. `Bob`
// has a fuller scalp and a fringe of its own, so it does not start from here.
void TiedBack(Model& head) {
    Scalp(head, White, 0.03f, 98);
    Bangs(head);
}

void Bob(Model& head) {
    Scalp(head, White, 0.04f, 104);
    Lock(head, 0, 40, {0.24f, 0.09f, 0.075f});
    head.Ellipsoid({0.13f, 0.24f, 0.23f}, White).At(0.27f, -0.04f, -0.04f).Rotated(0, 0, 6).Mirrored().Slot("Hair");
}

void LongHair(Model& head) {
    TiedBack(head);
    head.Ellipsoid({0.35f, 0.4f, 0.2f}, White).At(0, -0.13f, -0.19f).Slot("Hair");
    head.Limb({0.29f, -0.3f, 0.05f}, {0.28f, 0.08f, 0.02f}, 0.06f, 0.1f, White).Mirrored().Slot("Hair").NearOnly();
}

void Ponytail(Model& head) {
    TiedBack(head);
    Puff(head, {0, 0.25f, -0.33f}, 0.11f);
    // Runs from the tip up to the root, so the first radius, 0.04, is the thin lower end and 0.115
    // the thick top, tucked under the bobble.
    head.Limb({0, -0.15f, -0.46f}, {0, 0.17f, -0.43f}, 0.04f, 0.115f, White).Slot("Hair");
}

void Pigtails(Model& head) {
    TiedBack(head);
    head.Limb({0.46f, -0.2f, -0.08f}, {0.39f, 0.06f, -0.08f}, 0.04f, 0.11f, White).Mirrored().Slot("Hair");
}

void TopKnot(Model& head) {
    TiedBack(head);
    Puff(head, {0, 0.39f, -0.12f}, 0.14f);
}

void TwinBuns(Model& head) {
    TiedBack(head);
    Puff(head, {0.25f, 0.31f, -0.05f}, 0.12f).Mirrored();
}

/// A hat over some hair. It is modelled level, on a brim at y = 0, and then pushed back on the head.
BodyPart Hatted(std::string name, const Describe& hair, const Describe& describe) {
    // The hat gets a model of its own so that one move and one tilt place all its pieces together.
    // Choose hair that stays low: a beanie's dome tops out near 0.14 + 0.31 = 0.45, but the ball
    // of `TopKnot` reaches 0.39 + 0.14 = 0.53 and would stick out.
    Model hat;
    describe(hat);
    return {std::move(name), OnHead(hair) + Painted(OnHead([&](Model& head) {
                                 head.Add(hat).At(0, 0.14f, -0.02f).Rotated(-14, 0, 0);
                             }))};
}

Describe Beanie(Color wool) {
    return [=](Model& hat) {
        hat.Dome(0.34f, wool).Scaled(1, 0.92f, 1);
        hat.Torus(0.315f, 0.052f, wool.Scaled(0.85f)).NearOnly();
        // The wool ends at 0.34 * 0.92 = 0.313, and the bobble reaches down to 0.285, so it is set
        // into the hat and does not float.
        hat.Sphere(0.075f, Paper).At(0, 0.36f, 0);
    };
}

Describe BallCap(Color cloth) {
    return [=](Model& hat) {
        hat.Dome(0.345f, cloth).Scaled(1, 0.78f, 1);
        hat.Ellipsoid({0.22f, 0.022f, 0.22f}, Paper).At(0, 0.01f, 0.3f).Rotated(10, 0, 0);
        // The dome is 0.345 * 0.78 = 0.269 high, so the button is half sunk in its top.
        hat.Sphere(0.028f, Paper).At(0, 0.27f, 0);
    };
}

Describe StrawHat(float brim, Color ribbon) {
    return [=](Model& hat) {
        hat.Cone(brim, 0.33f, 0.05f, Sand);
        hat.Dome(0.335f, Sand).Scaled(1, 0.85f, 1);
        // Tapers from 0.345 to 0.325 around a dome of radius 0.335, to hug the crown just above
        // the brim.
        hat.Cone(0.345f, 0.325f, 0.08f, ribbon).On(0, 0.02f, 0).NearOnly();
    };
}

BodyPart Plain(std::string name, const Describe& describe) {
    return {std::move(name), OnHead(describe)};
}

BodyPart BrowPair(std::string name, float thickness, float slant) {
    return Plain(std::move(name), [=](Model& head) { Brows(head, thickness, slant, White.Scaled(0.8f)); });
}

BodyPart Nose(std::string name, Vec3 radii) {
    return Plain(std::move(name), [=](Model& head) {
        // Slightly less green and blue than the white of the skull, so the nose looks warmer than
        // the skin around it.
        FacePatch(head, 0, -9, radii, {1, 0.88f, 0.85f}, 0.008f).Slot("Skin").NearOnly();
    });
}

// Fits a feature that takes a colour to `Plain`, whose descriptions take just the head, by always
// passing white.
BodyPart Whiskers(std::string name, SkinFeature feature) {
    return Plain(std::move(name), [=](Model& head) { feature(head, White); });
}

} // namespace

// Each head pairs its eyes with a mouth and, where listed, features of the skin such as jowls or
// heavy lids. Hair, brows and noses come from other lists, so a face here must work with any of
// them.
Parts Heads(NPCGender gender) {
    if (gender == NPCGender::Male) {
        return {Head("Cheery", 1, {}, [](Model& face) { RoundEyes(face), Grin(face); }),
                Head("Chubby", 1, {Jowls, Blush}, [](Model& face) { BeadyEyes(face), Smile(face); }),
                Head("Jet-lagged", 1.1f, {HeavyLids}, [](Model& face) { RoundEyes(face), Smile(face, 9, -1); }),
                Head("Lantern jaw", 0.9f, {Chin}, [](Model& face) { RoundEyes(face, 0.85f), Smile(face, 15, 4); }),
                Head("Bookish", 1.35f, {},
                     [](Model& face) { BeadyEyes(face), Spectacles(face, Coffee), Smile(face, 9, 3); }),
                Head("Holiday", 1, {Jowls}, [](Model& face) { Sunglasses(face, Orange), Grin(face); }),
                Head("Lost", 1.25f, {}, [](Model& face) { RoundEyes(face, 1.1f), Gasp(face); })};
    }
    return {
        Head("Bright", 0.85f, {Blush}, [](Model& face) { RoundEyes(face), Lashes(face), Smile(face); }),
        Head("Laughing", 0.85f, {Jowls, Blush}, [](Model& face) { BeadyEyes(face), Grin(face); }),
        Head("Unimpressed", 0.85f, {HeavyLids}, [](Model& face) { RoundEyes(face), Lips(face, Color::Hex(0xC2456B)); }),
        Head("Studious", 0.9f, {Blush},
             [](Model& face) { BeadyEyes(face), Spectacles(face, Purple), Smile(face, 10, 4); }),
        Head("Film star", 0.85f, {}, [](Model& face) { Sunglasses(face, Paper), Lips(face, Color::Hex(0xD8566A)); }),
        Head("Late", 0.9f, {Blush}, [](Model& face) { RoundEyes(face), Lashes(face), Gasp(face); })};
}

Parts Hairdos(NPCGender gender) {
    if (gender == NPCGender::Male) {
        return {Plain("Crop", Crop),
                Plain("Side parting", SideParting),
                Plain("Quiff", Quiff),
                Plain("Spikes", Spikes),
                Plain("Mohawk", Mohawk),
                Plain("Curls", Curls),
                Plain("Horseshoe", Horseshoe),
                Hatted("Beanie", Crop, Beanie(Orange)),
                Hatted("Ball cap", Crop, BallCap(Green)),
                Hatted("Panama", Crop, StrawHat(0.46f, Coffee))};
    }
    return {Plain("Bob", Bob),
            Plain("Long", LongHair),
            Plain("Ponytail", Ponytail),
            Plain("Pigtails", Pigtails),
            Plain("Top knot", TopKnot),
            Plain("Twin buns", TwinBuns),
            Plain("Curls", Curls),
            Hatted("Sun hat", LongHair, StrawHat(0.58f, Pink)),
            Hatted("Bobble hat", Pigtails, Beanie(Mint))};
}

Parts Eyebrows(NPCGender gender) {
    // Brows differ between the genders in thickness alone. The bushy pair is 1.45 times as thick,
    // about 0.032 for men and 0.020 for women.
    const float thickness = gender == NPCGender::Male ? 0.022f : 0.014f;
    return {BrowPair("Calm", thickness, -5), BrowPair("Worried", thickness, -20), BrowPair("Cross", thickness, 16),
            BrowPair("Bushy", 1.45f * thickness, 2)};
}

Parts Noses(NPCGender gender) {
    // Scales all three radii, so a nose keeps its shape: the button is 0.045 wide for men and
    // about 0.032 for women.
    const float size = gender == NPCGender::Male ? 1 : 0.72f;
    return {Nose("Button", size * Vec3(0.045f, 0.04f, 0.045f)), Nose("Bulb", size * Vec3(0.066f, 0.058f, 0.07f)),
            Nose("Beak", size * Vec3(0.038f, 0.045f, 0.105f)), Nose("Broad", size * Vec3(0.074f, 0.04f, 0.05f))};
}

Parts FacialHair(NPCGender gender) {
    if (gender == NPCGender::Male) {
        return {Whiskers("Moustache", Moustache), Whiskers("Handlebar", Handlebar), Whiskers("Goatee", Goatee),
                Whiskers("Beard", Beard), Whiskers("Mutton chops", MuttonChops)};
    }
    // Women get marks and jewellery in this list in place of whiskers. These have their own
    // colours and so go through `Painted`, unlike the whiskers, which are drawn in white.
    const auto freckles = [](Model& head) {
        for (const Vec2& place : {Vec2(24, -13), Vec2(31, -11), Vec2(29, -17)})
            head.Sphere(0.009f, Brown).At(FacePoint(place.x, place.y, 0.008f)).Mirrored();
    };
    const auto hoops = [](Model& head) {
        head.Torus(0.05f, 0.011f, Gold).At(FacePoint(84, -26, 0.045f)).Rotated(90, 20, 0).Mirrored().Glossy();
    };
    const auto beautySpot = [](Model& head) { head.Sphere(0.012f, Coffee).At(FacePoint(22, -23)); };
    return {{"Freckles", Painted(OnHead(freckles))},
            {"Hoops", Painted(OnHead(hoops))},
            {"Beauty spot", Painted(OnHead(beautySpot))}};
}

} // namespace Roviraz::TravellerParts
