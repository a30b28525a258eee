/*
 * Turns a table of smuggled goods into item templates, and adds the bag bomb, the dropping and the
 * parts that a player needs for contraband. Each table row gives a name, a sculpting function, a
 * design and, where needed, a finishing step; one loop builds a template from each row on first
 * use. Objects are then assembled in a fixed order: the item, its contraband component and the
 * finishing step, which may rely on the model being there. Templates are static, so references,
 * spans and pointers to them stay valid, and the last function registers them along with the bags
 * and screening tools.
 */
#include "content/templates/contraband_items.hpp"

#include "content/meshes/contraband_models.hpp"
#include "content/meshes/palette.hpp"
#include "content/sounds/screening_sounds.hpp"
#include "content/templates/bags.hpp"
#include "content/templates/dynamite.hpp"
#include "content/templates/player.hpp"
#include "content/templates/screening_tools.hpp"
#include "contraband/bag_bomb_interactable.hpp"
#include "contraband/butt_storage.hpp"
#include "contraband/contraband.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/render/mesh_renderer.hpp"
#include "engine/render/outline.hpp"
#include "facilities/networked_random_looks.hpp"
#include "gadgets/dynamite_interactable.hpp"

namespace Roviraz {
namespace {

using namespace Palette;

// One row of the table. The name serves as the template's name and so as the key for
// ContrabandTemplate.
struct Kind {
    const char* name;
    // Called once per kind, when the templates are made, to fill in the mesh that the design
    // lacks.
    void (*sculpt)(Model&);
    /// Without its mesh.
    ItemDesign design;
    // Runs last on each new object, for what a design cannot express. Null means that there is
    // nothing to add.
    void (*finish)(HeldItemInteractable&) = nullptr;
};

// Expects the "Model" child, so it can only run on a finished item. The trim has its own renderer,
// apart from the bottle that takes one of the four colours.
void GiveRandomScent(HeldItemInteractable& bottle) {
    static const MeshPtr trim = Sculpt(SculptShampooTrim);
    SceneObject& model = *bottle.Object().FindChild("Model");
    model.AddChild("Trim").Add<MeshRenderer>(trim);
    model.Add<NetworkedRandomMaterialApplier>().materialOptions = {
        {.color = Pink}, {.color = Lime}, {.color = Sky}, {.color = Purple}};
}

// The canvas is a child of its own, so the random texture goes on the picture and not on the
// frame, which is the item's mesh.
void GiveRandomPicture(HeldItemInteractable& painting) {
    static const MeshPtr mesh = Sculpt(SculptPictureCanvas);
    SceneObject& canvas = painting.Object().AddChild("Canvas");
    canvas.Add<MeshRenderer>(mesh);
    canvas.Add<NetworkedRandomTextureApplier>().textures = Masterpieces();
}

void MakeClingy(HeldItemInteractable& lobster) {
    lobster.deboofsIntoHand = true;
}

// Used for the gold bar and the plutonium, the two heaviest rows at mass 8 and 6. The multiplier
// is set apart from the mass, so changing one does not change the other.
void MakeHeavy(HeldItemInteractable& item) {
    item.movementSpeedMultiplier = 0.85f;
}

// Returned by value, so the caller may fill in the meshes. Rows run from 1 star up to 5, and
// fields that a row leaves out keep ItemDesign's defaults. Renaming a row breaks any lookup that
// uses its old name.
std::vector<Kind> Kinds() {
    const Pose byTheFoot{{0, 0.06f, 0}};
    return {
        {"Oversized Shampoo",
         SculptShampooBottle,
         {.singularNames = {"101 ml of shampoo", "a suspiciously large shampoo"},
          .pluralNames = {"bottles of shampoo"},
          .stars = 1,
          .knock = Knock::Soft},
         GiveRandomScent},
        {"Stinky Cheese",
         SculptCheese,
         {.singularNames = {"a weapons-grade cheese", "an unpasteurised cheese"},
          .pluralNames = {"stinky cheeses"},
          .stars = 1,
          .mass = 2,
          .grip = Pose{},
          .knock = Knock::Soft}},
        {"Giant Scissors",
         SculptScissors,
         {.singularNames = {"some giant scissors"},
          .pluralNames = {"pairs of giant scissors"},
          .stars = 1,
          .grip = Pose{{0, 0.02f, -0.15f}, Euler(40, 0, 0)},
          .knock = Knock::Metal}},
        {"Durian",
         SculptDurian,
         {.singularNames = {"a very ripe durian", "a durian"},
          .pluralNames = {"durians"},
          .stars = 2,
          .mass = 2,
          .grip = byTheFoot,
          .knock = Knock::Soft}},
        {"Volcano Sauce",
         SculptHotSauce,
         {.singularNames = {"a bottle of volcano sauce"},
          .pluralNames = {"bottles of volcano sauce"},
          .stars = 2,
          .grip = Pose{{0, 0.14f, 0}}}},
        {"Protected Cactus",
         SculptCactus,
         {.singularNames = {"a protected cactus", "an emotional support cactus"},
          .pluralNames = {"protected cacti"},
          .stars = 2,
          .grip = byTheFoot}},
        {"Stolen Painting",
         SculptPictureFrame,
         {.singularNames = {"a priceless painting", "a slightly stolen painting"},
          .pluralNames = {"stolen paintings"},
          .stars = 3,
          .mass = 2,
          .grip = byTheFoot},
         GiveRandomPicture},
        {"Live Lobster",
         SculptLobster,
         {.singularNames = {"a furious lobster", "a lobster with no passport"},
          .pluralNames = {"live lobsters"},
          .stars = 3,
          .grip = Pose{{0, 0.04f, -0.05f}, Euler(25, 0, 0)},
          .knock = Knock::Squeak},
         MakeClingy},
        {"Undeclared Cash",
         SculptCash,
         {.singularNames = {"a pile of undeclared cash"},
          .pluralNames = {"piles of undeclared cash"},
          .stars = 3,
          .grip = Pose{},
          .knock = Knock::Soft}},
        {"Gold Bar",
         SculptGoldBar,
         {.singularNames = {"a gold bar"},
          .pluralNames = {"gold bars"},
          .stars = 4,
          .mass = 8,
          .throwSpeed = 7,
          .knock = Knock::Metal},
         MakeHeavy},
        {"Dinosaur Egg",
         SculptDinosaurEgg,
         {.singularNames = {"a dinosaur egg", "a dinosaur egg, still warm"},
          .pluralNames = {"dinosaur eggs"},
          .stars = 4,
          .mass = 4,
          .grip = byTheFoot}},
        {"Crown Jewels",
         SculptCrown,
         {.singularNames = {"the crown jewels", "somebody else's crown"},
          .pluralNames = {"crowns"},
          .stars = 5,
          .mass = 3,
          .grip = Pose{},
          .knock = Knock::Metal}},
        {"Plutonium",
         SculptPlutonium,
         {.singularNames = {"a flask of plutonium", "a gently humming flask"},
          .pluralNames = {"flasks of plutonium"},
          .stars = 5,
          .mass = 6,
          .throwSpeed = 8,
          .knock = Knock::Metal},
         MakeHeavy},
    };
}

} // namespace

// Built with MakeItem alone, without AddContraband, so this function gives it no contraband
// component. It also may not be stored the way that other items can.
const Template& DroppingTemplate() {
    static const Template dropping("Dropping", [](SceneObject& root) {
        static const MeshPtr mesh = Sculpt(SculptDropping);
        MakeItem(root, {.mesh = mesh,
                        .singularNames = {"a little souvenir"},
                        .pluralNames = {"little souvenirs"},
                        .grip = Pose{{}, Euler(0, 180, 0)},
                        .knock = Knock::Soft})
            .canPutInButt = false;
    });
    return dropping;
}

std::span<const Template> ContrabandTemplates() {
    static const std::vector<Template> all = [] {
        std::vector<Template> templates;
        for (Kind& kind : Kinds()) {
            // The mesh must be set before the lambda below copies the row; set later, it would be
            // missing from the copy that builds the items.
            kind.design.mesh = Sculpt(kind.sculpt);
            // Captured by value because the rows belong to a temporary vector that is gone after
            // the loop, while the templates live on.
            templates.emplace_back(kind.name, [kind](SceneObject& root) {
                HeldItemInteractable& item = MakeItem(root, kind.design);
                AddContraband(root);
                if (kind.finish) kind.finish(item);
            });
        }
        return templates;
    }();
    return all;
}

// Matches the whole name, case included: "Durian" is found, "durian" throws std::out_of_range. The
// bag bomb is not in this list, so asking for it here throws too.
const Template& ContrabandTemplate(std::string_view name) {
    const auto found = std::ranges::find(ContrabandTemplates(), name, &Template::name);
    if (found == ContrabandTemplates().end()) throw std::out_of_range(fmt::format("No contraband is called {}.", name));
    return *found;
}

// MakeDynamite supplies the base item, and BagBombInteractable is added beside the component it
// returns. The instruction text therefore goes on the dynamite component, not on the bag bomb's.
const Template& BagBombTemplate() {
    static const Template bomb("Bag Bomb", [](SceneObject& root) {
        static const MeshPtr mesh = Sculpt(SculptBagBomb);
        auto& stick = MakeDynamite(root,
                                   {.mesh = mesh,
                                    .singularNames = {"a very punctual alarm clock"},
                                    .pluralNames = {"bag bombs"},
                                    .stars = 2,
                                    .mass = 3,
                                    .grip = Pose{{0, 0.02f, 0}}},
                                   {0, 0.05f, 0.18f});
        stick.hasInstructionText = true;
        stick.ItemInstruction = "Hide it in a bag. Once the ticking stops, whoever picks that bag up gets a surprise.";
        root.Add<BagBombInteractable>().debugLogs = false;
    });
    return bomb;
}

// The outline is created disabled and handed to the component, whether or not the object is
// contraband. Call it once per object, as each call adds both components.
Contraband& AddContraband(SceneObject& root, bool isContraband) {
    auto& contraband = root.Add<Contraband>();
    contraband.isContraband = isContraband;
    contraband.contrabandRedOutline = root.Add<Outline>();
    contraband.contrabandRedOutline->SetEnabled(false);
    return contraband;
}

void AddContrabandParts(const PlayerParts& player) {
    // Added directly instead of through AddContraband, so the player gets no outline here and
    // keeps the component's default flag.
    player.root.Add<Contraband>();
    AddWandTrigger(player.root);

    auto& storage = player.root.Add<ButtStorage>();
    storage.debugLogs = false;
    // The seat must exist before the audio source below, which is attached to it so that the
    // sounds come from there.
    storage.buttCenter = player.polar.AddChild("Seat", {0, 0.7f, -0.45f});
    storage.jumpsToDumpBowelsRange = {3, 6};
    // A pointer to a static template, so it remains valid for as long as any player does.
    storage.poopPrefab = &DroppingTemplate();
    storage.audioSource = storage.buttCenter->Add<AudioSource>();
    storage.audioSource->maxDistance = 18;
    storage.chargeLoop = GetScreeningSounds().strain;
    storage.putSound = GetScreeningSounds().plugIn;
    storage.dropSound = GetScreeningSounds().popOut;
}

void AddContrabandTemplates(Catalog& catalog) {
    for (const Template& item : ContrabandTemplates()) catalog.Add(item);
    // The list holds functions, so each template is first made when its turn comes. They must
    // share one signature, no arguments and a const Template& result, or the type of item cannot
    // be deduced. The four bags are registered here, not beside their own definitions.
    for (auto* item : {BagBombTemplate, DroppingTemplate, SuitcaseTemplate, BackpackTemplate, HandbagTemplate,
                       DuffleTemplate, WandTemplate, BeeperTemplate})
        catalog.Add(item());
}

} // namespace Roviraz
