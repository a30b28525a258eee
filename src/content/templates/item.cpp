/*
 * Turns an ItemDesign into a carryable scene object and supplies pieces that other templates
 * reuse: knock sounds, the hover outline and a spawner. EquipItem puts the mesh on a child, lets
 * AddBody size the collider and tune the throw, then places the grips and copies names and texts.
 * The collider and the default grip both derive from the mesh's local bounds, so changing a mesh
 * moves both. Knock clips are made once and shared between items.
 */
#include "content/templates/item.hpp"

#include "content/meshes/palette.hpp"
#include "content/sounds/synth.hpp"
#include "engine/physics/collider.hpp"
#include "engine/render/mesh.hpp"
#include "engine/render/mesh_renderer.hpp"
#include "engine/render/outline.hpp"
#include "helpers/audio_clip_player.hpp"
#include "helpers/ephemeral_rigidbody.hpp"
#include "helpers/layers.hpp"
#include "player/interaction/interactor.hpp"
#include "player/interaction/resettable_item_spawner.hpp"
#include "replication/network_transform.hpp"
#include "ui/impact_sfx.hpp"

namespace Roviraz {
namespace {

using namespace Synth;

/// A smaller box would be hard to point at, and could slip through the floor.
constexpr Vec3 SmallestCollider{0.16f, 0.1f, 0.16f};

// Pitch scales the tones while the noise keeps its own frequencies, and the soft knock slides to
// 60 whatever its start. Hard breaks out of the switch to the last return, which would also catch
// a value with no case.
AudioClipPtr KnockSound(Knock knock, float pitch) {
    switch (knock) {
    case Knock::Soft:
        return MakeSound("KnockSoft",
                         {Sine(130 * pitch).SlideTo(60).For(0.14f), Noise().LowPass(700, 200).For(0.1f).Gain(0.6f)});
    case Knock::Metal:
        return MakeSound("KnockMetal",
                         {Bell(760 * pitch).For(0.3f).Gain(0.6f), Noise().BandPass(2600).For(0.04f).Gain(0.5f)});
    case Knock::Squeak:
        return MakeSound("KnockSqueak",
                         {Triangle(900 * pitch).SlideTo(1500 * pitch).Attack(0.02f).For(0.16f).Vibrato(28, 1)});
    case Knock::Hard: break;
    }
    return MakeSound("KnockHard", {Mallet(260 * pitch).For(0.12f), Noise().BandPass(1400, 700).For(0.05f).Gain(0.5f)});
}

// Built on the first call, then reused: four kinds at three pitches make twelve clips. The enum
// value is the index, so a new Knock needs a larger array here and a case in KnockSound.
const std::vector<AudioClipPtr>& KnockSounds(Knock knock) {
    static const auto sounds = [] {
        std::array<std::vector<AudioClipPtr>, 4> all;
        for (size_t kind = 0; kind < all.size(); ++kind)
            for (const float pitch : {0.88f, 1.f, 1.13f})
                all[kind].push_back(KnockSound(static_cast<Knock>(kind), pitch));
        return all;
    }();
    return sounds[static_cast<size_t>(knock)];
}

void AddBody(HeldItemInteractable& item, const ItemDesign& design) {
    SceneObject& root = item.Object();
    const Bounds& bounds = design.mesh->LocalBounds();
    const Vec3 size = glm::max(bounds.Size(), SmallestCollider);
    // The box keeps the mesh's underside and grows upward. A mesh 0.04 high standing at zero gets
    // a box 0.1 high centred at 0.05, so it still rests on its base.
    root.Add<BoxCollider>(size, Vec3(bounds.Center().x, bounds.min.y + size.y / 2, bounds.Center().z));
    auto& body = root.Add<EphemeralRigidbody>();
    body.mass = design.mass;
    body.drag = 0.1f;
    body.angularDrag = 0.8f;
    item.ephemeralRigidbody = body;
    // Scaling by mass cancels it out of impulse over mass: 0.4 kg at 11 m/s gives 4.4 divided by
    // the interactor's strength.
    item.dropImpulseMultiplier = design.mass * design.throwSpeed / Interactor::dropImpulseStrength;
    item.relativeTorqueOnThrow = {5, 0, 1};
    // Items shrink into bags and bounce out of them.
    root.Add<NetworkTransform>().syncScale = true;

    item.impactSfx = AddImpactSound(root, design.knock);
}

} // namespace

void EquipItem(HeldItemInteractable& item, const ItemDesign& design) {
    SceneObject& root = item.Object();
    root.SetLayerRecursively(Layers::FreeItem);
    root.AddChild("Model").Add<MeshRenderer>(design.mesh);
    AddBody(item, design);

    const Bounds& bounds = design.mesh->LocalBounds();
    constexpr float FarthestGrip = 0.16f;
    // A mesh 0.2 long is held 0.1 behind its centre, at its rear face; one 0.6 long stops at 0.16
    // instead of 0.3, so the hand stays near the middle.
    const Vec3 nearSide = bounds.Center() + Axis::Back * std::min(bounds.Size().z / 2, FarthestGrip);
    const Pose grip = design.grip.value_or(Pose{nearSide});
    item.holdPointTransform = root.AddChild("Grip", grip.position, grip.rotation);
    // On the belt it hangs nose down.
    item.hipPointTransform = root.AddChild("Hip grip", grip.position, grip.rotation * Euler(-80, 0, 0));
    item.outline = AddHoverOutline(root);
    item.displayName = item.ItemName = root.name;
    item.singularNames = design.singularNames;
    item.pluralNames = design.pluralNames;
    item.itemContrabandStars = design.stars;
    item.tutorialHoveredInteractText = "Pick Up " + root.name;
    item.tutorialHeldInteractText = "Throw";
}

ImpactSfx& AddImpactSound(SceneObject& root, Knock knock) {
    auto& impact = root.Add<ImpactSfx>();
    impact.impactSpeedRange = {1, 9};
    impact.clipPlayer =
        root.Add<Tovrin::AudioClipPlayer>(root.AddChild("Knock").Add<AudioSource>(), KnockSounds(knock));
    return impact;
}

Outline& AddHoverOutline(SceneObject& object) {
    auto& outline = object.Add<Outline>();
    outline.color = Palette::Yellow;
    outline.priority = 1;
    outline.SetEnabled(false);
    return outline;
}

ResettableItemSpawner& AddSpawner(World& world, std::string name, std::span<const Pose> points) {
    SceneObject& root = world.Create(std::move(name));
    auto& spawner = root.Add<ResettableItemSpawner>();
    // A little above, so that nothing starts inside what it lies on.
    for (const Pose& point : points)
        spawner.spawnLocations.emplace_back(root.AddChild("Point", point.position + Axis::Up * 0.05f, point.rotation));
    return spawner;
}

} // namespace Roviraz
