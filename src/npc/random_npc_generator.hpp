#pragma once

#include <span>

#include "engine/core/color.hpp"
#include "engine/render/mesh_renderer.hpp"
#include "helpers/tov_random.hpp"

namespace Roviraz {

enum class NPCGender { Male, Female };

/// One choice for a slot of the body, such as a hairdo or a pair of legs: meshes that ride on bones.
struct BodyPart {
    struct Piece {
        /// An index into the generator's bones.
        size_t bone;
        MeshPtr mesh;
        /// Keeps the colours and textures that it was modelled with: eyes, hats, watches.
        bool dontChangeColor = false;
    };

    std::string name;
    std::vector<Piece> pieces;
};

/// Dresses a body from a seed. Every peer must arrive at the same look, so the number and order of draws never change.
class RandomNpcGenerator final : public Component {
public:
    struct PartList {
        bool allowNone = false;
        /// In percent; it counts only with `allowNone`.
        unsigned noneChance = 10;
        std::span<const BodyPart> parts;
    };

    /// What was chosen; an empty slot is null.
    struct Look {
        NPCGender gender = NPCGender::Male;
        Color skinColor, hairColor, shirtColor, pantsColor;
        const BodyPart *head{}, *hair{}, *eyebrows{}, *nose{}, *facialHair{}, *body{}, *arms{}, *clothes{}, *legs{};

        bool operator==(const Look&) const = default;
    };

    bool randomizeGender = true;
    NPCGender defaultGender = NPCGender::Male;
    unsigned femaleChance = 50;

    PartList maleHeadTypes, maleHairTypes{true, 20}, maleEyebrowTypes{true, 10}, maleNoseTypes;
    PartList maleFacialHairTypes{true, 60}, maleBodyTypes, maleClothesTypes{true, 10}, maleArmTypes;
    PartList femaleHeadTypes, femaleHairTypes{true, 10}, femaleEyebrowTypes{true, 5}, femaleNoseTypes;
    PartList femaleFacialHairTypes{true, 90}, femaleBodyTypes, femaleClothesTypes{true, 10}, femaleArmTypes;
    PartList legTypes{false, 0};

    bool randomizeColors = true;
    std::vector<Color> skinColors{Colors::White, {1, 0.8f, 0.6f}, {0.8f, 0.6f, 0.4f}, {0.6f, 0.4f, 0.2f}};
    std::vector<Color> hairColors{Colors::Black, {0.4f, 0.2f, 0.1f}, Colors::Yellow,
                                  Colors::Red,   Colors::Grey,       Colors::White};
    std::vector<Color> shirtColors{Colors::White, Colors::Black,  Colors::Red,        Colors::Blue,
                                   Colors::Green, Colors::Yellow, {0.5f, 0.3f, 0.1f}, Colors::Grey};
    std::vector<Color> pantsColors{Colors::Blue,       Colors::Black, {0.2f, 0.2f, 0.3f},
                                   {0.4f, 0.3f, 0.2f}, Colors::Grey,  {0.1f, 0.1f, 0.15f}};

    /// A material counts as one of these when its name contains it, in any case.
    std::string hairMaterialName = "Hair", skinMaterialName = "Skin", shirtMaterialName = "Shirt",
                pantsMaterialName = "Pants";
    TexturePtr maleBaseTexture, femaleBaseTexture, maleHairTexture, femaleHairTexture;
    bool generateOnStart = true;

    /// Gives each bone its first renderer. Any that a look adds take over that one's shadow mode and enabled state.
    void SetBones(std::span<SceneObject* const> bones);

    uint64_t Seed() const { return seed; }
    /// Also builds the look.
    void SetSeed(uint64_t value);
    void GenerateRandomNPC();
    /// These two draw on from wherever the sequence has got to.
    void SetGender(NPCGender gender);
    void SwitchGender() { SetGender(IsFemale() ? NPCGender::Male : NPCGender::Female); }
    void ClearAllComponents();
    const Look& CurrentLook() const { return look; }

    void OnStart() override;

private:
    struct NamedColor {
        std::string_view material;
        Color color;
    };

    bool IsFemale() const { return look.gender == NPCGender::Female; }
    bool Roll(unsigned percent) { return rng.Next() % 100 < percent; }
    Color PickColor(const std::vector<Color>& table);
    const BodyPart* Pick(const PartList& list);
    void BuildSlots();
    /// Picks a part and puts it on, with one colour for all its materials or with colours by material name.
    const BodyPart* Wear(const PartList& list, std::optional<Color> color,
                         std::span<const NamedColor> namedColors = {});
    MeshRenderer& FreeRenderer(size_t bone);

    std::vector<std::vector<Ref<MeshRenderer>>> renderersByBone;
    Look look;
    TovRandom rng{0};
    uint64_t seed = 0;
};

} // namespace Roviraz
