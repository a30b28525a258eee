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
    /// The components that a tick calls, sorted by execution order and then by the order of starting, those not
    /// called too. Whether each is called (running and not resting) lies apart from the components, a byte each: most
    /// rest, and a tick reads a byte for each of those, and the component's place only for those that it calls.
    struct TickList {
        std::vector<Component*> components;
        std::vector<uint8_t> isCalled;

        /// The first place from `at` on whose component is called, or the end.
        size_t NextCalled(size_t at) const;
        void Insert(size_t at, Component& component, bool called);
        template <class Predicate>
        void RemoveIf(const Predicate& isGone);
    };
    class Lookahead;
    std::array<TickList, ComponentType::TickCount> ticking;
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
