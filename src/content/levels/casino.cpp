/*
 * Builds the casino corner's three tables at poses from the terminal plan. Each starts with
 * AddTable, which returns the TableMoneyCounter for its pot, and AddBetButtons then adds four
 * buttons that refer to it. The chip stacks, the coin, its pile and the cup game are handed the
 * same counter, which is what ties a table's pieces together. The code here builds and wires; the
 * play itself is left to the components it adds. Pieces are placed in the table's own space, with
 * the sign at -z and the player at +z.
 */
#include "content/levels/attractions.hpp"

#include "content/levels/placing.hpp"
#include "content/levels/scenery/signs.hpp"
#include "content/levels/terminal_plan.hpp"
#include "content/screens/style.hpp"
#include "content/sounds/attraction_sounds.hpp"
#include "content/templates/attraction_items.hpp"
#include "content/templates/item.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/core/world.hpp"
#include "engine/physics/collider.hpp"
#include "engine/physics/rigidbody.hpp"
#include "engine/render/mesh_renderer.hpp"
#include "engine/widgets/text.hpp"
#include "facilities/casino/chip_stack_interactable.hpp"
#include "facilities/casino/cup_manager.hpp"
#include "facilities/casino/gambling_button.hpp"
#include "facilities/casino/gambling_coin_net.hpp"
#include "facilities/casino/gambling_coin_stack_net.hpp"
#include "facilities/casino/solo_cup.hpp"
#include "facilities/casino/table_money_counter.hpp"
#include "helpers/layers.hpp"
#include "replication/net_object.hpp"
#include "replication/network_transform.hpp"

namespace Roviraz {
namespace {

using namespace Palette;

// The layers in SculptTable have to add up to this height: 0.78 of base, 0.1 of wood and 0.02 of
// felt make 0.9. Pieces are set on the table at TableSize.y, so a new height needs new numbers
// there too.
constexpr Vec3 TableSize{2.6f, 0.9f, 1.3f};
// Smallest first. AddBetButtons matches its four meshes to these by index and AddWagerTable reads
// them from the end, so a change here has to be made in the mesh list as well.
constexpr std::array<int, 4> BetValues{5, 10, 25, 100};
/// What a coin thrown straight up at the table's launch speed climbs, and a little more.
constexpr float CoinHeadroom = 5.1f;
constexpr float CoinRadius = 0.16f, CoinThickness = 0.035f;

Color ChipColor(int value) {
    switch (value) {
    case 5: return Red;
    case 10: return Blue;
    case 25: return Green;
    default: return Ink;
    }
}

void SculptTable(Model& table, const char* title, const Color& felt) {
    const float halfX = TableSize.x / 2, halfZ = TableSize.z / 2;
    table.Box({TableSize.x - 0.3f, 0.78f, TableSize.z - 0.3f}, Plum).On(0, 0, 0).Bevel(0.05f);
    table.Box({TableSize.x, 0.1f, TableSize.z}, Wood).On(0, 0.78f, 0).Bevel(0.05f).Glossy();
    table.Box({TableSize.x - 0.16f, 0.02f, TableSize.z - 0.16f}, felt).On(0, 0.88f, 0);
    // The sign stands on the table's far edge, facing whoever plays.
    table.Box({0.06f, 0.9f, 0.06f}, Gold).On(-halfX + 0.3f, 0.9f, -halfZ + 0.1f).Glossy();
    table.Box({0.06f, 0.9f, 0.06f}, Gold).On(halfX - 0.3f, 0.9f, -halfZ + 0.1f).Glossy();
    // Centred at 2.05 and 0.62 high, the board runs from 1.74 to 2.36, which takes in the title at
    // 2.24 and AddTable's money text at 1.9. Its front is at -halfZ + 0.13, so both texts stand
    // 0.01 clear.
    table.Box({TableSize.x - 0.4f, 0.62f, 0.06f}, Ink).At(0, 2.05f, -halfZ + 0.1f).Bevel(0.04f);
    Words(table, title, 0.16f, Yellow, TableSize.x - 0.7f).At(0, 2.24f, -halfZ + 0.14f).Glowing();
}

void SculptButton(Model& button, const Color& color) {
    button.Cylinder(0.1f, 0.03f, Charcoal).On(0, 0, 0).Facets(16);
    button.Cylinder(0.08f, 0.05f, color).On(0, 0.03f, 0).Facets(16).Bevel(0.02f).Glossy().Glowing(0.3f);
}

// Each call adds another source to the object, so the coin carries five, and the clip and volume
// of one leave the others alone.
Ref<AudioSource> Sound(SceneObject& on, const AudioClipPtr& clip, float volume = 0.8f) {
    auto& source = on.Add<AudioSource>(clip, volume);
    source.maxDistance = 25;
    return &source;
}

/// A table, with its pot and the sign that shows it.
TableMoneyCounter& AddTable(World& world, const Pose& pose, const char* name, const char* title, const Color& felt) {
    SceneObject& root = world.Create(name, pose.position, pose.rotation);
    root.Add<NetObject>();
    root.Add<MeshRenderer>(Sculpt([title, felt](Model& table) { SculptTable(table, title, felt); }));
    root.Add<BoxCollider>(TableSize, Vec3(0, TableSize.y / 2, 0));
    auto& pot = root.Add<TableMoneyCounter>();
    pot.moneyText = &AddWorldText(root, Spot({0, 1.9f, -TableSize.z / 2 + 0.14f}, South), {2, 0.26f}, "", 0.22f, Gold);
    return pot;
}

/// The table's name and rules, as its hover panel gives them.
struct Rules {
    const char* name;
    const char* instruction;
};

constexpr Rules WagerRules{"Bet On Your Side",
                           "Stake money on your team. When the match ends, the winning side shares the losers' stakes. "
                           "Click the chips to take yours back."};
constexpr Rules CoinRules{
    "Double Or Nothing",
    "Stake, then flip the coin. Heads multiplies every stake and raises the streak; tails loses the "
    "pot. Click the pile to cash out."};
constexpr Rules ShellRules{
    "Find The Prize", "Put exactly $5, $10, $25 or $100 on the empty table for a harder shuffle each time. Follow the "
                      "prize and pick its cup: the right one doubles the stake."};

void AddBetButtons(TableMoneyCounter& pot, float x0, float spacing, const Rules& rules) {
    // Made on the first call and shared by the three tables, one for each entry in BetValues.
    static const std::array<MeshPtr, 4> meshes{Sculpt([](Model& m) { SculptButton(m, ChipColor(5)); }),
                                               Sculpt([](Model& m) { SculptButton(m, ChipColor(10)); }),
                                               Sculpt([](Model& m) { SculptButton(m, ChipColor(25)); }),
                                               Sculpt([](Model& m) { SculptButton(m, Gold); })};
    // The table's +x is on the player's left, so the smallest bet comes first from there.
    for (size_t i = 0; i < BetValues.size(); ++i) {
        // The x below is negated, so a negative x0 starts the row at positive x. With x0 = -0.9
        // and spacing 0.6 the buttons land at 0.9, 0.3, -0.3 and -0.9.
        const int value = BetValues[i];
        SceneObject& button =
            pot.Object().AddChild(fmt::format("Bet {}", value), {-x0 - spacing * float(i), TableSize.y, 0.45f});
        button.Add<MeshRenderer>(meshes[i]);
        button.Add<BoxCollider>(Vec3(0.22f, 0.12f, 0.22f), Vec3(0, 0.06f, 0));
        AddHoverOutline(button);
        AddWorldText(button, {{0, 0.081f, 0}, Euler(90, 180, 0)}, {0.14f, 0.08f}, fmt::format("${}", value), 0.06f,
                     White);
        auto& bet = button.Add<GamblingButton>();
        bet.value = value;
        bet.tableMoneyCounter = pot;
        bet.tutorialHoveredInteractText = fmt::format("Bet ${}", value);
        bet.hasInstructionText = true;
        bet.ItemName = rules.name;
        bet.ItemInstruction = rules.instruction;
        bet.audioSource = Sound(button, GetAttractionSounds().chipClick);
    }
}

/// Bet on your side: the losers' stakes are shared among the winners when the match ends.
void AddWagerTable(World& world, const Pose& pose) {
    TableMoneyCounter& pot = AddTable(world, pose, "Wager table", "BET ON YOUR SIDE", Color::Hex(0x1E7B4F));
    pot.isGameWinnerWager = true;
    AddBetButtons(pot, -0.9f, 0.6f, WagerRules);
    for (size_t i = 0; i < BetValues.size(); ++i) {
        // Taken from the end, so 100 stands at x 0.75, then 25 and 10, with 5 at -0.75: the
        // reverse of the buttons in front of them.
        const int value = BetValues[BetValues.size() - 1 - i];
        SceneObject& stack =
            pot.Object().AddChild(fmt::format("Chips {}", value), {0.75f - 0.5f * float(i), TableSize.y, -0.15f});
        stack.Add<BoxCollider>(Vec3(0.16f, 0.45f, 0.16f), Vec3(0, 0.22f, 0));
        AddHoverOutline(stack);
        auto& chips = stack.Add<ChipStackInteractable>();
        chips.value = value;
        chips.chipTemplate = &ChipTemplate(value);
        chips.ySeperation = 0.021f;
        chips.askewRadius = 0.004f;
        chips.tableMoneyCounter = pot;
    }
}

void SculptCoin(Model& coin) {
    // The slot has the same name as the levelMaterials in AddCoinTable, so that a streak can
    // change the metal while the letters, outside the slot, stay Ink.
    coin.Cylinder(CoinRadius, CoinThickness, White).At(0, 0, 0).Facets(24).Bevel(0.01f).Glossy().Slot("Coin");
    // Tails faces +y.
    Words(coin, "T", 0.16f, Ink).At(0, CoinThickness / 2 + 0.002f, 0).Rotated(-90, 0, 0);
    Words(coin, "H", 0.16f, Ink).At(0, -CoinThickness / 2 - 0.002f, 0).Rotated(90, 0, 0);
}

// Goes round the rim in 30 degree steps with two points at each, 2i on the underside and 2i + 1 on
// top, 24 in all. CoinHullTriangles counts on this order.
std::vector<Vec3> CoinHull() {
    std::vector<Vec3> points;
    for (int i = 0; i < 12; ++i)
        for (const float y : {-CoinThickness / 2, CoinThickness / 2})
            points.push_back(Euler(0, 30 * float(i), 0) * Vec3(0, y, CoinRadius));
    return points;
}

// Closes the shape over the points of CoinHull: two triangles for each of the 12 side faces and a
// fan of 10 for each end, 44 in all. The two ends are wound opposite ways, so that both agree with
// the sides.
std::vector<uint32_t> CoinHullTriangles() {
    std::vector<uint32_t> indices;
    for (uint32_t i = 0; i < 12; ++i) {
        // The remainder joins the last side face back to points 0 and 1; without it the indices
        // would reach 24 and 25, past the end of the points.
        const uint32_t next = (i + 1) % 12;
        indices.insert(indices.end(), {2 * i, 2 * next, 2 * i + 1, 2 * i + 1, 2 * next, 2 * next + 1});
        // The fans start from points 0 and 1, so i = 0 and i = 11 are left out: their triangles
        // would use that point twice and have no area. For i = 1 the pair is {0, 4, 2} and {1, 3,
        // 5}.
        if (i > 0 && i < 11) {
            indices.insert(indices.end(), {0, 2 * next, 2 * i});
            indices.insert(indices.end(), {1, 2 * i + 1, 2 * next + 1});
        }
    }
    return indices;
}

/// A glass tray on the table whose walls go on, unseen, high enough to keep the tossed coin in.
void AddCoinTray(SceneObject& table, Vec3 center, Vec2 size) {
    // The mat and glass are drawn at a fixed 1.2 by 0.9, while `size` places only the walls, so
    // the caller has to pass the same figures for the coin to stop at the glass.
    static const MeshPtr trayMesh = Sculpt([](Model& tray) {
        tray.Box({1.2f, 0.012f, 0.9f}, Color::Hex(0x2C8C5A)).On(0, 0, 0);
        for (const float side : {-1.f, 1.f}) {
            tray.Box({1.24f, 0.22f, 0.03f}, Glass.WithAlpha(0.5f)).On(0, 0, side * 0.46f);
            tray.Box({0.03f, 0.22f, 0.9f}, Glass.WithAlpha(0.5f)).On(side * 0.61f, 0, 0);
        }
    });
    SceneObject& tray = table.AddChild("Coin tray", center);
    tray.Add<MeshRenderer>(trayMesh);
    const float height = CoinHeadroom + 0.5f;
    for (const float side : {-1.f, 1.f}) {
        // Each pass makes one wall along x and one along z, so two passes enclose the tray. Walls
        // are 0.1 thick and centred on the edge, which leaves 1.1 by 0.8 inside.
        for (const auto& [box, at] : {std::pair(Vec3(size.x, height, 0.1f), Vec3(0, height / 2, side * size.y / 2)),
                                      std::pair(Vec3(0.1f, height, size.y), Vec3(side * size.x / 2, height / 2, 0))}) {
            SceneObject& wall = tray.AddChild("Tray wall", at);
            wall.SetLayer(Layers::Fence);
            wall.Add<BoxCollider>(box);
        }
    }
}

void AddCoin(TableMoneyCounter& pot, GamblingCoinNet& streak, Vec3 at) {
    static const MeshPtr coinMesh = Sculpt(SculptCoin);
    static const std::vector<Vec3> hull = CoinHull();
    static const std::vector<uint32_t> hullTriangles = CoinHullTriangles();
    // Half the thickness plus 0.02 starts the coin's underside 0.02 above the table, clear of the
    // mat, which is 0.012 thick.
    SceneObject& coin = pot.Object().AddChild("Coin", at + Vec3(0, CoinThickness / 2 + 0.02f, 0));
    // The streak is given the coin's renderer, so AddCoinTable has to add the GamblingCoinNet
    // before it calls this.
    streak.meshRenderer = coin.Add<MeshRenderer>(coinMesh);
    coin.Add<MeshCollider>(hull, hullTriangles);
    coin.Add<Rigidbody>(BodySettings{.mass = 0.4f, .bounciness = 0.35f, .maxAngularSpeed = 60});
    coin.Add<NetworkTransform>();
    AddHoverOutline(coin);
    auto& fx = coin.Add<GamblingCoinFxNet>();
    fx.tutorialHoveredInteractText = "Flip Coin";
    fx.tableMoneyCounter = pot;
    const AttractionSounds& sounds = GetAttractionSounds();
    fx.clinkSfx = Sound(coin, sounds.coinClink);
    fx.launchSfxes = {Sound(coin, sounds.coinLaunch)};
    fx.headsSfx = Sound(coin, sounds.coinHeads);
    fx.tailsSfx = Sound(coin, sounds.coinTails);
    fx.sideSfx = Sound(coin, sounds.coinSide);
}

/// Double or nothing: heads multiplies the pot and raises the streak, tails loses it all.
void AddCoinTable(World& world, const Pose& pose) {
    TableMoneyCounter& pot = AddTable(world, pose, "Coin table", "DOUBLE OR NOTHING", Color::Hex(0x23507A));
    AddBetButtons(pot, -1.05f, 0.3f, CoinRules);
    auto& streak = pot.Object().Add<GamblingCoinNet>();
    streak.tableMoneyCounter = pot;
    // This list and the materials below both have four entries, one for each level. A stake of 10
    // that met the four multipliers in turn would go to 20, 40, 100 and 300.
    streak.levelMultipliers = {2, 2, 2.5f, 3};
    streak.levelMaterials = {{.name = "Coin", .color = Silver},
                             {.name = "Coin", .color = Gold},
                             {.name = "Coin", .color = Coral, .emission = Coral.Scaled(0.2f)},
                             {.name = "Coin", .color = Mint, .emission = Mint.Scaled(0.5f)}};
    const Vec3 trayCenter{0.45f, TableSize.y, -0.1f};
    AddCoinTray(pot.Object(), trayCenter, {1.2f, 0.9f});
    AddCoin(pot, streak, trayCenter);

    SceneObject& pile = pot.Object().AddChild("Coin pile", {-0.75f, TableSize.y, -0.2f});
    pile.Add<BoxCollider>(Vec3(0.36f, 0.3f, 0.36f), Vec3(0, 0.15f, 0));
    AddHoverOutline(pile);
    auto& stack = pile.Add<GamblingCoinStackNet>();
    stack.tableMoneyCounter = pot;
    stack.coinTemplate = &PileCoinTemplate();
    stack.coinStackRadius = 0.1f;
    stack.coinsPerLayer = 6;
    stack.centTemplate = &PileCentTemplate();
    stack.centStackRadius = 0.05f;
    stack.centsPerLayer = 8;
    stack.stackSfx = Sound(pile, GetAttractionSounds().chipStack, 0.6f);
}

void SculptCup(Model& cup) {
    cup.Cone(0.13f, 0.09f, 0.26f, Red).On(0, 0, 0).Facets(16).Glossy();
    cup.Cylinder(0.134f, 0.02f, Paper).On(0, 0.02f, 0).Facets(16);
    cup.Cylinder(0.092f, 0.01f, Red.Scaled(0.8f)).On(0, 0.26f, 0).Facets(16);
}

/// What a cup hides: nothing, then a prize for each level.
void AddLooks(SceneObject& cup, SoloCup& shell) {
    static const std::array<MeshPtr, 5> looks{
        Sculpt([](Model& m) { m.Sphere(0.02f, Coffee).At(0, 0.02f, 0); }),
        Sculpt([](Model& m) { m.Cylinder(0.05f, 0.015f, Coffee.Scaled(1.4f)).On(0, 0, 0).Facets(12).Glossy(); }),
        Sculpt([](Model& m) { m.Cylinder(0.06f, 0.02f, Silver).On(0, 0, 0).Facets(14).Glossy(); }),
        Sculpt([](Model& m) {
            m.Box({0.14f, 0.05f, 0.07f}, Gold).On(0, 0, 0).Taper(0.8f, 0.8f).Glossy();
        }),
        Sculpt([](Model& m) { m.Cone(0.06f, 0, 0.1f, Sky).On(0, 0, 0).Facets(6).Glossy().Glowing(0.5f); })};
    for (size_t i = 0; i < looks.size(); ++i) {
        // Hung from the cup and not from its Lift, so a look stays down on the felt when the shell
        // goes up. The looks start hidden, and their order in revealGos is the level, with 0 for
        // nothing.
        SceneObject& look = cup.AddChild(fmt::format("Look {}", i));
        look.Add<MeshRenderer>(looks[i]);
        look.SetActive(false);
        shell.revealGos.emplace_back(&look);
    }
}

/// Find the prize: 5, 10, 25 or 100 on an empty pot starts a harder shuffle.
void AddShellTable(World& world, const Pose& pose) {
    static const MeshPtr cupMesh = Sculpt(SculptCup);
    TableMoneyCounter& pot = AddTable(world, pose, "Shell table", "FIND THE PRIZE", Color::Hex(0x7A2346));
    AddBetButtons(pot, -0.9f, 0.6f, ShellRules);
    auto& game = pot.Object().Add<CupManager>();
    game.tableMoneyCounter = pot;
    // These two fields are named as if for a coin, but here they are given the sounds for winning
    // and losing at the cups.
    game.headsSfx = Sound(pot.Object(), GetAttractionSounds().shellWin);
    game.tailsSfx = Sound(pot.Object(), GetAttractionSounds().shellLose);
    SceneObject& felt = pot.Object().AddChild("Cups", {0, TableSize.y, -0.1f});
    for (int i = 0; i < 3; ++i) {
        SceneObject& cup = felt.AddChild(fmt::format("Cup {}", i + 1), {0.55f * float(i - 1), 0, 0});
        cup.Add<BoxCollider>(Vec3(0.28f, 0.28f, 0.28f), Vec3(0, 0.14f, 0));
        AddHoverOutline(cup);
        auto& shell = cup.Add<SoloCup>();
        shell.tutorialHoveredInteractText = "Pick This Cup";
        shell.cupManager = game;
        shell.liftHeight = 0.35f;
        shell.liftRiseSeconds = shell.liftFallSeconds = 0.6f;
        shell.liftHoldSeconds = 1.2f;
        // The shell's mesh is on this child and the collider is on the cup itself, so the box that
        // the player picks stays at the table while the mesh rises.
        SceneObject& lift = cup.AddChild("Lift");
        lift.Add<MeshRenderer>(cupMesh);
        shell.scaleTransform = lift;
        AddLooks(cup, shell);
        game.soloCups.emplace_back(&shell);
    }
}

} // namespace

void AddCasino(World& world, const TerminalPlan& plan) {
    const auto& tables = plan.attractions.casinoTables;
    // With fewer than three poses no table is built at all, since each kind has a fixed place in
    // the list: wager, coin, then shell. Poses beyond the third are not used.
    if (tables.size() < 3) return;
    AddWagerTable(world, tables[0]);
    AddCoinTable(world, tables[1]);
    AddShellTable(world, tables[2]);
}

} // namespace Roviraz
