/*
 * Defines the officers' weapons as items and places them in the terminal. Each template sculpts
 * its mesh once and passes it to MakeWeapon with a motion from Recoil and its sounds, then sets
 * the prompt on the item it gets back. AddWeaponTemplates registers the templates by name in the
 * catalogue, and AddArmoury hands their addresses to the spawners. Those addresses stay good
 * because each template is a static that lives as long as the program.
 */
#include "content/templates/weapons.hpp"

#include "content/levels/terminal_plan.hpp"
#include "content/meshes/palette.hpp"
#include "content/sounds/weapon_sounds.hpp"
#include "content/templates/item.hpp"
#include "content/templates/match_items.hpp"
#include "content/templates/weapon_effects.hpp"
#include "engine/animation/animator.hpp"
#include "engine/audio/audio_source.hpp"
#include "gadgets/taser_vfx_spawner.hpp"
#include "gadgets/world_explosion_manager.hpp"
#include "player/interaction/resettable_item_spawner.hpp"
#include "ui/networked_audio_source.hpp"

namespace Roviraz {
namespace {

using namespace Palette;

/// A pistol grip with its trigger, standing on the origin.
void AddPistolGrip(Model& gun, const Color& color) {
    gun.Box({0.06f, 0.17f, 0.08f}, color).At(0, 0.09f, -0.01f).Rotated(14, 0, 0).Bevel(0.022f);
    gun.Tube({{0, 0.09f, 0.03f}, {0, 0.095f, 0.1f}, {0, 0.17f, 0.11f}}, 0.009f, Charcoal).Bevel(0.02f);
}

void SculptTaser(Model& taser) {
    AddPistolGrip(taser, Charcoal);
    taser.Box({0.085f, 0.11f, 0.27f}, Yellow).At(0, 0.21f, 0.07f).Bevel(0.025f).Glossy();
    taser.Box({0.095f, 0.1f, 0.07f}, Charcoal).At(0, 0.21f, 0.22f).Bevel(0.012f);
    // Drawn once at x 0.025 and mirrored, which gives the second prong at -0.025.
    taser.Rod({0.025f, 0.21f, 0.25f}, {0.025f, 0.21f, 0.3f}, 0.008f, Sky).Glowing().Mirrored();
    // A lightning bolt whose six points pair up through the centre, (0.012, 0.04) with (-0.012,
    // -0.04) and so on, so it looks the same from either side. It is 0.089 deep against the body's
    // 0.085, and the quarter turn lays that depth across the gun, leaving 0.002 showing on each
    // flank.
    taser
        .Extrude({{0.012f, 0.04f},
                  {-0.03f, -0.008f},
                  {-0.004f, -0.008f},
                  {-0.012f, -0.04f},
                  {0.03f, 0.008f},
                  {0.004f, 0.008f}},
                 0.089f, Ink)
        .At(0, 0.21f, 0.06f)
        .Rotated(0, 90, 0);
    taser.Box({0.045f, 0.03f, 0.01f}, Sky).At(0, 0.22f, -0.064f).Glowing();
}

void SculptBaton(Model& baton) {
    baton.Cylinder(0.032f, 0.2f, Charcoal).On(0, 0, 0).Bevel(0.012f);
    baton.Cylinder(0.06f, 0.022f, Yellow).On(0, 0.2f, 0).Bevel(0.008f);
    baton.Capsule(0.04f, 0.48f, Navy).On(0, 0.2f, 0).Glossy();
    // The rings' radius of 0.042 is just over the shaft's 0.04, so they stand out from it.
    for (const float y : {0.47f, 0.53f, 0.59f}) baton.Torus(0.042f, 0.012f, Sky).At(0, y, 0).Glowing();
}

void SculptTranquilliserGun(Model& gun) {
    AddPistolGrip(gun, Coffee);
    gun.Box({0.07f, 0.085f, 0.26f}, Leaf).At(0, 0.2f, 0.05f).Bevel(0.022f);
    gun.Rod({0, 0.21f, 0.15f}, {0, 0.21f, 0.52f}, 0.019f, Steel).Glossy();
    gun.Rod({0, 0.21f, 0.49f}, {0, 0.21f, 0.54f}, 0.028f, Pink);
    gun.Limb({0, 0.16f, 0.2f}, {0, 0.16f, 0.33f}, 0.028f, 0.028f, Lime).Glowing(0.5f);
    gun.Rod({0, 0.28f, -0.04f}, {0, 0.28f, 0.15f}, 0.026f, Charcoal).Bevel(0.006f);
    gun.Disc(0.02f, Sky).At(0, 0.28f, -0.042f).Glowing();
}

void SculptShotgun(Model& gun) {
    AddPistolGrip(gun, Orange);
    gun.Box({0.075f, 0.1f, 0.26f}, Charcoal).At(0, 0.2f, 0.06f).Bevel(0.018f);
    gun.Box({0.06f, 0.12f, 0.24f}, Orange).At(0, 0.17f, -0.18f).Rotated(-10, 0, 0).Bevel(0.025f);
    gun.Rod({0, 0.225f, 0.15f}, {0, 0.225f, 0.66f}, 0.028f, Steel).Glossy();
    gun.Cone(0.03f, 0.05f, 0.07f, Charcoal).At(0, 0.225f, 0.68f).Rotated(90, 0, 0);
    gun.Limb({0, 0.17f, 0.29f}, {0, 0.17f, 0.46f}, 0.04f, 0.04f, Orange);
}

// Kicks the model back along z and tips it, then returns it to rest so that the clip can be
// replayed. The signs are turned inside: Recoil(0.05, 14) moves to z -0.05 and turns -14 degrees
// about x. Negative arguments therefore give a forward swing, which is how the baton uses it.
AnimatorControllerPtr Recoil(float metres, float degrees) {
    auto clip = std::make_shared<AnimationClip>("Attack", 0.35f);
    clip->Move("Model", {{0, {}}, {0.15f, {0, 0, -metres}}, {1, {}}})
        .Turn("Model", {{0, {}}, {0.2f, {-degrees, 0, 0}}, {1, {}}});
    return AnimatorController::OneShots({clip});
}

// The parts common to the weapons. The design is taken by value because its grip and mass are
// filled in here, so whatever a caller puts in those two fields is overwritten. The item is
// returned for the caller to add its own prompt and extras.
HeldItemInteractable& MakeWeapon(SceneObject& root, ItemDesign design, AnimatorControllerPtr motion,
                                 std::vector<AudioClipPtr> clips) {
    design.grip = Pose{{0, 0.1f, 0}};
    design.mass = 2;
    HeldItemInteractable& item = MakeItem(root, design);
    item.anim = root.Add<Animator>(std::move(motion));
    auto& voice = root.Add<NetworkedAudioSource>();
    voice.audioSource = root.AddChild("Shot sounds").Add<AudioSource>();
    voice.audioSource->minDistance = 5;
    voice.clips = std::move(clips);
    return item;
}

} // namespace

const Template& TaserTemplate() {
    static const Template taser("Taser", [](SceneObject& root) {
        // Statics inside the build function are made when the first taser is built and then shared
        // by the later ones.
        static const MeshPtr mesh = Sculpt(SculptTaser);
        static const auto motion = Recoil(0.05f, 14);
        MakeWeapon(root, {.mesh = mesh, .singularNames = {"a borrowed taser"}, .pluralNames = {"tasers"}}, motion,
                   {GetWeaponSounds().taserFire, GetWeaponSounds().zap})
            .tutorialLeftClickText = "Tase (Hold)";
    });
    return taser;
}

const Template& StunBatonTemplate() {
    static const Template baton("Stun Baton", [](SceneObject& root) {
        static const MeshPtr mesh = Sculpt(SculptBaton);
        // Both values are negative, so the baton lunges 0.3 forward and tips 80 degrees the
        // opposite way to a gun's kick.
        static const auto swing = Recoil(-0.3f, -80);
        MakeWeapon(
            root,
            {.mesh = mesh, .singularNames = {"a stun baton"}, .pluralNames = {"stun batons"}, .knock = Knock::Metal},
            swing, {GetWeaponSounds().batonSwing, GetWeaponSounds().batonHit})
            .tutorialLeftClickText = "Bonk";
    });
    return baton;
}

const Template& TranquilliserGunTemplate() {
    static const Template gun("Tranquilliser Gun", [](SceneObject& root) {
        static const MeshPtr mesh = Sculpt(SculptTranquilliserGun);
        static const auto motion = Recoil(0.04f, 6);
        MakeWeapon(root,
                   {.mesh = mesh,
                    .singularNames = {"a tranquilliser gun"},
                    .pluralNames = {"tranquilliser guns"},
                    .knock = Knock::Metal},
                   motion, {GetWeaponSounds().dartFire, GetWeaponSounds().dartHit})
            .tutorialLeftClickText = "Fire Dart";
    });
    return gun;
}

const Template& ShotgunTemplate() {
    static const Template gun("Shotgun", [](SceneObject& root) {
        static const MeshPtr mesh = Sculpt(SculptShotgun);
        static const auto motion = Recoil(0.16f, 26);
        auto& item = MakeWeapon(root,
                                {.mesh = mesh,
                                 .singularNames = {"a beanbag shotgun"},
                                 .pluralNames = {"beanbag shotguns"},
                                 .knock = Knock::Metal},
                                motion, {GetWeaponSounds().shotgunFire, GetWeaponSounds().beanbagHit});
        item.tutorialLeftClickText = "Fire";
        item.spawnPrefab = &MuzzleBlastTemplate();
        // At the barrel's height of 0.225 and just beyond the flared end, which is centred at 0.68
        // and 0.07 long and so stops at 0.715. The blast thus starts clear of the mesh. Move this
        // point if the barrel's length changes.
        item.spawnPoint = root.AddChild("Muzzle", {0, 0.225f, 0.75f});
    });
    return gun;
}

void AddWeaponTemplates(Catalog& catalog) {
    // The list holds the functions themselves, and calling each one in the loop is what makes its
    // template. A new weapon has to be added here to be found by name.
    for (auto* listed : {TaserTemplate, StunBatonTemplate, TranquilliserGunTemplate, ShotgunTemplate, StuckDartTemplate,
                         FlyingDartTemplate, MuzzleBlastTemplate})
        catalog.Add(listed());
}

void AddArmoury(World& world, const TerminalPlan& plan) {
    world.Create("Explosions").Add<WorldExplosionManager>();
    // The sparks are not in the catalogue list above. They reach their spawner by address.
    world.Create("Sparks").Add<TaserVfxSpawner>().taserVfxPrefab = &HitSparksTemplate();

    // The post's first table is for the screening tools.
    const std::span<const Pose> spots = plan.post.toolSpots;
    // Takes the second half of the spots. Of six it gets the last three; of five, where 5 / 2 is
    // 2, it also gets three, so an odd one goes to the weapons. The taser is listed twice, once
    // with a fixed count of one and once with a count that follows the number of agents.
    AddSpawner(world, "Tasers", spots.subspan(spots.size() / 2)).spawnableItems = {
        {&InterrogatorTemplate(), {1, 1}},
        {&TaserTemplate(), {1, 1}},
        {.itemPrefab = &TaserTemplate(), .spawnAgentCountOfItems = true},
    };
    // The pairs are the least and the most to spawn: one or two batons and exactly one of each
    // gun, so three or four weapons in all.
    AddSpawner(world, "Armoury", plan.breakRoom.weaponSpots).spawnableItems = {
        {&StunBatonTemplate(), {1, 2}}, {&TranquilliserGunTemplate(), {1, 1}}, {&ShotgunTemplate(), {1, 1}}};
}

} // namespace Roviraz
