/*
 * Runs a world frame by frame: a step takes in a due scene load, advances the clocks, then goes
 * through phases, physics steps, component ticks and routines in a fixed order. Services hang
 * their work on the phases and are made on first use. Stepping and building make their world the
 * current one and put the former back, so that several can take turns on one thread.
 */
#include "engine/core/world.hpp"

#include <atomic>

#include "engine/core/scene.hpp"

namespace Roviraz {
namespace {

constexpr float ReadyToActivate = 0.9f;

SceneObject* FindObject(const Scene& scene, std::string SceneObject::*field, std::string_view value,
                        Inactive inactive) {
    for (const auto& object : scene.Objects())
        if ((*object).*field == value && Scene::IsFindable(*object, inactive)) return object.get();
    return nullptr;
}

} // namespace

World::World(uint64_t seed) : randomState(seed), scene(std::make_unique<Scene>(*this)) {
    MakeCurrent();
}

World::~World() {
    // Handlers and destructors that ask for the current world must reach this one.
    World* previous = std::exchange(current, this);
    sceneUnloading();
    // Persistent objects, the session among them, go last, as they would outlast any other scene.
    scene->Unload(false);
    scene->Unload(true);
    while (!ownedServices.empty()) {
        std::shared_ptr<void> last = std::move(ownedServices.back());
        ownedServices.pop_back();
        // The slot stays filled while the service is destroyed, so that a destructor asking for
        // its own service finds it and makes no second one. A service that is made anew meanwhile
        // joins the end of the list, and the loop takes it too.
        void* address = last.get();
        last.reset();
        std::ranges::replace(services, address, nullptr);
    }
    // If this world was itself the current one, going back to it would leave a dangling pointer.
    current = previous == this ? nullptr : previous;
}

void World::Step(float seconds) {
    const Scope scope(*this);
    AdvanceSceneLoad();
    AdvanceClocks(seconds);
    Phase(FramePhase::Input)();
    Phase(FramePhase::NetworkReceive)();
    scene->StartPending();

    StepPhysics();
    Phase(FramePhase::BeforeUpdate)();
    scene->Tick(ComponentType::Update);
    scene->scheduler.Run(Scheduler::Stage::Update);
    Phase(FramePhase::AfterUpdate)();
    Phase(FramePhase::Animate)();
    scene->Tick(ComponentType::LateUpdate);
    Phase(FramePhase::AfterLateUpdate)();

    Phase(FramePhase::Draw)();
    scene->scheduler.Run(Scheduler::Stage::EndOfFrame);
    Phase(FramePhase::BeforeDestruction)();
    scene->DestroyDoomed();
    Phase(FramePhase::NetworkSend)();
}

SceneObject& World::Create(std::string name, Vec3 position, Quat rotation) {
    SceneObject& object = scene->NewObject(std::move(name), nullptr);
    object.SetLocalPose({position, rotation});
    return object;
}

SceneObject& World::Instantiate(const Template& source, std::optional<Pose> pose, SceneObject* parent) {
    SceneObject& root = scene->NewObject(source.name, parent);
    root.source = &source;
    Build([&] {
        source.build(root);
        // Set inside the build, so that `OnCreate` and `OnEnable` already see the final world
        // pose.
        if (pose) root.SetPose(*pose);
    });
    return root;
}

const SceneObject& World::Prototype(const Template& source) {
    Ref<SceneObject>& known = prototypes[&source];
    if (known) return *known;
    SceneObject& root = Create(source.name);
    root.source = &source;
    root.prototype = true;
    root.activeInHierarchy = false;
    // Known before it is built, so that a builder that asks for this same prototype gets it
    // instead of recursing without end. The reference into the map holds while nested prototypes
    // are added.
    known = root;
    Build([&] { source.build(root); });
    return root;
}

void World::Build(const std::function<void()>& builder) {
    const Scope scope(*this);
    scene->Build(builder);
}

SceneObject* World::FindByName(std::string_view name, Inactive inactive) const {
    return FindObject(*scene, &SceneObject::name, name, inactive);
}

SceneObject* World::FindByTag(std::string_view tag, Inactive inactive) const {
    return FindObject(*scene, &SceneObject::tag, tag, inactive);
}

std::vector<SceneObject*> World::FindAllByTag(std::string_view tag, Inactive inactive) const {
    std::vector<SceneObject*> found;
    for (const auto& object : scene->Objects())
        if (object->tag == tag && Scene::IsFindable(*object, inactive)) found.push_back(object.get());
    return found;
}

size_t World::ObjectCount() const {
    return std::ranges::count_if(scene->Objects(), [](const auto& object) { return !object->prototype; });
}

void World::LoadScene(std::string name) {
    // Starting at 0.9 skips the frame that an async load spends getting there, so the next step
    // replaces the scene.
    LoadSceneAsync(std::move(name))->progress = ReadyToActivate;
}

std::shared_ptr<SceneLoad> World::LoadSceneAsync(std::string name) {
    return sceneLoads.emplace_back(std::make_shared<SceneLoad>(SceneLoad{std::move(name)}));
}

size_t World::NewServiceSlot() {
    // Slots are numbered across all worlds, whose threads may differ, so a world can have empty
    // slots for services it never used.
    static std::atomic<size_t> slots;
    return slots++;
}

void World::Install(size_t slot, std::shared_ptr<void> service) {
    services.resize(std::max(services.size(), slot + 1));
    services[slot] = service.get();
    // A service whose constructor asks for another gets here after it, and so is destroyed before
    // it.
    ownedServices.push_back(std::move(service));
}

std::vector<void*> World::FindComponents(SceneObject::Caster cast, Inactive inactive, size_t most) const {
    return scene->Find(cast, inactive, most);
}

void World::AdvanceClocks(float seconds) {
    // A hitch of 2 s counts as a third of a second, which at scale 1 bounds the physics steps that
    // have to catch up.
    clocks.unscaledDelta = Clamp(seconds, 0, Time::LongestFrame);
    clocks.delta = clocks.unscaledDelta * clocks.scale;
    clocks.unscaled += clocks.unscaledDelta;
    clocks.scaled += clocks.delta;
    ++clocks.frame;
}

void World::AdvanceSceneLoad() {
    if (sceneLoads.empty()) return;
    SceneLoad& newest = *sceneLoads.back();
    // The first step finds 0, raises it to 0.9 and returns; the second finds 0.9 and goes on if
    // allowed.
    if (std::exchange(newest.progress, ReadyToActivate) < ReadyToActivate || !newest.allowActivation) return;
    // Taken out of the list first: a load requested while the scene is replaced waits for the next
    // frame, and `newest` stays alive until the end.
    const auto loads = std::exchange(sceneLoads, {});
    for (const auto& load : loads) {
        load->progress = 1;
        load->isDone = true;
    }
    ReplaceScene(newest.name);
}

void World::ReplaceScene(const std::string& name) {
    const Catalog::SceneBuilder* builder = catalog.FindScene(name);
    if (!builder) return Log::Error("There is no scene named '{}'.", name);
    sceneUnloading();
    scene->Unload(false);
    sceneName = name;
    Build([&] {
        (*builder)(*this);
        sceneBuilt();
    });
    sceneLoaded();
}

void World::StepPhysics() {
    constexpr double Slack = 1e-7;
    // Frames of 0.05 s run two steps, up to 0.04, then three, up to 0.1. The slack keeps a step
    // that is just due from slipping a frame through rounding.
    while (clocks.physics + Time::PhysicsDelta <= clocks.scaled + Slack) {
        clocks.physics += Time::PhysicsDelta;
        // The time still to catch up, turned back into real seconds: at scale 0.5, with scaled 10,
        // physics 9.98 and unscaled 20, this gives 19.96. At scale 0 there is nothing to divide
        // by.
        clocks.unscaledPhysics =
            clocks.unscaled - (clocks.scale > 0 ? (clocks.scaled - clocks.physics) / clocks.scale : 0);
        clocks.inPhysicsStep = true;
        scene->Tick(ComponentType::PhysicsStep);
        Phase(FramePhase::Simulate)();
        scene->scheduler.Run(Scheduler::Stage::PhysicsStep);
        clocks.inPhysicsStep = false;
    }
}

} // namespace Roviraz
