#include "engine/core/scene.hpp"

#include "engine/core/world.hpp"

namespace Roviraz {
namespace {

/// How many places on the ticks ask for a component's line.
constexpr size_t FetchAhead = 4;

} // namespace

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
    // The list holds still: components join it only as they start, and leave it only at the end of the frame.
    const std::vector<Ticker>& list = ticking[tick];
    for (size_t at = 0; at < list.size(); ++at) {
        // Each call's first read is of its component, which mostly lies apart from the one before: asking for the
        // line of one a few places on lets the memory fetch it meanwhile.
        if (at + FetchAhead < list.size()) __builtin_prefetch(list[at + FetchAhead].component);
        if (list[at].isCalled) (list[at].component->*Callbacks[tick])();
    }
}

void Scene::RefreshTicks(const Component& component) {
    if (!component.wasStarted) return;
    const auto key = [](const Component* c) { return std::pair(c->componentType->executionOrder, c->tickSerial); };
    for (size_t tick = 0; tick < ticking.size(); ++tick) {
        if (!component.componentType->ticks[tick]) continue;
        auto& list = ticking[tick];
        const auto found = std::ranges::lower_bound(list, key(&component), {},
                                                    [&](const Ticker& ticker) { return key(ticker.component); });
        if (found != list.end() && found->component == &component)
            found->isCalled = component.running && !component.resting;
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
    const auto order = [](const Ticker& ticker) { return ticker.component->componentType->executionOrder; };
    component.tickSerial = ++tickersStarted;
    for (size_t tick = 0; tick < ticking.size(); ++tick) {
        if (!component.componentType->ticks[tick]) continue;
        auto& list = ticking[tick];
        list.insert(std::ranges::upper_bound(list, component.componentType->executionOrder, {}, order),
                    {&component, component.running && !component.resting});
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
        for (auto& list : ticking) std::erase_if(list, [&](const Ticker& ticker) { return isDying(ticker.component); });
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
