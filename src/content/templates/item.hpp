#pragma once

#include "content/meshes/model.hpp"
#include "player/interaction/held_item_interactable.hpp"

namespace Roviraz {

class ImpactSfx;
class ResettableItemSpawner;

/// What an item sounds like when it lands.
enum class Knock { Soft, Hard, Metal, Squeak };

/// The description of something that can be carried. Its mesh stands on its origin, and points along +z in the hand.
struct ItemDesign {
    MeshPtr mesh;
    /// As the event log says them: "a rubber duck", "rubber ducks".
    std::vector<std::string> singularNames;
    std::vector<std::string> pluralNames;
    int stars = 0;
    /// Kilograms. Whatever it weighs, it leaves the hand at `throwSpeed` metres a second.
    float mass = 1;
    float throwSpeed = 11;
    /// Where the palm holds it, in the mesh's space; behind the middle of the mesh unless set.
    std::optional<Pose> grip;
    Knock knock = Knock::Hard;
};

/// Gives the item's root its looks (on a child named "Model"), a box collider, physics, sounds, grips, hints and pose
/// synchronisation. Its `displayName` is the template's name.
void EquipItem(HeldItemInteractable& item, const ItemDesign& design);

/// Makes a template's root an item of class `T`. The template must be in the catalog to be spawned.
template <class T = HeldItemInteractable>
T& MakeItem(SceneObject& root, const ItemDesign& design) {
    T& item = root.Add<T>();
    EquipItem(item, design);
    return item;
}

/// Makes a body heard when it lands or is run into.
ImpactSfx& AddImpactSound(SceneObject& root, Knock knock);

/// The line that shows while the object is hovered; it starts switched off.
Outline& AddHoverOutline(SceneObject& object);

/// A spawner with a point at each pose; fill its `spawnableItems`.
ResettableItemSpawner& AddSpawner(World& world, std::string name, std::span<const Pose> points);

} // namespace Roviraz
