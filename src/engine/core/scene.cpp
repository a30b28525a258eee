#include "engine/core/scene.hpp"

#include <bit>
#include <cstring>

#include "engine/core/world.hpp"

namespace Roviraz {
namespace {

/// How many calls ahead a tick asks for a component's first line, and how many for its object's pose: by then the
/// component's line, which says where its object is, has mostly come.
constexpr size_t ComponentAhead = 8;
constexpr size_t ObjectAhead = 4;

} // namespace

/// Asks for the lines that the calls a few places on will read first, counting only the components that are called.
class Scene::Lookahead {
public:
    explicit Lookahead(const TickList& list) : list(list) {
        for (size_t i = 0; i < ComponentAhead; ++i) FetchNext();
    }

    /// Before each call, in turn.
    void Advance() {
        FetchNext();
        if (const Component* component = fetched[(calls + ObjectAhead) % ComponentAhead]) {
            // A pose is read on the object's first two lines.
            const auto* object = reinterpret_cast<const char*>(component->object);
            __builtin_prefetch(object);
            __builtin_prefetch(object + 64);
        }
        ++calls;
    }

private:
    void FetchNext() {
        next = list.NextCalled(next);
        const Component* component = next < list.components.size() ? list.components[next++] : nullptr;
        if (component) __builtin_prefetch(component);
        fetched[asked++ % ComponentAhead] = component;
    }

    const TickList& list;
    /// The components asked for, by their place among those called, modulo `ComponentAhead`.
    std::array<const Component*, ComponentAhead> fetched{};
    size_t next = 0;
    size_t asked = 0;
    size_t calls = 0;
};

size_t Scene::TickList::NextCalled(size_t at) const {
    static_assert(std::endian::native == std::endian::little);
    const size_t size = isCalled.size();
    // Eight flags at a time, since most are clear.
    for (; at + 8 <= size; at += 8) {
        uint64_t eight;
        std::memcpy(&eight, isCalled.data() + at, sizeof eight);
        if (eight) return at + std::countr_zero(eight) / 8;
    }
    while (at < size && !isCalled[at]) ++at;
    return at;
}

void Scene::TickList::Insert(size_t at, Component& component, bool called) {
    components.insert(components.begin() + static_cast<ptrdiff_t>(at), &component);
    isCalled.insert(isCalled.begin() + static_cast<ptrdiff_t>(at), called);
}

template <class Predicate>
void Scene::TickList::RemoveIf(const Predicate& isGone) {
    size_t kept = 0;
    for (size_t at = 0; at < components.size(); ++at) {
        if (isGone(components[at])) continue;
        components[kept] = components[at];
        isCalled[kept++] = isCalled[at];
    }
    components.resize(kept);
    isCalled.resize(kept);
}

Scene::Scene(World& owner) : scheduler(owner.clocks), world(owner) {}

SceneObject& Scene::NewObject(std::string name, SceneObject* parent) {
    const Arena::Scope scope(arena, Arena::Stream::Objects);
    SceneObject& object = *objects.emplace_back(std::make_unique<SceneObject>(world, std::move(name)));
    if (!parent) return object;
    object.AttachTo(parent, false);
    object.layer = parent->layer;
    object.activeInHierarchy = parent->activeInHierarchy;
    object.prototype = parent->prototype;
    return object;
}

void Scene::Adopt(Component& component) {
    byType[component.componentType].push_back(&component);
    Refresh(component);
}

void Scene::Build(const std::function<void()>& builder) {
    ++buildDepth;
    builder();
    if (--buildDepth == 0) Wake(std::exchange(heldBack, {}));
}

void Scene::Refresh(Component& component) {
    Disable(component);
    if (buildDepth > 0) return heldBack.push_back(component);
    Create(component);
    Enable(component);
}

void Scene::RefreshActivation(SceneObject& object) {
    Components affected;
    Propagate(object, affected);
    for (Component* component : affected) {
        Disable(*component);
        if (!component->object->activeInHierarchy) component->StopAllRoutines();
    }
    if (buildDepth == 0) return Wake(std::move(affected));
    heldBack.insert(heldBack.end(), affected.begin(), affected.end());
}

void Scene::StartPending() {
    while (!unstarted.empty()) {
        Components batch = std::exchange(unstarted, {});
        SortByOrder(batch);
        for (Component* component : batch) {
            if (!component->running || std::exchange(component->wasStarted, true)) continue;
            BeginTicking(*component);
            component->OnStart();
        }
    }
}

void Scene::Tick(ComponentType::Tick tick) {
    static constexpr std::array Callbacks{&Component::OnPhysicsStep, &Component::OnUpdate, &Component::OnLateUpdate};
    StartPending();
    // The list holds still: components join it only as they start, and leave it only at the end of the frame. A
    // component that an earlier call rests or wakes is skipped or called as its flag then says.
    const TickList& list = ticking[tick];
    // Each call's first reads are of its component and its object, which mostly lie apart from the last call's:
    // asking for them a few calls ahead lets the memory fetch them meanwhile.
    Lookahead ahead(list);
    for (size_t at = list.NextCalled(0); at < list.components.size(); at = list.NextCalled(at + 1)) {
        ahead.Advance();
        (list.components[at]->*Callbacks[tick])();
    }
}

void Scene::RefreshTicks(const Component& component) {
    if (!component.wasStarted) return;
    const auto key = [](const Component* c) { return std::pair(c->componentType->executionOrder, c->tickSerial); };
    for (size_t tick = 0; tick < ticking.size(); ++tick) {
        if (!component.componentType->ticks[tick]) continue;
        TickList& list = ticking[tick];
        const auto found = std::ranges::lower_bound(list.components, key(&component), {}, key);
        if (found != list.components.end() && *found == &component)
            list.isCalled[static_cast<size_t>(found - list.components.begin())] =
                component.running && !component.resting;
    }
}

void Scene::Doom(SceneObject& object) {
    if (!std::exchange(object.doomed, true)) doomedObjects.push_back(object);
}

void Scene::Doom(Component& component) {
    if (!std::exchange(component.isDoomed, true)) doomedComponents.push_back(component);
}

void Scene::DestroyDoomed() {
    while (!doomedObjects.empty() || !doomedComponents.empty()) {
        Components dying = std::exchange(doomedComponents, {});
        for (SceneObject* object : std::exchange(doomedObjects, {}))
            if (object) MarkDying(*object, dying);
        Finish(dying);
        Free(dying);
    }
    scheduler.Sweep();
}

void Scene::Unload(bool everything) {
    // Objects that are made by the callbacks of others on their way out belong to the old scene too.
    do {
        DestroyDoomed();
        for (const auto& object : objects)
            if (!object->parent && (everything || !(object->persistent || object->prototype))) Doom(*object);
    } while (!doomedObjects.empty());
}

std::vector<void*> Scene::Find(SceneObject::Caster cast, Inactive inactive, size_t most) const {
    Components matches;
    for (const auto& [type, components] : byType) {
        if (components.empty() || !cast(*components.front())) continue;
        size_t taken = 0;
        for (Component* component : components) {
            if (!IsFindable(*component->object, inactive)) continue;
            matches.push_back(component);
            if (++taken == most) break;
        }
    }
    std::ranges::sort(matches, {}, &Ref<Component>::Serial);
    std::vector<void*> found;
    for (Component* component : matches) found.push_back(cast(*component));
    return found;
}

bool Scene::IsFindable(const SceneObject& object, Inactive inactive) {
    return !object.prototype && !object.dying && (object.activeInHierarchy || inactive == Inactive::Include);
}

void Scene::SortByOrder(Components& components) {
    std::erase_if(components, [](const Ref<Component>& component) { return !component; });
    std::ranges::stable_sort(components, {}, [](const Ref<Component>& c) { return c->componentType->executionOrder; });
}

void Scene::Gather(SceneObject& object, Components& components) {
    for (const auto& component : object.components) components.push_back(component.get());
}

void Scene::Propagate(SceneObject& object, Components& affected) {
    const bool active = object.active && !object.prototype && (!object.parent || object.parent->activeInHierarchy);
    if (std::exchange(object.activeInHierarchy, active) == active) return;
    Gather(object, affected);
    for (SceneObject* child : object.children) Propagate(*child, affected);
}

void Scene::Wake(Components components) {
    SortByOrder(components);
    for (Component* component : components) Create(*component);
    for (Component* component : components) Enable(*component);
}

void Scene::Create(Component& component) {
    if (component.wasCreated || component.isDying || !component.object->activeInHierarchy) return;
    component.wasCreated = true;
    component.OnCreate();
}

void Scene::Enable(Component& component) {
    // A callback of another component may have activated this one's object since the round of creating.
    Create(component);
    if (component.running || !component.enabled || component.isDying || !component.object->activeInHierarchy) return;
    component.running = true;
    if (!component.wasStarted) unstarted.push_back(component);
    RefreshTicks(component);
    component.OnEnable();
}

void Scene::Disable(Component& component) {
    if (!component.running || (component.enabled && component.object->activeInHierarchy && !component.isDying)) return;
    component.running = false;
    RefreshTicks(component);
    component.OnDisable();
}

void Scene::BeginTicking(Component& component) {
    const auto order = [](const Component* c) { return c->componentType->executionOrder; };
    component.tickSerial = ++tickersStarted;
    for (size_t tick = 0; tick < ticking.size(); ++tick) {
        if (!component.componentType->ticks[tick]) continue;
        TickList& list = ticking[tick];
        const auto at = std::ranges::upper_bound(list.components, component.componentType->executionOrder, {}, order);
        list.Insert(static_cast<size_t>(at - list.components.begin()), component,
                    component.running && !component.resting);
    }
}

void Scene::MarkDying(SceneObject& object, Components& components) {
    if (std::exchange(object.dying, true)) return;
    dyingObjects.emplace_back(Ref<SceneObject>(object).Serial(), &object);
    Gather(object, components);
    for (SceneObject* child : object.children) MarkDying(*child, components);
}

void Scene::Finish(Components& components) {
    std::erase_if(components, [](const Ref<Component>& c) { return !c || std::exchange(c->isDying, true); });
    for (Component* component : components) Disable(*component);
    for (Component* component : components)
        if (component->wasCreated) component->OnDestroy();
}

void Scene::Free(const Components& components) {
    // Those last callbacks may have put new things on or under a dying object. That is rare, so only then are all
    // objects searched, in their order.
    if (HasLatecomers()) {
        Components latecomers;
        for (size_t i = 0; i < objects.size(); ++i) {
            SceneObject& object = *objects[i];
            if (object.dying)
                Gather(object, latecomers);
            else if (object.parent && object.parent->dying)
                MarkDying(object, latecomers);
        }
        Finish(latecomers);
        if (!latecomers.empty()) {
            latecomers.insert(latecomers.end(), components.begin(), components.end());
            return Free(latecomers);
        }
    }

    for (Component* component : components) component->StopAllRoutines();
    scheduler.Sweep();
    Unlink(components);

    // Every Ref is emptied before the first destructor runs.
    std::vector<std::unique_ptr<SceneObject>> freedObjects;
    std::vector<std::unique_ptr<Component>> freedComponents;
    for (Component* component : components) {
        freedComponents.push_back(component->object->Detach(*component));
        component->Expire();
    }
    if (!components.empty()) scheduler.NoteOwnersGone();
    freedObjects = TakeDying();
}

bool Scene::HasLatecomers() const {
    for (const auto& [serial, object] : dyingObjects) {
        for (const auto& component : object->components)
            if (!component->isDying) return true;
        for (const SceneObject* child : object->children)
            if (!child->dying) return true;
    }
    return false;
}

void Scene::Unlink(const Components& components) {
    // Matched by address, so that the lists' other components are not read.
    std::vector<const Component*> dying(components.begin(), components.end());
    std::ranges::sort(dying);
    const auto isDying = [&dying](const Component* component) { return std::ranges::binary_search(dying, component); };
    const bool ticks = std::ranges::any_of(components, [](const Ref<Component>& component) {
        return component->wasStarted &&
               std::ranges::find(component->componentType->ticks, true) != component->componentType->ticks.end();
    });
    if (ticks)
        for (TickList& list : ticking) list.RemoveIf(isDying);
    std::vector<const ComponentType*> types;
    for (Component* component : components) types.push_back(component->componentType);
    std::ranges::sort(types);
    types.erase(std::unique(types.begin(), types.end()), types.end());
    for (const ComponentType* type : types) std::erase_if(byType[type], isDying);
}

std::vector<std::unique_ptr<SceneObject>> Scene::TakeDying() {
    // `objects` is in order of creation, so the dying are found in one pass over it without reading the others.
    std::ranges::sort(dyingObjects);
    std::vector<std::unique_ptr<SceneObject>> freed;
    size_t kept = 0;
    size_t next = 0;
    for (size_t i = 0; i < objects.size(); ++i) {
        SceneObject* object = objects[i].get();
        if (next == dyingObjects.size() || object != dyingObjects[next].second) {
            if (kept != i) objects[kept] = std::move(objects[i]);
            ++kept;
            continue;
        }
        ++next;
        if (object->parent && !object->parent->dying) std::erase(object->parent->children, object);
        object->Expire();
        freed.push_back(std::move(objects[i]));
    }
    objects.resize(kept);
    dyingObjects.clear();
    return freed;
}

} // namespace Roviraz
