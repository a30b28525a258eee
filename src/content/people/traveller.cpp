/*
 * Assembles a traveller: a bare person plus a `RandomNpcGenerator` that is handed the bones, the
 * lists of parts for both genders, the textures and the colours to choose from. Parts and textures
 * are built once, when the first traveller is added, and kept in static storage for later ones. No
 * look is chosen here; the generator receives the same choices for each traveller.
 */
#include "content/people/person.hpp"
#include "content/people/traveller_parts.hpp"
#include "engine/core/scene_object.hpp"
#include "engine/render/texture.hpp"

namespace Roviraz {
namespace {

using namespace Palette;
using namespace TravellerParts;

/// Soft shading down every piece, which darkens the creases where pieces meet.
TexturePtr BaseTexture(std::string name, Color shade) {
    // White down to v = 0.55, then easing to `shade` at v = 1. Half-way along the ramp, at v =
    // 0.775, a shade of 0.86 gives 0.93.
    return PaintTexture(std::move(name), 4, 32, [=](Image& image) {
        image.Shade([=](Vec2 uv) { return Lerp(White, shade, SmoothStep(InverseLerp(0.55f, 1, uv.y))); });
    });
}

/// Strands from the crown down, with a band of sheen.
TexturePtr HairTexture(std::string name, float strands) {
    // Brightness peaks at 0.87 + 0.05 + 0.08 = 1, so it never passes white. The sheen is centred
    // on v = 0.25 and has faded out 0.2 away from it. `strands` should be a whole number: then the
    // sine ends at u = 1 where it began at u = 0, and no seam shows.
    return PaintTexture(std::move(name), 128, 32, [=](Image& image) {
        image.Shade([=](Vec2 uv) {
            const float strand = std::sin(Tau * uv.x * strands + 2 * std::sin(Tau * uv.x * 3));
            return White.Scaled(0.87f + 0.05f * strand + 0.08f * (1 - SmoothStep(std::abs(uv.y - 0.25f) * 5)));
        });
    });
}

// All the parts and textures of one gender. The lists are filled by default initialisers that read
// `gender`, so it must stay the first member and must be given by whoever creates a `Wardrobe`.
struct Wardrobe {
    NPCGender gender;
    TexturePtr baseTexture, hairTexture;
    Parts heads = Heads(gender), hairdos = Hairdos(gender), eyebrows = Eyebrows(gender), noses = Noses(gender);
    Parts facialHair = FacialHair(gender), bodies = Bodies(gender), clothes = Clothes(gender), arms = Arms(gender);
};

void SetMaleParts(RandomNpcGenerator& looks) {
    // Static, so the modelling and painting happen on the first call and not again for each
    // traveller.
    static const Wardrobe men{NPCGender::Male, BaseTexture("Male base", {0.86f, 0.85f, 0.87f}),
                              HairTexture("Male hair", 22)};
    looks.maleHeadTypes.parts = men.heads;
    looks.maleHairTypes = {true, 10, men.hairdos};
    looks.maleEyebrowTypes.parts = men.eyebrows;
    looks.maleNoseTypes.parts = men.noses;
    looks.maleFacialHairTypes.parts = men.facialHair;
    looks.maleBodyTypes.parts = men.bodies;
    looks.maleClothesTypes.parts = men.clothes;
    looks.maleArmTypes.parts = men.arms;
    looks.maleBaseTexture = men.baseTexture;
    looks.maleHairTexture = men.hairTexture;
}

void SetFemaleParts(RandomNpcGenerator& looks) {
    static const Wardrobe women{NPCGender::Female, BaseTexture("Female base", {0.92f, 0.86f, 0.88f}),
                                HairTexture("Female hair", 14)};
    looks.femaleHeadTypes.parts = women.heads;
    looks.femaleHairTypes = {true, 2, women.hairdos};
    looks.femaleEyebrowTypes.parts = women.eyebrows;
    looks.femaleNoseTypes.parts = women.noses;
    looks.femaleFacialHairTypes = {true, 60, women.facialHair};
    looks.femaleBodyTypes.parts = women.bodies;
    looks.femaleClothesTypes.parts = women.clothes;
    looks.femaleArmTypes.parts = women.arms;
    looks.femaleBaseTexture = women.baseTexture;
    looks.femaleHairTexture = women.hairTexture;
}

/// No shirt is navy, which is the officers', or red, which means danger.
void SetColors(RandomNpcGenerator& looks) {
    constexpr auto Hex = [](uint32_t rgb) { return Color::Hex(rgb); };
    looks.skinColors = {Hex(0xFFDCC0), Hex(0xF7C59B), Hex(0xE3A876), Hex(0xC68652), Hex(0x9C6540), Hex(0x774A30)};
    looks.hairColors = {Hex(0x2B2630), Hex(0x3D2A22), Hex(0x6B4226), Hex(0x8E3B24), Hex(0xF0C560),
                        Hex(0xDB7030), Hex(0xA9A9B2), Hex(0xF0EDE8), Hex(0xD678B4)};
    looks.shirtColors = {Teal, Mint,   Green, Lime, Yellow,        Orange,       Coral,
                         Pink, Purple, Sky,   Sand, Hex(0xB5508A), Hex(0x7C9A5A)};
    looks.pantsColors = {Hex(0x5583BC), Hex(0x86A9D0), Charcoal, Slate, Brown, Hex(0xC4AA7A), Hex(0x64764A), Plum};
}

} // namespace

Person AddTraveller(SceneObject& parent) {
    // One list of legs serves both genders, so it stays outside `Wardrobe`.
    static const Parts legs = Legs();
    const Person person = AddPerson(parent, "TravellerModel");
    auto& looks = person.model->Add<RandomNpcGenerator>();
    // The generator gets the bones in the order of `Bone::Id`, which is also how the parts name
    // the bone they belong to.
    looks.SetBones(person.bones);
    SetMaleParts(looks);
    SetFemaleParts(looks);
    looks.legTypes.parts = legs;
    SetColors(looks);
    return person;
}

} // namespace Roviraz
