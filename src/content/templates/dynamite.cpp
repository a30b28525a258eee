/*
 * Builds three explosive templates, a bundle of dynamite and two fireworks, out of sculpted
 * meshes, particle systems and sounds. MakeDynamite does the wiring that any explosive shares,
 * MakeBundle calls it and adds the sticks and the cord, and MakeFirework calls MakeBundle and
 * hangs confetti on the blast. The order matters along that path, since later steps hang things on
 * objects that earlier ones made. The meshes and templates are function-local statics, built on
 * first use and shared from then on.
 */
#include "content/templates/dynamite.hpp"

#include "content/meshes/palette.hpp"
#include "content/sounds/mixer_groups.hpp"
#include "content/sounds/weapon_sounds.hpp"
#include "content/templates/contraband_items.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/render/mesh_renderer.hpp"
#include "engine/render/particle_system.hpp"
#include "gadgets/dynamite_interactable.hpp"
#include "ui/spark_up_audio.hpp"

namespace Roviraz {
namespace {

using namespace Palette;
using Look = ParticleSystem::Look;

constexpr Color Flame = Color::Hex(0xFFE27A);
// Both the last point of the cord's curve and the place of the sparks, so that the sparks stay on
// the cord's end when it is moved.
constexpr Vec3 StickFuseTip{0.04f, 0.5f, 0};

/// A system that sprays upward.
ParticleSystem& AddSpray(SceneObject& parent, std::string name, Vec3 position = {}) {
    return parent.AddChild(std::move(name), position, Euler(-90, 0, 0)).Add<ParticleSystem>();
}

// `vigour` scales the rate and the speed but not the size or the lifetime: 1 gives a rate of 60
// and speeds up to 1.8, and 2 gives 120 and 3.6.
ParticleSystem& AddFuseSparks(SceneObject& root, Vec3 position, float vigour) {
    ParticleSystem& sparks = AddSpray(root, "Fuse sparks", position);
    sparks.loop = true;
    sparks.rate = 60 * vigour;
    sparks.coneDegrees = 80;
    sparks.lifetime = {0.15f, 0.4f};
    sparks.speed = {0.6f * vigour, 1.8f * vigour};
    sparks.size = {0.025f, 0.05f};
    sparks.gravity = 4;
    sparks.streakSeconds = 0.03f;
    sparks.look = Look::Disc;
    sparks.shrinkShare = 0.5f;
    sparks.startColor = Flame;
    sparks.endColor = Orange;
    return sparks;
}

// Sets a wide cone and a gentle spin as a starting point; callers overwrite what they need
// differently, as AddBillow does with both.
ParticleSystem& AddBurst(SceneObject& parent, std::string name, int count, Look look) {
    ParticleSystem& burst = AddSpray(parent, std::move(name));
    burst.burst = count;
    burst.look = look;
    burst.coneDegrees = 110;
    burst.spin = {-90, 90};
    return burst;
}

/// Solid puffs that billow out and shrink away.
ParticleSystem& AddBillow(SceneObject& parent, std::string name, int count, float reach, int order) {
    ParticleSystem& billow = AddBurst(parent, std::move(name), count, Look::Puff);
    billow.coneDegrees = 85;
    // `reach` scales speed and size together, so a bigger cloud keeps its shape. The fire's 2.9
    // gives speeds of 5.8 to 17.4 and sizes of about 0.64 to 1.04.
    billow.speed = {2 * reach, 6 * reach};
    billow.drag = 6;
    billow.gravity = -9;
    billow.size = {0.22f * reach, 0.36f * reach};
    billow.endSize = 2.4f;
    billow.shrinkShare = 0.55f;
    billow.spin = {-40, 40};
    billow.order = order;
    return billow;
}

// One particle with no speed, so it stays at the centre and only grows. Both ends of its ranges
// are equal, which leaves nothing to chance, and order -3 puts it behind even the smoke.
void AddShockRing(SceneObject& blast) {
    ParticleSystem& ring = AddBurst(blast, "Shock ring", 1, Look::Ring);
    ring.liesFlat = true;
    ring.lifetime = {0.55f, 0.55f};
    ring.speed = {0, 0};
    ring.size = {2, 2};
    ring.endSize = 7;
    ring.startColor = Flame;
    ring.order = -3;
}

void AddEmbers(SceneObject& blast) {
    ParticleSystem& embers = AddBurst(blast, "Embers", 34, Look::Disc);
    embers.coneDegrees = 85;
    embers.lifetime = {0.5f, 1.2f};
    embers.speed = {10, 24};
    embers.drag = 2;
    embers.gravity = 12;
    embers.size = {0.09f, 0.18f};
    embers.shrinkShare = 0.5f;
    embers.streakSeconds = 0.06f;
    embers.startColor = Flame;
    embers.endColor = Orange;
    embers.order = 2;
}

/// From the back to the front: smoke, fire, a white-hot heart and a flash.
ParticleSystem& AddBlast(SceneObject& center) {
    // The fire is the parent of the other layers, so the one reference returned leads to the whole
    // blast. MakeFirework relies on this to add its confetti.
    ParticleSystem& fire = AddBillow(center, "Blast", 14, 2.9f, 0);
    fire.lifetime = {0.55f, 0.95f};
    fire.startColor = Color::Hex(0xFFB52E);
    fire.endColor = Color::Hex(0xE8341A);

    // Lives for at least 1.1, longer than the fire's 0.95 at most, so smoke is still there once
    // the flames are gone.
    ParticleSystem& smoke = AddBillow(fire.Object(), "Smoke", 12, 3.5f, -2);
    smoke.lifetime = {1.1f, 1.9f};
    smoke.startColor = Color::Hex(0x4A4252);
    smoke.endColor = Silver;

    ParticleSystem& heart = AddBillow(fire.Object(), "Heart", 7, 1.9f, 1);
    heart.lifetime = {0.4f, 0.6f};
    heart.startColor = Color::Hex(0xFFFFE0);
    heart.endColor = Color::Hex(0xFFC81E);

    ParticleSystem& flash = AddBurst(fire.Object(), "Flash", 2, Look::Star);
    flash.lifetime = {0.14f, 0.2f};
    flash.speed = {5, 5};
    flash.size = {3, 4};
    flash.endSize = 2;
    flash.shrinkShare = 0.5f;
    flash.endColor = Flame;
    flash.order = 3;

    AddShockRing(fire.Object());
    AddEmbers(fire.Object());
    return fire;
}

AudioSource& AddSource(SceneObject& parent, AudioClipPtr clip, float nearMetres, float farMetres,
                       const char* group = Mixer::Effects) {
    auto& source = parent.AddChild("Sound").Add<AudioSource>(std::move(clip));
    source.minDistance = nearMetres;
    source.maxDistance = farMetres;
    source.group = group;
    return source;
}

// Needs `centerOffsetTransform` to be set already, because the sources hang under it and so sound
// from where the blast is.
void AddSounds(DynamiteInteractable& stick) {
    const WeaponSounds& sounds = GetWeaponSounds();
    SceneObject& center = *stick.centerOffsetTransform;
    stick.fuseSfx = AddSource(center, sounds.fuse, 3, 25);
    stick.sizzleSfx = AddSource(center, sounds.sizzle, 3, 25);
    stick.explodeSfx = AddSource(center, sounds.blast, 14, 220, Mixer::Explosions);
    // Outside the groups that a blast muffles.
    stick.earRingSfx = AddSource(center, sounds.earRing, 2, 12, Mixer::Interface);
    auto& lighter = center.Add<SparkUpAudio>();
    for (const AudioClipPtr& spark : sounds.sparks) lighter.sparkUpSfxes.emplace_back(AddSource(center, spark, 3, 20));
}

void SculptSticks(Model& bundle) {
    for (const float turn : {0.f, 120.f, 240.f}) {
        // Three sticks of radius 0.04 stand 0.046 from the axis. That puts their centres 0.046 x
        // 1.732, or about 0.08, apart, so that neighbours just touch.
        const Vec3 foot = Euler(0, turn, 0) * Vec3(0, 0, 0.046f);
        bundle.Cylinder(0.04f, 0.36f, Red).On(foot.x, 0, foot.z).Bevel(0.008f);
        // Starts 0.002 lower and ends 0.002 higher than the red stick, so the sandy core shows at
        // both ends instead of sharing a face with it.
        bundle.Cylinder(0.03f, 0.364f, Sand).On(foot.x, -0.002f, foot.z);
    }
    // The sticks reach 0.046 + 0.04 = 0.086 from the axis, so a radius of 0.089 wraps round them.
    for (const float y : {0.08f, 0.27f}) bundle.Cylinder(0.089f, 0.035f, Charcoal).At(0, y, 0);
}

DynamiteInteractable& MakeBundle(SceneObject& root) {
    static const MeshPtr sticks = Sculpt(SculptSticks);
    static const MeshPtr cord = Sculpt([](Model& fuse) {
        fuse.Tube({{0, 0.35f, 0}, {-0.01f, 0.44f, 0}, StickFuseTip}, 0.008f, Cream).Bevel(0.04f);
    });
    auto& stick = MakeDynamite(root,
                               {.mesh = sticks,
                                .singularNames = {"a bundle of dynamite", "some very fresh dynamite"},
                                .pluralNames = {"bundles of dynamite"},
                                .stars = 3,
                                .mass = 3,
                                .throwSpeed = 13},
                               StickFuseTip);
    SceneObject& fuse = root.AddChild("Fuse");
    fuse.Add<MeshRenderer>(cord);
    stick.fusesModels = {fuse};
    // Appended, not assigned, because MakeDynamite has already put the sticks' model in this list.
    stick.models.emplace_back(fuse);
    // MakeDynamite puts both spark systems at the cord's end. The stronger one moves down here to
    // where the cord leaves the sticks, whose tops are at about 0.36.
    stick.secondaryFuseVfxes.front()->Object().SetLocalPosition({0, 0.37f, 0});
    return stick;
}

// Keeps the bundle's mesh, names, mass and sounds; only the blast gains something, 40 squares that
// fly out in the given colours.
void MakeFirework(SceneObject& root, std::vector<Color> colors) {
    ParticleSystem& confetti = AddBurst(MakeBundle(root).explosionVfx->Object(), "Confetti", 40, Look::Square);
    confetti.coneDegrees = 180;
    confetti.lifetime = {1.5f, 3};
    confetti.speed = {6, 22};
    confetti.drag = 2.5f;
    confetti.gravity = 2;
    confetti.size = {0.08f, 0.14f};
    confetti.spin = {-500, 500};
    confetti.endColor = White;
    confetti.order = 2;
    confetti.colors = std::move(colors);
}

} // namespace

DynamiteInteractable& MakeDynamite(SceneObject& root, const ItemDesign& design, Vec3 fuseTip) {
    // Has to come first: the "Model" child and the hold point read below are there once the item
    // is made. The centre follows before the blast and the sounds, which both hang under it.
    auto& stick = MakeItem<DynamiteInteractable>(root, design);
    AddContraband(root);
    stick.tutorialLeftClickText = "Light Fuse";
    stick.ignitionProbability = 0.8f;
    stick.fizzleProbability = 0.1f;
    stick.models = {root.FindChild("Model")};
    stick.centerOffsetTransform = root.AddChild("Center", stick.holdPointTransform->LocalPosition());
    stick.primaryFuseVfxes = {AddFuseSparks(root, fuseTip, 1)};
    stick.secondaryFuseVfxes = {AddFuseSparks(root, fuseTip, 2)};
    stick.explosionVfx = AddBlast(*stick.centerOffsetTransform);
    AddSounds(stick);
    return stick;
}

const Template& DynamiteTemplate() {
    static const Template dynamite("Dynamite", MakeBundle);
    return dynamite;
}

const Template& OfficersFireworkTemplate() {
    static const Template firework("Officers' Firework", [](SceneObject& root) {
        // A template's builder takes just the root, so the lambda is what carries the colours.
        MakeFirework(root, {Blue, Sky, White, Yellow});
    });
    return firework;
}

const Template& SmugglersFireworkTemplate() {
    static const Template firework("Smugglers' Firework", [](SceneObject& root) {
        MakeFirework(root, {Orange, Pink, Yellow, Lime});
    });
    return firework;
}

void AddDynamiteTemplates(Catalog& catalog) {
    for (auto* dynamite : {DynamiteTemplate, OfficersFireworkTemplate, SmugglersFireworkTemplate})
        catalog.Add(dynamite());
}

} // namespace Roviraz
