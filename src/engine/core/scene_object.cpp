/*
 * Keeps a scene object's place in the tree, its switches and its components, and answers searches
 * for components. Changes that reach beyond the object go through the world's scene: activation,
 * destruction, new children and the adoption of components. Components and their types lie in two
 * parallel lists that `Attach` and `Detach` change together, and the searches rely on equal
 * indices in both. The typed look-ups of the header end in `First`, which stops at a match, or
 * `Collect`, which gathers them all.
 */
#include "engine/core/scene_object.hpp"

#include "engine/core/scene.hpp"
#include "engine/core/world.hpp"

namespace Roviraz {
namespace {

/// Owns the delayed call of `DestroyAfter`.
class Lifetime final : public Component {};

} // namespace

SceneObject::SceneObject(World& owner, std::string objectName) : name(std::move(objectName)), world(owner) {}

SceneObject::~SceneObject() = default;

void SceneObject::SetLayer(int value) {
    // `exchange` stores the new layer before the comparison, so listeners already read the new
    // value, and setting the same layer again tells nobody.
    if (std::exchange(layer, value) == value) return;
    for (HierarchyListener* listener : GetAll<HierarchyListener>()) listener->OnLayerChanged();
}

void SceneObject::SetLayerRecursively(int value) {
    SetLayer(value);
    for (SceneObject* child : children) child->SetLayerRecursively(value);
}

void SceneObject::SetActive(bool value) {
    if (std::exchange(active, value) != value) world.GetScene().RefreshActivation(*this);
}

void SceneObject::Destroy() {
    world.GetScene().Doom(*this);
}

void SceneObject::DestroyAfter(double seconds) {
    // Each call adds another `Lifetime` and cancels no earlier one, so after calls with 5 and 2
    // seconds the shorter delay destroys the object.
    Add<Lifetime>().After(seconds, [this] { Destroy(); });
}

void SceneObject::KeepAcrossScenes() {
    SetParent(nullptr);
    persistent = true;
}

SceneObject& SceneObject::AddChild(std::string childName, Vec3 localPosition, Quat localRotation) {
    SceneObject& child = world.GetScene().NewObject(std::move(childName), this);
    child.SetLocalPose({localPosition, localRotation});
    return child;
}

void SceneObject::SetParent(SceneObject* newParent, bool keepWorldPose) {
    if (newParent == parent) return;
    // `IsUnder` is true for the object itself too, so this also refuses the object as its own
    // parent. A cycle would leave `Root` and `IsUnder` recursing without end.
    if (newParent && newParent->IsUnder(*this)) return Log::Error("'{}' cannot be put under itself.", name);
    AttachTo(newParent, keepWorldPose);
    world.GetScene().RefreshActivation(*this);
    for (auto* listener : GetAllInChildren<HierarchyListener>(Inactive::Include)) listener->OnParentChanged();
}

void SceneObject::SetSiblingIndex(size_t index) {
    if (!parent) return;
    auto& siblings = parent->children;
    std::erase(siblings, this);
    // The object is already out of the list, so the limit is the count of the others: of three
    // siblings, index 5 becomes 2, which is last.
    siblings.insert(siblings.begin() + static_cast<ptrdiff_t>(std::min(index, siblings.size())), this);
}

SceneObject& SceneObject::Root() {
    return parent ? parent->Root() : *this;
}

bool SceneObject::IsUnder(const SceneObject& ancestor) const {
    return this == &ancestor || (parent && parent->IsUnder(ancestor));
}

SceneObject* SceneObject::FindChild(std::string_view childName) const {
    for (SceneObject* child : children) {
        if (child->name == childName) return child;
        // Depth first: a match deep under the first child wins over a second child of that name.
        if (SceneObject* found = child->FindChild(childName)) return found;
    }
    return nullptr;
}

Arena& SceneObject::OwnArena() const {
    return world.GetScene().arena;
}

Component& SceneObject::Attach(std::unique_ptr<Component> component, const ComponentType& type) {
    Component& added = *components.emplace_back(std::move(component));
    componentTypes.push_back(&type);
    added.object = this;
    added.world = &world;
    added.componentType = &type;
    // Comes last, since the scene needs the component listed and its object, world and type set.
    world.GetScene().Adopt(added);
    return added;
}

std::unique_ptr<Component> SceneObject::Detach(Component& component) {
    // The component must be one of this object's, as the index is used unchecked on both lists.
    const auto index = std::ranges::find(components, &component, &std::unique_ptr<Component>::get) - components.begin();
    std::unique_ptr<Component> detached = std::move(components[size_t(index)]);
    components.erase(components.begin() + index);
    componentTypes.erase(componentTypes.begin() + index);
    return detached;
}

void* SceneObject::First(Reach reach, Inactive inactive, Query query) const {
    const bool skipsInactive = inactive == Inactive::Skip;
    // An inactive object is passed over only in a search through parents, which still goes on
    // upwards.
    if (reach != Reach::Parents || !skipsInactive || activeInHierarchy)
        if (void* found = FirstOwn(query)) return found;
    if (reach == Reach::Parents && parent) return parent->First(reach, inactive, query);
    if (reach != Reach::Children) return nullptr;
    for (const SceneObject* child : children) {
        // Tests the child's own switch and not `activeInHierarchy`, so a search begun at an
        // inactive object still reaches its switched-on children.
        if (skipsInactive && !child->active) continue;
        if (void* found = child->First(reach, inactive, query)) return found;
    }
    return nullptr;
}

void* SceneObject::FirstOwn(Query query) const {
    if (query.exactType) {
        const auto found = std::ranges::find(componentTypes, query.exactType);
        return found == componentTypes.end() ? nullptr
                                             : query.cast(*components[size_t(found - componentTypes.begin())]);
    }
    for (const auto& component : components)
        if (void* found = query.cast(*component)) return found;
    return nullptr;
}

void SceneObject::Collect(Reach reach, Inactive inactive, Caster cast, std::vector<void*>& found) const {
    for (const auto& component : components)
        if (void* match = cast(*component)) found.push_back(match);
    if (reach != Reach::Children) return;
    for (const SceneObject* child : children)
        if (child->active || inactive == Inactive::Include) child->Collect(reach, inactive, cast, found);
}

} // namespace Roviraz
