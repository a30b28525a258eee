/*
 * Turns a seed into a dressed body. Seeding restarts the generator, the gender is rolled or fixed,
 * the renderers are emptied, and then colours and parts are drawn in sequence and hung on the
 * bones they ride on. SetBones must come before a part is worn, because its pieces index into that
 * list of bones. Equal seeds give equal looks only while settings and part lists match too, since
 * these steer both the picks and the number of draws.
 */
#include "npc/random_npc_generator.hpp"

#include "engine/core/scene_object.hpp"

namespace Roviraz {
namespace {

bool IsNamed(const Material& material, std::string_view fragment) {
    const auto lower = [](unsigned char letter) { return std::tolower(letter); };
    return !std::ranges::search(material.name, fragment, {}, lower, lower).empty();
}

} // namespace

void RandomNpcGenerator::SetBones(std::span<SceneObject* const> bones) {
    for (SceneObject* bone : bones) renderersByBone.push_back({bone->Add<MeshRenderer>()});
}

void RandomNpcGenerator::SetSeed(uint64_t value) {
    seed = value;
    GenerateRandomNPC();
}

void RandomNpcGenerator::GenerateRandomNPC() {
    rng.SetSeed(seed);
    // A fixed gender spends no draw, so the colours then start one draw earlier in the sequence
    // than after a roll.
    if (!randomizeGender) return SetGender(defaultGender);
    SetGender(Roll(femaleChance) ? NPCGender::Female : NPCGender::Male);
}

void RandomNpcGenerator::SetGender(NPCGender gender) {
    look.gender = gender;
    ClearAllComponents();
    BuildSlots();
}

void RandomNpcGenerator::ClearAllComponents() {
    // Only the gender survives, because BuildSlots chooses its lists by it. The renderers stay on
    // their bones, and a null mesh marks them as free for FreeRenderer.
    look = {.gender = look.gender};
    for (const auto& renderers : renderersByBone)
        for (MeshRenderer* renderer : renderers) renderer->SetMesh(nullptr);
}

void RandomNpcGenerator::OnStart() {
    if (generateOnStart) {
        GenerateRandomNPC();
    } else {
        ClearAllComponents();
    }
}

Color RandomNpcGenerator::PickColor(const std::vector<Color>& table) {
    return randomizeColors && !table.empty() ? table[rng.Next() % table.size()] : Colors::White;
}

const BodyPart* RandomNpcGenerator::Pick(const PartList& list) {
    // The roll is spent only when the list has parts and allows none. With a noneChance of 20,
    // remainders 0 to 19 leave the slot empty and 20 to 99 go on to a second draw for the part.
    if (list.parts.empty() || (list.allowNone && Roll(list.noneChance))) return nullptr;
    return &list.parts[rng.Next() % list.parts.size()];
}

void RandomNpcGenerator::BuildSlots() {
    look.skinColor = PickColor(skinColors);
    look.hairColor = PickColor(hairColors);
    look.shirtColor = PickColor(shirtColors);
    look.pantsColor = PickColor(pantsColors);
    const NamedColor pants{pantsMaterialName, look.pantsColor};
    const std::array<NamedColor, 3> outfit{
        {{skinMaterialName, look.skinColor}, {shirtMaterialName, look.shirtColor}, pants}};

    const bool female = IsFemale();
    look.head = Wear(female ? femaleHeadTypes : maleHeadTypes, look.skinColor);
    look.hair = Wear(female ? femaleHairTypes : maleHairTypes, look.hairColor);
    look.eyebrows = Wear(female ? femaleEyebrowTypes : maleEyebrowTypes, look.hairColor);
    look.nose = Wear(female ? femaleNoseTypes : maleNoseTypes, look.skinColor);
    look.facialHair = Wear(female ? femaleFacialHairTypes : maleFacialHairTypes, look.hairColor);
    look.body = Wear(female ? femaleBodyTypes : maleBodyTypes, std::nullopt, outfit);

    const PartList& armTypes = female ? femaleArmTypes : maleArmTypes;
    look.arms = Wear(armTypes, look.skinColor);
    // Clothes go only with empty arms or with the first entry of the arm list. Other arms skip the
    // clothes and their draws, so the legs then come from an earlier place in the sequence.
    if (!look.arms || look.arms == armTypes.parts.data())
        look.clothes = Wear(female ? femaleClothesTypes : maleClothesTypes, std::nullopt, outfit);
    look.legs = Wear(legTypes, std::nullopt, {&pants, 1});
}

const BodyPart* RandomNpcGenerator::Wear(const PartList& list, std::optional<Color> color,
                                         std::span<const NamedColor> namedColors) {
    const BodyPart* part = Pick(list);
    if (!part) return nullptr;
    const TexturePtr& baseTexture = IsFemale() ? femaleBaseTexture : maleBaseTexture;
    const TexturePtr& hairTexture = IsFemale() ? femaleHairTexture : maleHairTexture;
    for (const BodyPart::Piece& piece : part->pieces) {
        MeshRenderer& renderer = FreeRenderer(piece.bone);
        renderer.SetMesh(piece.mesh);
        if (piece.dontChangeColor) continue;
        for (Material& material : renderer.materials) {
            // A null texture leaves the material with the one it has.
            if (const TexturePtr& texture = IsNamed(material, hairMaterialName) ? hairTexture : baseTexture)
                material.texture = texture;
            const auto named = std::ranges::find_if(
                namedColors, [&](const NamedColor& target) { return IsNamed(material, target.material); });
            // A colour matched by name wins, then the single colour for the part, and failing both
            // the material keeps its own.
            material.color = named != namedColors.end() ? named->color : color.value_or(material.color);
        }
    }
    return part;
}

MeshRenderer& RandomNpcGenerator::FreeRenderer(size_t bone) {
    std::vector<Ref<MeshRenderer>>& renderers = renderersByBone[bone];
    for (MeshRenderer* renderer : renderers)
        if (!renderer->GetMesh()) return *renderer;

    const MeshRenderer& first = *renderers.front();
    auto& added = first.Object().Add<MeshRenderer>();
    added.shadowMode = first.shadowMode;
    added.SetEnabled(first.IsEnabled());
    renderers.emplace_back(added);
    return added;
}

} // namespace Roviraz
