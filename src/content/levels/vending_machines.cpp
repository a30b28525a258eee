/*
 * Places the terminal's vending machines and shop tills at the poses given by the level plan.
 * AddVendingMachines decides which kind stands where; AddMachine assembles what the standing
 * machines have in common, and the function for the kind then fills its item tables and, where a
 * price is asked, attaches a shop component as the machine's interact blocker. Tills are smaller,
 * so they are put together separately from the same helpers. Mesh and status light hang on the
 * tilting body node, while collider, item slot and sounds stay on the root. Meshes are sculpted on
 * first use and then shared by the machines of one kind.
 */
#include "content/levels/attractions.hpp"

#include "content/levels/curios/parts.hpp"
#include "content/levels/placing.hpp"
#include "content/levels/scenery/signs.hpp"
#include "content/levels/terminal_plan.hpp"
#include "content/screens/style.hpp"
#include "content/sounds/attraction_sounds.hpp"
#include "content/templates/attraction_items.hpp"
#include "content/templates/contraband_items.hpp"
#include "content/templates/gadgets.hpp"
#include "content/templates/item.hpp"
#include "content/templates/match_items.hpp"
#include "content/templates/weapons.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/core/world.hpp"
#include "engine/navigation/nav_mesh_obstacle.hpp"
#include "engine/physics/collider.hpp"
#include "engine/render/particle_system.hpp"
#include "engine/widgets/text.hpp"
#include "facilities/golden_vending_machine.hpp"
#include "facilities/networked_transform_randomizer.hpp"
#include "facilities/variety_shop_vending_machine.hpp"
#include "match/outfits/shop_vending_machine.hpp"

namespace Roviraz {
namespace {

using namespace Palette;
using Entry = VendingMachineInteractable::VendingMachineItemEntry;

// Width, height and depth, measured from an origin at the middle of the foot, hence the
// half-height offset of the colliders. Shelves, keypad and signs stand at fixed positions across
// the front and take just their depth from here, so a new width or height means moving them by
// hand.
constexpr Vec3 MachineSize{1.1f, 1.95f, 0.85f};
/// Wrappers behind the glass.
constexpr Color Snacks[] = {Orange, Teal, Pink, Yellow, Purple, Green, Blue, Coral};
constexpr int SouvenirPrice = 50;

/// How a machine looks: its body and trim, and the word over its window.
struct MachineLook {
    // Printed over the window and, with " machine" added, also the name of the scene object: "SNAX
    // machine".
    const char* name;
    // The name is lettered in the body colour on a plate of the trim colour, so the two need
    // contrast.
    Color body, trim;
    /// Printed on the price plate of a machine that has no price to show.
    const char* badge = "";
};

// The front faces +z. Parts on it are placed from halfDepth with small extra offsets, so that
// layers lie in front of one another and do not share a plane.
void SculptMachine(Model& machine, const MachineLook& look) {
    const float halfDepth = MachineSize.z / 2;
    machine.Box(MachineSize, look.body).On(0, 0, 0).Bevel(0.06f).Glossy(0.6f);
    machine.Box({0.72f, 1.08f, 0.04f}, Color::Hex(0x1B2B3F)).At(-0.12f, 1.15f, halfDepth).Glossy();
    // Rows sit at 0.72, 0.98, 1.24 and 1.5, inside the window that spans 0.61 to 1.69. The rail
    // 0.1 below a row's middle clears its packets, which reach down 0.07.
    for (int shelf = 0; shelf < 4; ++shelf) {
        const float y = 0.72f + 0.26f * float(shelf);
        machine.Box({0.68f, 0.02f, 0.02f}, Silver).At(-0.12f, y - 0.1f, halfDepth + 0.01f);
        // Four packets from x -0.39 to 0.15, centred on the window at -0.12. The colour index runs
        // on from shelf to shelf and wraps at 8, the length of Snacks: shelf 2, slot 1 gives 9 % 8
        // = 1, Teal.
        for (int slot = 0; slot < 4; ++slot)
            machine.Box({0.12f, 0.14f, 0.03f}, Snacks[(shelf * 4 + slot) % 8])
                .At(-0.39f + 0.18f * float(slot), y, halfDepth + 0.015f)
                .Bevel(0.02f);
    }
    machine.Box({1.02f, 0.3f, 0.05f}, look.trim).At(0, 1.84f, halfDepth).Bevel(0.04f).Glowing(0.4f);
    Words(machine, look.name, 0.17f, look.body, 0.95f).At(0, 1.84f, halfDepth + 0.03f);
    machine.Box({0.2f, 0.5f, 0.04f}, Charcoal).At(0.38f, 1.25f, halfDepth).Bevel(0.02f);
    // The column is key % 3 and the row key / 3, counted upwards: key 7 lands at x 0.38, y 1.3,
    // still below the coin slot at 1.42.
    for (int key = 0; key < 9; ++key)
        machine.Box({0.04f, 0.04f, 0.02f}, Paper)
            .At(0.33f + 0.05f * float(key % 3), 1.18f + 0.06f * float(key / 3), halfDepth + 0.025f);
    machine.Box({0.06f, 0.1f, 0.02f}, Gold).At(0.38f, 1.42f, halfDepth + 0.025f).Glossy();
    // The price plate. AddPriceSign works out this same spot for its text, so the two have to move
    // together.
    machine.Box({0.22f, 0.16f, 0.03f}, Ink).At(0.38f, 0.8f, halfDepth).Bevel(0.02f);
    Words(machine, look.badge, 0.07f, Yellow, 0.19f).At(0.38f, 0.8f, halfDepth + 0.02f).Glowing();
    machine.Box({0.72f, 0.26f, 0.05f}, Ink).At(-0.12f, 0.32f, halfDepth).Bevel(0.03f);
    machine.Box({0.68f, 0.04f, 0.02f}, Silver).At(-0.12f, 0.43f, halfDepth + 0.03f);
}

void SculptStatusLight(Model& light) {
    light.Box({0.12f, 0.08f, 0.04f}, Charcoal).Bevel(0.015f);
    // Keep this slot name equal to the one in Lamp, whose materials are meant for the bulb and not
    // for the housing.
    light.Sphere(0.032f, White).At(0, 0, 0.02f).Slot("Lamp");
}

// Unlit and emissive, so the lamp's colour reads the same in a dark corner as under the hall's
// lights.
Material Lamp(Color color) {
    return {.name = "Lamp", .color = color, .emission = color.Scaled(0.8f), .unlit = true};
}

/// A source on the machine for a clip of the attraction sounds.
Ref<AudioSource> Sound(SceneObject& on, const AudioClipPtr& clip, float volume = 0.8f) {
    // Every call adds a source of its own, so clips can overlap, and one can loop or play more
    // quietly without touching the others.
    auto& source = on.Add<AudioSource>(clip, volume);
    source.maxDistance = 30;
    return &source;
}

/// The points under the body's bottom edges, and the two offsets that tip the body about whichever edge it leans to.
void AddTilt(SceneObject& root, VendingMachineInteractable& machine, Vec3 size) {
    // The root's origin is at floor level, so the pivots need no height. For MachineSize they lie
    // 0.55 to the sides and 0.425 to front and back.
    machine.leftPivot = root.AddChild("Left pivot", {-size.x / 2, 0, 0});
    machine.rightPivot = root.AddChild("Right pivot", {size.x / 2, 0, 0});
    machine.frontPivot = root.AddChild("Front pivot", {0, 0, size.z / 2});
    machine.backPivot = root.AddChild("Back pivot", {0, 0, -size.z / 2});
    // Two nested nodes, so one offset can be applied inside the other. Callers hang the mesh on
    // childOffset, which exists only once this function has run.
    machine.parentOffset = root.AddChild("Tilt");
    machine.childOffset = machine.parentOffset->AddChild("Body");
}

void AddSounds(SceneObject& root, VendingMachineInteractable& machine) {
    const AttractionSounds& sounds = GetAttractionSounds();
    machine.insertCoinSfx = Sound(root, sounds.coinIn);
    machine.vendSfx = Sound(root, sounds.whirr, 0.5f);
    // A looping source does not end by itself: the whirr lasts until something stops it.
    machine.vendSfx->loop = true;
    machine.dispenseSfx = Sound(root, sounds.drop);
    machine.jammedAudioSource = Sound(root, sounds.jamAlarm, 0.5f);
    // One source per clip, in the order of the list, so a new thump knocks needs no change here.
    for (const AudioClipPtr& thump : sounds.thumps) machine.impactSfxes.push_back(Sound(root, thump));
}

void AddStatusLight(SceneObject& body, VendingMachineInteractable& machine, Vec3 at) {
    static const MeshPtr lightMesh = Sculpt(SculptStatusLight);
    // The light is a child of the body, so it tips along with it, and `at` is measured in the
    // body's space.
    machine.statusLightMeshRenderer = body.AddChild("Status light", at).Add<MeshRenderer>(lightMesh);
    machine.statusLightGrayMaterial = Lamp(Slate);
    machine.statusLightRedMaterial = Lamp(Red);
    machine.statusLightGreenMaterial = Lamp(Green);
    machine.statusLightYellowMaterial = Lamp(Yellow);
}

/// A standing machine whose items drop out of the flap at its foot.
VendingMachineInteractable& AddMachine(World& world, const Pose& pose, const MachineLook& look, const MeshPtr& mesh) {
    SceneObject& root = world.Create(std::string(look.name) + " machine", pose.position, pose.rotation);
    root.Add<BoxCollider>(MachineSize, Vec3(0, MachineSize.y / 2, 0));
    AddHoverOutline(root);
    auto& machine = root.Add<VendingMachineInteractable>();
    machine.tutorialHoveredInteractText = "Use Vending Machine";
    // Has to come before the next lines, which reach through childOffset.
    AddTilt(root, machine, MachineSize);
    machine.childOffset->Add<MeshRenderer>(mesh);
    AddStatusLight(*machine.childOffset, machine, {0.38f, 1.6f, MachineSize.z / 2 + 0.02f});
    // Just in front of the flap, 0.35 beyond the front face. It belongs to the root, so the drop
    // point stays put while the body leans.
    machine.slotTransform = root.AddChild("Slot", {-0.12f, 0.3f, MachineSize.z / 2 + 0.35f});
    AddSounds(root, machine);
    return machine;
}

/// A price and a name on the machine's front, over the window.
void AddPriceSign(SceneObject& body, Ref<Text>& priceText, Ref<Text>& nameText, Vec3 at) {
    // For the standing machines `at` is (-0.12, 0.6), which puts the price at (0.38, 0.8), the
    // middle of the dark plate, and the name at y 0.53, between the window's lower edge and the
    // flap.
    priceText = &AddWorldText(body, Spot(at + Vec3(0.5f, 0.2f, 0.01f), South), {0.2f, 0.12f}, "", 0.08f, Yellow);
    nameText = &AddWorldText(body, Spot(at + Vec3(0, -0.07f, 0), South), {0.7f, 0.1f}, "", 0.07f, White);
}

/// A snack machine that asks nothing: mostly toys and drinks, now and then a gadget or something that should not be
/// on a plane.
void AddFreeMachine(World& world, const Pose& pose) {
    // Static, so that the lambda below can use it without a capture. The mesh is built on the
    // first call alone, so a look that varied from machine to machine would not show.
    static const MachineLook look{"SNAX", Teal, Yellow, "FREE"};
    static const MeshPtr mesh = Sculpt([](Model& model) { SculptMachine(model, look); });
    VendingMachineInteractable& machine = AddMachine(world, pose, look, mesh);
    // The chances of the three tables stand at 6 to 1 to 3: toys lead, contraband has half their
    // share and gadgets are rare.
    machine.generalTableChance = 6;
    machine.generalTable = {
        {&RubberDuckTemplate(), 3}, {&FootballTemplate(), 2}, {&TeddyBearTemplate(), 2}, {&ToyPlaneTemplate(), 2}};
    machine.agentTableChance = 1;
    machine.agentTable = {{&TaserTemplate(), 2}, {&StunBatonTemplate(), 1}};
    machine.smugglersTableChance = 3;
    // Templates are looked up by name, so the spelling must match the contraband list. Equal
    // weights favour none of the four.
    for (const char* name : {"Oversized Shampoo", "Stinky Cheese", "Volcano Sauce", "Giant Scissors"})
        machine.smugglersTable.push_back({&ContrabandTemplate(name), 1});
}

/// A machine of gift bags at one price.
void AddSouvenirMachine(World& world, const Pose& pose) {
    static const MachineLook look{"SOUVENIRS", Red, Paper};
    static const MeshPtr mesh = Sculpt([](Model& model) { SculptMachine(model, look); });
    VendingMachineInteractable& machine = AddMachine(world, pose, look, mesh);
    // The shop fills the empty entry with its bags.
    machine.generalTable = {{nullptr, 1}};
    machine.generalTableChance = 1;
    auto& shop = machine.Object().Add<VarietyShopVendingMachine>();
    shop.cosmeticBags = {&ShopBagTemplate("SOUVENIRS")};
    shop.varietyShopName = "SOUVENIRS";
    shop.price = SouvenirPrice;
    AddPriceSign(*machine.childOffset, shop.priceText, shop.nameText, {-0.12f, 0.6f, MachineSize.z / 2 + 0.02f});
    // Hands the shop to the machine as its blocker, which gives the shop a say before anything is
    // vended.
    machine.interactBlocker = &shop;
}

/// The golden machine: treasure for free, if it can be found.
void AddGoldenMachine(World& world, const TerminalPlan::Attractions& attractions) {
    static const MachineLook look{"JACKPOT", Gold, Plum, "FREE"};
    static const MeshPtr mesh = Sculpt([](Model& model) { SculptMachine(model, look); });
    // Needs at least one place; AddVendingMachines checks for that before it calls.
    const Pose& first = attractions.goldenMachinePlaces.front();
    VendingMachineInteractable& machine = AddMachine(world, first, look, mesh);
    machine.goldenTableChance = 1;
    for (const char* name : {"Gold Bar", "Crown Jewels", "Undeclared Cash", "Dinosaur Egg"})
        machine.goldenTable.push_back({&ContrabandTemplate(name), 1});
    // Replaces the hover text that AddMachine has set.
    machine.tutorialHoveredInteractText = "Try Your Luck";

    // It turns up somewhere else each match, long after the floor's paths were laid, so it cuts its own way round.
    machine.Object().Add<NavMeshObstacle>(MachineSize, Vec3(0, MachineSize.y / 2, 0));
    auto& places = machine.Object().Add<NetworkedTransformRandomizer>();
    places.targetTransform = machine.Object();
    // Place 0, where it hides while it rests, is never drawn.
    places.randomizedTransforms.push_back(
        {0, world.Create("Golden machine hideout", attractions.goldenMachineHideout)});
    // Equal weights, and because the hideout went in first, place i of the plan becomes entry i +
    // 1. The created objects are bare markers that carry a pose.
    for (const Pose& place : attractions.goldenMachinePlaces)
        places.randomizedTransforms.push_back(
            {1, world.Create("Golden machine place", place.position, place.rotation)});

    auto& golden = machine.Object().Add<GoldenVendingMachine>();
    golden.networkedTransformRandomizer = places;
    golden.vendingMachineInteractable = machine;
    // An object of its own and not a child of the machine, so the effect can be placed without
    // moving the machine, or stay behind when it goes.
    SceneObject& sparkle = world.Create("Golden machine sparkle", first.position);
    auto& twinkle = sparkle.AddChild("Sparkles", {0, 1, 0}).Add<ParticleSystem>();
    twinkle.burst = 40;
    twinkle.look = ParticleSystem::Look::Star;
    twinkle.radius = 0.6f;
    twinkle.coneDegrees = 180;
    twinkle.speed = {1, 3};
    twinkle.startColor = Gold;
    twinkle.endColor = Yellow.WithAlpha(0);
    golden.twinkel = twinkle;
    golden.twinkleTransform = sparkle;
    sparkle.Add<AudioSource>(GetAttractionSounds().sparkle).maxDistance = 30;
}

void SculptTill(Model& till, const Color& color) {
    till.Box({0.46f, 0.16f, 0.4f}, color).On(0, 0, 0).Bevel(0.03f).Glossy();
    till.Box({0.42f, 0.06f, 0.3f}, Charcoal).At(0, 0.18f, 0.02f).Rotated(-12, 0, 0).Bevel(0.015f);
    // Rows of five, so twelve keys fill two rows and leave two in the third: key 11 is column 1,
    // row 2, at x -0.07, z 0.06.
    for (int key = 0; key < 12; ++key)
        till.Box({0.05f, 0.02f, 0.04f}, Paper)
            .At(-0.14f + 0.07f * float(key % 5), 0.22f, -0.06f + 0.06f * float(key / 5));
    till.Box({0.05f, 0.2f, 0.05f}, Charcoal).On(0, 0.16f, -0.15f);
    till.Box({0.36f, 0.16f, 0.04f}, Ink).At(0, 0.44f, -0.15f).Rotated(-8, 0, 0).Bevel(0.02f);
    till.Box({0.3f, 0.1f, 0.01f}, Green).At(0, 0.44f, -0.127f).Rotated(-8, 0, 0).Glowing();
}

/// A till on a shop's counter that sells that shop's own gift bag.
void AddShopTill(World& world, const TerminalPlan::ShopTill& place) {
    static const MeshPtr tillMesh = Sculpt([](Model& till) { SculptTill(till, Silver); });
    const Vec3 size{0.5f, 0.5f, 0.45f};
    SceneObject& root = world.Create(place.shop + " till", place.till.position, place.till.rotation);
    root.Add<BoxCollider>(size, Vec3(0, size.y / 2, 0));
    AddHoverOutline(root);
    auto& machine = root.Add<VendingMachineInteractable>();
    AddTilt(root, machine, size);
    machine.childOffset->Add<MeshRenderer>(tillMesh);
    // Rests on the top edge of the display, which ends at about 0.52.
    AddStatusLight(*machine.childOffset, machine, {0.17f, 0.56f, -0.13f});
    // The bag lands on the floor in front of the counter, on the customer's side.
    machine.slotTransform = root.AddChild("Slot", {0, -0.7f, 0.95f});
    AddSounds(root, machine);
    // Takes the place of the coin sound from AddSounds, so it must come after that call or it
    // would be overwritten.
    machine.insertCoinSfx = Sound(root, GetAttractionSounds().till);
    machine.vendingSeconds = 2;
    machine.generalTable = {{nullptr, 1}};
    machine.generalTableChance = 1;
    auto& shop = root.Add<VarietyShopVendingMachine>();
    // The plan's shop name selects the bag as well as the title, so it must be one that
    // ShopBagTemplate knows.
    shop.cosmeticBags = {&ShopBagTemplate(place.shop)};
    shop.varietyShopName = place.shop;
    shop.price = 30;
    shop.priceText = &AddWorldText(root, Spot({0, 0.445f, -0.118f}, South), {0.28f, 0.09f}, "", 0.07f, Ink);
    machine.interactBlocker = &shop;
}

/// The lobby's outfit shop: one gift bag of an officer's outfit piece at a time.
void AddOutfitShop(World& world, const Pose& pose) {
    static const MachineLook look{"COP SKINS", Navy, Yellow};
    static const MeshPtr mesh = Sculpt([](Model& model) { SculptMachine(model, look); });
    VendingMachineInteractable& machine = AddMachine(world, pose, look, mesh);
    // The first entry stands empty for the shop to fill.
    machine.generalTable = {{nullptr, 1}};
    machine.generalTableChance = 1;
    // Another shop type than the souvenir machine's: it takes a single bag template, and no price
    // is set here.
    auto& shop = machine.Object().Add<ShopVendingMachine>();
    shop.cosmeticBag = &CosmeticBagTemplate();
    AddPriceSign(*machine.childOffset, shop.priceText, shop.nameText, {-0.12f, 0.6f, MachineSize.z / 2 + 0.02f});
    machine.interactBlocker = &shop;
}

} // namespace

void AddVendingMachines(World& world, const TerminalPlan& plan) {
    const auto& spots = plan.attractions.vendingMachines;
    // The last spot gets the souvenirs and those before it the free snacks: of four spots, 0 to 2
    // are free. A single spot becomes the souvenir machine, and an empty list builds neither.
    // Comparing i + 1 avoids size() - 1, which would wrap round on an empty list.
    for (size_t i = 0; i < spots.size(); ++i)
        (i + 1 == spots.size() ? AddSouvenirMachine : AddFreeMachine)(world, spots[i]);
    // AddGoldenMachine takes the first place without looking, so a plan with no places must skip
    // it.
    if (!plan.attractions.goldenMachinePlaces.empty()) AddGoldenMachine(world, plan.attractions);
    for (const TerminalPlan::ShopTill& till : plan.attractions.shopTills) AddShopTill(world, till);
    AddOutfitShop(world, plan.lobby.outfitShop);
}

} // namespace Roviraz
