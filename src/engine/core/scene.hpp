#pragma once

#include <unordered_map>

#include "engine/core/scene_object.hpp"
#include "engine/core/scheduler.hpp"

namespace Roviraz {

/// Owns a world's objects and takes their components through their callbacks. Internal to the core: everything else
/// goes through `World`, `SceneObject` and `Component`.
class Scene {
public:
    /// First, so that it outlasts everything made in it.
    Arena arena;
    Scheduler scheduler;

    explicit Scene(World& owner);

    SceneObject& NewObject(std::string name, SceneObject* parent);
    void Adopt(Component& component);
    /// Runs `builder` with `OnCreate` and `OnEnable` held back until the outermost builder has ended.
    void Build(const std::function<void()>& builder);
    void Refresh(Component& component);
    void RefreshActivation(SceneObject& object);

    void StartPending();
    void Tick(ComponentType::Tick tick);
    /// Tells the ticks whether to call a component, after it has started, stopped, rested or woken.
    void RefreshTicks(const Component& component);

    void Doom(SceneObject& object);
    void Doom(Component& component);
    void DestroyDoomed();
    /// Destroys every root; those that are kept across scenes only with `everything`.
    void Unload(bool everything);

    const std::vector<std::unique_ptr<SceneObject>>& Objects() const { return objects; }
    /// In order of creation. Prototypes are never found.
    std::vector<void*> Find(SceneObject::Caster cast, Inactive inactive, size_t most) const;
    static bool IsFindable(const SceneObject& object, Inactive inactive);

private:
    using Components = std::vector<Ref<Component>>;

    static void SortByOrder(Components& components);
    static void Gather(SceneObject& object, Components& components);
    void Propagate(SceneObject& object, Components& affected);
    void Wake(Components components);
    void Create(Component& component);
    void Enable(Component& component);
    void Disable(Component& component);
    void BeginTicking(Component& component);
    void MarkDying(SceneObject& object, Components& components);
    void Finish(Components& components);
    void Free(const Components& components);
    bool HasLatecomers() const;
    void Unlink(const Components& components);
    std::vector<std::unique_ptr<SceneObject>> TakeDying();

    World& world;
    std::vector<std::unique_ptr<SceneObject>> objects;
    std::unordered_map<const ComponentType*, std::vector<Component*>> byType;
    /// A component that ticks, and whether it is called: running and not resting. The flag lies in the list, so that
    /// a tick reads only the components that it calls.
    struct Ticker {
        Component* component;
        bool isCalled;
    };
    /// Each is sorted by execution order and then by the order of starting, and holds those not called too.
    std::array<std::vector<Ticker>, ComponentType::TickCount> ticking;
    uint64_t tickersStarted = 0;
    int buildDepth = 0;
    Components heldBack;
    Components unstarted;
    std::vector<Ref<SceneObject>> doomedObjects;
    Components doomedComponents;
    /// Every object marked dying since the last were freed, with the serial that orders it in `objects`.
    std::vector<std::pair<uint64_t, SceneObject*>> dyingObjects;
};

} // namespace Roviraz
