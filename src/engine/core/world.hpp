#pragma once

#include <array>
#include <memory>
#include <optional>

#include "engine/core/event.hpp"
#include "engine/core/scene_object.hpp"
#include "engine/core/template.hpp"
#include "engine/core/time.hpp"

namespace Roviraz {

class Scene;

/// The points of a frame at which services do their work, in order.
enum class FramePhase {
    Input,
    NetworkReceive,
    /// Once for each physics step, after `OnPhysicsStep`.
    Simulate,
    /// After the frame's physics steps, however many there were; `OnUpdate`, routines and delayed calls follow.
    BeforeUpdate,
    AfterUpdate,
    /// `OnLateUpdate` follows.
    Animate,
    AfterLateUpdate,
    /// Routines that wait for the end of the frame follow.
    Draw,
    BeforeDestruction,
    NetworkSend,
    Count,
};

/// A scene on its way in.
struct SceneLoad {
    std::string name;
    /// While false the load waits at a progress of 0.9.
    bool allowActivation = true;
    float progress = 0;
    bool isDone = false;
};

/// All the mutable state of one peer. Several worlds can be stepped side by side on one thread.
class World final {
public:
    /// Makes a world the current one for as long as it lives.
    class Scope {
    public:
        explicit Scope(World& world) : previous(std::exchange(current, &world)) {}
        Scope(const Scope&) = delete;
        ~Scope() { current = previous; }

    private:
        World* previous;
    };

    Clocks clocks;
    uint64_t randomState;
    Catalog catalog;
    LogSink logSink;
    /// Asks whoever steps this world to stop.
    bool quitRequested = false;

    /// The scene's objects are about to be destroyed; also when the world ends.
    Event<> sceneUnloading;
    /// The new scene is built, but none of its components has been created yet.
    Event<> sceneBuilt;
    /// The new scene's components are created and enabled, but not started.
    Event<> sceneLoaded;

    /// A new world is the current one.
    explicit World(uint64_t seed = 1);
    World(const World&) = delete;
    ~World();

    /// The world being stepped; between steps, the one last made current.
    static World& Current() { return *current; }
    static World* CurrentOrNull() { return current; }
    void MakeCurrent() { current = this; }

    /// Runs one frame that took `seconds` of real time.
    void Step(float seconds);
    Event<>& Phase(FramePhase phase) { return phases[static_cast<size_t>(phase)]; }

    /// This world's one `T`, made on first use from `World&` or from nothing. Services outlive every object, and go in
    /// the reverse order of their making.
    template <class T>
    T& Service() {
        static const size_t slot = NewServiceSlot();
        if (slot >= services.size() || !services[slot]) {
            if constexpr (!std::is_aggregate_v<T> && std::is_constructible_v<T, World&>) {
                Install(slot, std::make_shared<T>(*this));
            } else {
                Install(slot, std::make_shared<T>());
            }
        }
        return *static_cast<T*>(services[slot]);
    }

    /// An empty root.
    SceneObject& Create(std::string name, Vec3 position = {}, Quat rotation = {});
    /// Builds the template. With no `pose` it stands where the builder put it.
    SceneObject& Instantiate(const Template& source, std::optional<Pose> pose = {}, SceneObject* parent = nullptr);
    /// A copy of the template that is never activated or found, to read its components from.
    const SceneObject& Prototype(const Template& source);
    /// Holds `OnCreate` and `OnEnable` back until `builder` has ended, so that it can set fields after `Add`. Scenes
    /// and templates are built this way.
    void Build(const std::function<void()>& builder);

    /// The oldest component of that class or interface.
    template <class T>
    T* Find(Inactive inactive = Inactive::Skip) const {
        const auto found = FindComponents(SceneObject::Cast<T>, inactive, 1);
        return found.empty() ? nullptr : static_cast<T*>(found.front());
    }
    template <class T>
    std::vector<T*> FindAll(Inactive inactive = Inactive::Skip) const {
        std::vector<T*> typed;
        for (void* found : FindComponents(SceneObject::Cast<T>, inactive, SIZE_MAX))
            typed.push_back(static_cast<T*>(found));
        return typed;
    }
    /// These three walk every object.
    SceneObject* FindByName(std::string_view name, Inactive inactive = Inactive::Skip) const;
    SceneObject* FindByTag(std::string_view tag, Inactive inactive = Inactive::Skip) const;
    std::vector<SceneObject*> FindAllByTag(std::string_view tag, Inactive inactive = Inactive::Skip) const;
    size_t ObjectCount() const;

    const std::string& SceneName() const { return sceneName; }
    /// Replaces the scene before the next frame.
    void LoadScene(std::string name);
    /// Replaces the scene a frame later than that, unless it is held. A newer load of either kind takes its place, and
    /// the older one then counts as done along with it.
    std::shared_ptr<SceneLoad> LoadSceneAsync(std::string name);

    Scene& GetScene() const { return *scene; }

private:
    static size_t NewServiceSlot();
    void Install(size_t slot, std::shared_ptr<void> service);
    std::vector<void*> FindComponents(SceneObject::Caster cast, Inactive inactive, size_t most) const;
    void AdvanceClocks(float seconds);
    void AdvanceSceneLoad();
    void ReplaceScene(const std::string& name);
    void StepPhysics();

    static inline thread_local constinit World* current = nullptr;

    std::array<Event<>, static_cast<size_t>(FramePhase::Count)> phases;
    std::vector<void*> services;
    std::vector<std::shared_ptr<void>> ownedServices;
    std::unique_ptr<Scene> scene;
    std::map<const Template*, Ref<SceneObject>> prototypes;
    std::string sceneName;
    std::vector<std::shared_ptr<SceneLoad>> sceneLoads;
};

/// The current world's `T`: what would be a static field if there were only one world.
template <class T>
T& PerWorld() {
    return World::Current().Service<T>();
}

} // namespace Roviraz
