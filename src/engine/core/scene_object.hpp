#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/transform.hpp"

namespace Roviraz {

class Template;

/// Whether a search looks at inactive objects too.
enum class Inactive { Skip, Include };

/// A named node of the scene that carries components. Look-ups take a class or any interface of it.
class alignas(64) SceneObject final : public Referable, public Transform {
public:
    std::string name;
    std::string tag;

    /// Objects come from `World::Create`, `World::Instantiate` and `AddChild`.
    SceneObject(World& owner, std::string objectName);
    ~SceneObject();

    /// Objects live in their world's arena, beside their components and in the order in which they are made.
    static void* operator new(size_t size, std::align_val_t alignment) { return Arena::Allocate(size, alignment); }
    static void operator delete(void* place, size_t size, std::align_val_t) noexcept { Arena::Free(place, size); }

    World& GetWorld() const { return world; }
    /// The template that this object is the root of, if any.
    const Template* Source() const { return source; }

    /// 0..31. A new child starts on its parent's layer.
    int Layer() const { return layer; }
    void SetLayer(int value);
    void SetLayerRecursively(int value);

    bool IsActive() const { return active; }
    bool IsActiveInHierarchy() const { return activeInHierarchy; }
    void SetActive(bool value);
    /// Destroys the object and its children at the end of the frame.
    void Destroy();
    void DestroyAfter(double seconds);
    /// Whether this or a parent goes at the end of the frame.
    bool IsDoomed() const { return doomed || (parent && parent->IsDoomed()); }
    /// Makes this a root that scene loads leave alone.
    void KeepAcrossScenes();

    SceneObject& AddChild(std::string childName, Vec3 localPosition = {}, Quat localRotation = {});
    void SetParent(SceneObject* newParent, bool keepWorldPose = true);
    /// Moves this among its siblings; an index past the end means last.
    void SetSiblingIndex(size_t index);
    SceneObject& Root();
    /// True for `ancestor` itself too.
    bool IsUnder(const SceneObject& ancestor) const;
    /// The first descendant of that name, at any depth, active or not.
    SceneObject* FindChild(std::string_view childName) const;

    template <class T, class... Args>
    T& Add(Args&&... args) {
        constexpr const ComponentType& type = ComponentTypeOf<T>;
        const Arena::Scope scope(OwnArena(), StreamFor(type));
        return static_cast<T&>(Attach(std::make_unique<T>(std::forward<Args>(args)...), type));
    }

    template <class T>
    T* Get() const {
        return static_cast<T*>(First(Reach::Self, Inactive::Include, QueryFor<T>()));
    }
    template <class T>
    T* GetInParent(Inactive inactive = Inactive::Include) const {
        return static_cast<T*>(First(Reach::Parents, inactive, QueryFor<T>()));
    }
    /// This object is always searched, active or not; so are the children of an inactive one that are switched on.
    template <class T>
    T* GetInChildren(Inactive inactive = Inactive::Skip) const {
        return static_cast<T*>(First(Reach::Children, inactive, QueryFor<T>()));
    }
    template <class T>
    std::vector<T*> GetAll() const {
        return All<T>(Reach::Self, Inactive::Include);
    }
    template <class T>
    std::vector<T*> GetAllInChildren(Inactive inactive = Inactive::Skip) const {
        return All<T>(Reach::Children, inactive);
    }
    /// In the order in which they were added.
    const std::vector<std::unique_ptr<Component>>& Components() const { return components; }

    /// The component as a `T`, or null.
    template <class T>
    static void* Cast(Component& component) {
        if constexpr (std::is_final_v<T>) {
            return component.componentType == &ComponentTypeOf<T> ? static_cast<T*>(&component) : nullptr;
        } else {
            return dynamic_cast<T*>(&component);
        }
    }

private:
    friend class Scene;
    friend class World;
    enum class Reach { Self, Parents, Children };
    using Caster = void* (*)(Component&);
    /// What to look for. A final class is known by its type alone, which is read from the list beside the components
    /// and not from each component in turn.
    struct Query {
        Caster cast;
        const ComponentType* exactType;
    };
    template <class T>
    static Query QueryFor() {
        if constexpr (std::is_final_v<T>) {
            return {Cast<T>, &ComponentTypeOf<T>};
        } else {
            return {Cast<T>, nullptr};
        }
    }

    Arena& OwnArena() const;
    static constexpr Arena::Stream StreamFor(const ComponentType& type) {
        if (type.ticks[ComponentType::Update]) return Arena::Stream::Updating;
        if (type.ticks[ComponentType::LateUpdate]) return Arena::Stream::LateUpdating;
        if (type.ticks[ComponentType::PhysicsStep]) return Arena::Stream::Stepping;
        return Arena::Stream::Quiet;
    }
    Component& Attach(std::unique_ptr<Component> component, const ComponentType& type);
    std::unique_ptr<Component> Detach(Component& component);
    void* First(Reach reach, Inactive inactive, Query query) const;
    void* FirstOwn(Query query) const;
    void Collect(Reach reach, Inactive inactive, Caster cast, std::vector<void*>& found) const;
    template <class T>
    std::vector<T*> All(Reach reach, Inactive inactive) const {
        std::vector<void*> found;
        Collect(reach, inactive, Cast<T>, found);
        std::vector<T*> typed(found.size());
        for (size_t i = 0; i < found.size(); ++i) typed[i] = static_cast<T*>(found[i]);
        return typed;
    }

    World& world;
    const Template* source = nullptr;
    std::vector<std::unique_ptr<Component>> components;
    /// In step with `components`.
    std::vector<const ComponentType*> componentTypes;
    int layer = 0;
    bool active = true;
    bool activeInHierarchy = true;
    bool doomed = false;
    bool dying = false;
    bool persistent = false;
    bool prototype = false;
};

/// For components that keep something of their own in step with their object's layer or parent.
class HierarchyListener {
public:
    virtual void OnLayerChanged() {}
    /// The object or one of its parents has a new parent.
    virtual void OnParentChanged() {}

protected:
    ~HierarchyListener() = default;
};

} // namespace Roviraz
