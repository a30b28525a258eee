#pragma once

#include <array>
#include <concepts>
#include <string_view>
#include <typeinfo>

#include "engine/core/arena.hpp"
#include "engine/core/log.hpp"
#include "engine/core/ref.hpp"
#include "engine/core/routine.hpp"

namespace Roviraz {

class SceneObject;
class World;

/// What the world needs to know of a component class; `SceneObject::Add` works it out.
struct ComponentType {
    enum Tick { PhysicsStep, Update, LateUpdate, TickCount };

    const std::type_info& id;
    int executionOrder;
    std::array<bool, TickCount> ticks;
};

/// A piece of behaviour on a scene object. Constructors only set fields: the object and the world are known from
/// `OnCreate` on.
class alignas(64) Component : public Referable {
public:
    /// A class redeclares this to have its callbacks run before (lower) or after (higher) those of others.
    static constexpr int ExecutionOrder = 0;

    /// Switches `DebugLog` on.
    bool debugLogs = false;

    Component();
    virtual ~Component();

    /// Components live in their world's arena, beside their objects and in the order in which they are made.
    static void* operator new(size_t size, std::align_val_t alignment) { return Arena::Allocate(size, alignment); }
    static void operator delete(void* place, size_t size, std::align_val_t) noexcept { Arena::Free(place, size); }

    SceneObject& Object() const { return *object; }
    World& GetWorld() const { return *world; }
    /// Without namespaces.
    std::string ClassName() const;

    bool IsEnabled() const { return enabled; }
    void SetEnabled(bool value);
    bool WasCreated() const { return wasCreated; }
    /// Enabled on an active object: between `OnEnable` and `OnDisable`.
    bool IsRunning() const { return running; }
    /// While it rests, the world's ticks pass it by: for a component that knows that it has nothing to do in them until
    /// something happens to it, which wakes it.
    void SetResting(bool value);
    /// Removes this component alone, at the end of the frame.
    void DestroyComponent();

    /// Runs the routine up to its first wait. It ends when the object is deactivated, not when this is disabled.
    Task Start(Routine routine);
    void StopAllRoutines();
    /// Calls back after some game seconds, for as long as the component exists.
    Task After(double seconds, std::function<void()> call);
    Task Every(double firstAfter, double period, std::function<void()> call);
    void CancelDelayedCalls();

    /// Logs "[ClassName] " and the line, when `debugLogs` is on.
    template <class... Args>
    void DebugLog(fmt::format_string<Args...> format, Args&&... args) const {
        if (debugLogs) WriteDebugLine(format, fmt::make_format_args(args...));
    }

    /// Once, when the object is first active, even if this is disabled.
    virtual void OnCreate() {}
    virtual void OnEnable() {}
    /// Once, before the first update.
    virtual void OnStart() {}
    virtual void OnPhysicsStep() {}
    virtual void OnUpdate() {}
    virtual void OnLateUpdate() {}
    virtual void OnDisable() {}
    /// Only for a component that was created.
    virtual void OnDestroy() {}

private:
    friend class SceneObject;
    friend class Scene;

    void WriteDebugLine(fmt::string_view format, fmt::format_args args) const;

    // The world's ticks call through the table and read the object, both in the component's first cache line.
    bool running = false;
    bool enabled = true;
    bool wasCreated = false;
    bool wasStarted = false;
    bool isDoomed = false;
    bool isDying = false;
    bool mayHaveRoutines = false;
    bool resting = false;
    SceneObject* object = nullptr;
    World* world = nullptr;
    const ComponentType* componentType = nullptr;
    /// The order in which it began to tick among those of its execution order.
    uint64_t tickSerial = 0;
};

/// A callback counts as overridden unless it is still `Component`'s own; a private override cannot be named at all.
template <class T>
constexpr ComponentType DescribeComponent() {
    using Inherited = void (Component::*)();
    const bool idleInStep = requires {
        requires std::same_as<decltype(&T::OnPhysicsStep), Inherited>;
    };
    const bool idleInUpdate = requires {
        requires std::same_as<decltype(&T::OnUpdate), Inherited>;
    };
    const bool idleInLateUpdate = requires {
        requires std::same_as<decltype(&T::OnLateUpdate), Inherited>;
    };
    return {typeid(T), T::ExecutionOrder, {!idleInStep, !idleInUpdate, !idleInLateUpdate}};
}

template <class T>
inline constexpr ComponentType ComponentTypeOf = DescribeComponent<T>();

} // namespace Roviraz
