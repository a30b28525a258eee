/*
 * Checks the order in which a world calls its components, frees its objects, runs its timed tasks
 * and refreshes its transforms. Witnesses and routines write lines into a Journal kept per world;
 * a test steps the world, takes the lines out and compares them with the expected order, so a
 * missing, extra or misplaced call shows up alike. The transform tests compare positions instead,
 * and one of them collects the calls that pose watchers receive.
 */
#include <gmock/gmock.h>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/asan_interface.h>
#endif

#include "engine/core/random.hpp"
#include "engine/core/scene.hpp"
#include "engine/core/singleton.hpp"

namespace Roviraz {
namespace {

using testing::ElementsAre;

struct Journal {
    std::vector<std::string> lines;
};

void Note(std::string line) {
    PerWorld<Journal>().lines.push_back(std::move(line));
}
std::vector<std::string> TakeNotes() {
    // Leaves the list empty, so the next call returns only what was noted since.
    return std::exchange(PerWorld<Journal>().lines, {});
}

void StepFrames(World& world, int frames) {
    for (int frame = 0; frame < frames; ++frame) world.Step(0.02f);
}

// The label is read at the moment of a call, so a test that wants it in the create line must set
// it inside a builder, before callbacks run.
class Witness : public Component, public Registry<Witness> {
public:
    std::string label = "unset";
    // Starts with a lambda that does nothing, because calling an empty std::function throws.
    std::function<void()> onDestroy = [] {};
    std::function<void()> onUpdate = [] {};

private:
    void OnCreate() override {
        Register();
        Note(label + " create");
    }
    void OnEnable() override { Note(label + " enable"); }
    void OnStart() override { Note(label + " start"); }
    void OnUpdate() override {
        Note(label + " update");
        onUpdate();
    }
    void OnDisable() override { Note(label + " disable"); }
    void OnDestroy() override {
        Note(label + " destroy");
        onDestroy();
    }
};

struct EarlyWitness final : Witness {
    // Puts it ahead of a plain Witness, even one on its parent. As a derived type it is also found
    // by searches for Witness.
    static constexpr int ExecutionOrder = -1;
};

struct Idle final : Component {};

TEST(World, AComponentPaysOnlyForTheCallbacksThatItOverrides) {
    // Only the middle flag, the one for updates, is set. The override counts although it is
    // inherited from Witness.
    EXPECT_THAT(ComponentTypeOf<EarlyWitness>.ticks, ElementsAre(false, true, false));
    EXPECT_THAT(ComponentTypeOf<Idle>.ticks, ElementsAre(false, false, false));
}

TEST(World, CallbacksWaitForTheBuilderAndFollowExecutionOrder) {
    const Template pair("Pair", [](SceneObject& root) {
        root.Add<Witness>().label = "a";
        root.AddChild("Child").Add<EarlyWitness>().label = "b";
        SceneObject& hidden = root.AddChild("Hidden");
        hidden.Add<Witness>().label = "c";
        // Switched off inside the builder, so "c" appears in no note below, not even at
        // destruction.
        hidden.SetActive(false);
    });
    World world;
    // The prototype is built, label included, but stands outside the living world: no callbacks
    // come from it, and even a search that includes inactive objects passes it by.
    EXPECT_EQ(world.Prototype(pair).Get<Witness>()->label, "a");
    EXPECT_FALSE(world.Find<Witness>(Inactive::Include));

    const Ref<SceneObject> root = world.Instantiate(pair);
    world.Step(0.02f);
    // Each stage is finished for both components before the next begins, and within a stage the
    // order of -1 puts b first.
    EXPECT_THAT(TakeNotes(), ElementsAre("b create", "a create", "b enable", "a enable", "b start", "a start",
                                         "b update", "a update"));
    EXPECT_EQ(world.FindAll<Witness>().size(), 2u);
    EXPECT_EQ(root->GetAllInChildren<Witness>(Inactive::Include).size(), 3u);

    root->SetActive(false);
    root->Destroy();
    // Destroy only marks the object. References to it stay good until the step carries it out.
    EXPECT_TRUE(root);
    world.Step(0.02f);
    // SetActive has already disabled both, so destruction does not do it again.
    EXPECT_THAT(TakeNotes(), ElementsAre("a disable", "b disable", "a destroy", "b destroy"));
    EXPECT_FALSE(root);
    EXPECT_TRUE(Witness::Instances().IsEmpty());
}

TEST(World, ARestingComponentIsPassedByUntilWokenAndKeepsItsPlaceInTheOrder) {
    World world;
    std::vector<Witness*> witnesses;
    // Callbacks wait until the builder returns, and by then the labels are set.
    world.Build([&] {
        for (const char* label : {"a", "b", "c"}) {
            witnesses.push_back(&world.Create(label).Add<Witness>());
            witnesses.back()->label = label;
        }
    });
    Witness& b = *witnesses[1];
    world.Step(0.02f);
    TakeNotes();

    b.SetResting(true);
    world.Step(0.02f);
    EXPECT_THAT(TakeNotes(), ElementsAre("a update", "c update"));
    // Going off and on again does not wake b: it gets its disable and enable, yet no update.
    b.SetEnabled(false);
    b.SetEnabled(true);
    world.Step(0.02f);
    EXPECT_THAT(TakeNotes(), ElementsAre("b disable", "b enable", "a update", "c update"));
    b.SetResting(false);
    world.Step(0.02f);
    EXPECT_THAT(TakeNotes(), ElementsAre("a update", "b update", "c update"));
    b.SetEnabled(false);
    // Waking a disabled component does not enable it.
    b.SetResting(true);
    b.SetResting(false);
    world.Step(0.02f);
    EXPECT_THAT(TakeNotes(), ElementsAre("b disable", "a update", "c update"));
}

TEST(World, AComponentWokenOrRestedByAnEarlierOneIsCalledOrPassedByInTheSameUpdate) {
    World world;
    std::vector<Witness*> row;
    world.Build([&] {
        for (int i = 0; i < 20; ++i) {
            row.push_back(&world.Create("Witness").Add<Witness>());
            row.back()->label = std::to_string(i);
        }
    });
    world.Step(0.02f);
    TakeNotes();
    // Leaves only 0, 9 and 17 awake.
    for (Witness* witness : row)
        if (witness != row[0] && witness != row[9] && witness != row[17]) witness->SetResting(true);
    // Number 5 still lies ahead of 0, so it is called in this same update.
    row[0]->onUpdate = [&] { row[5]->SetResting(false); };
    row[9]->onUpdate = [&] {
        // Seen from 9, number 3 is already behind and must wait for the next frame, 12 is still to
        // come, and 17 is put to rest just before its turn.
        row[3]->SetResting(false);
        row[12]->SetResting(false);
        row[17]->SetResting(true);
    };

    world.Step(0.02f);
    EXPECT_THAT(TakeNotes(), ElementsAre("0 update", "5 update", "9 update", "12 update"));
    world.Step(0.02f);
    EXPECT_THAT(TakeNotes(), ElementsAre("0 update", "3 update", "5 update", "9 update", "12 update"));
}

TEST(World, WhatIsMadeOrDestroyedDuringDestructionGoesInTheSameFrame) {
    World world;
    SceneObject& first = world.Create("First");
    SceneObject& second = world.Create("Second");
    // The dying object takes another with it and gains a new child. Both must go in the same step
    // for the count to reach 0.
    first.Add<Witness>().onDestroy = [&] {
        second.Destroy();
        first.AddChild("Late").Add<Witness>();
    };
    first.Destroy();
    world.Step(0.02f);
    EXPECT_EQ(world.ObjectCount(), 0u);
}

TEST(World, ComponentsAreFoundByTypeAfterOthersBeforeThemAreRemoved) {
    World world;
    SceneObject& desk = world.Create("Desk");
    Idle& idle = desk.Add<Idle>();
    desk.Add<Witness>().label = "plain";
    auto& early = desk.Add<EarlyWitness>();
    early.label = "early";
    // Idle was added ahead of the other two, so once it is gone a place remembered for a type
    // would no longer fit.
    idle.DestroyComponent();
    world.Step(0.02f);
    EXPECT_FALSE(desk.Get<Idle>());
    EXPECT_EQ(desk.Get<EarlyWitness>(), &early);
    // Get returns the first component that fits, so the plain one hides the derived one until it
    // is removed.
    EXPECT_EQ(desk.Get<Witness>()->label, "plain");

    desk.Get<Witness>()->DestroyComponent();
    world.Step(0.02f);
    EXPECT_EQ(desk.Get<Witness>(), &early);
    const Idle& again = desk.Add<Idle>();
    EXPECT_EQ(desk.Get<Idle>(), &again);
}

TEST(World, ObjectsDestroyedInAnyOrderDieTogetherAndTheRestKeepTicking) {
    World world;
    SceneObject& parent = world.Create("Parent");
    SceneObject& child = parent.AddChild("Child");
    SceneObject& bystander = world.Create("Bystander");
    SceneObject& last = world.Create("Last");
    SceneObject& adopted = world.Create("Adopted");
    const std::pair<SceneObject*, const char*> labels[] = {
        {&parent, "p"}, {&child, "c"}, {&bystander, "b"}, {&last, "l"}, {&adopted, "a"}};
    for (const auto& [object, label] : labels) object->Add<Witness>().label = label;
    world.Step(0.02f);
    TakeNotes();

    // Taken in under a dying parent by another's last callback, it dies with it.
    last.Get<Witness>()->onDestroy = [&] { adopted.SetParent(&parent); };
    // Asked for in mixed order, with one object named twice and a child listed beside its parent.
    // Each is still disabled and destroyed once.
    last.Destroy();
    child.Destroy();
    parent.Destroy();
    last.Destroy();
    const Ref<SceneObject> survivor = &bystander;
    world.Step(0.02f);
    // All five are updated first. Then the batch is disabled in the order of the Destroy calls,
    // and only after that destroyed. Adopted joins while destruction is under way, so it follows
    // with a round of its own.
    EXPECT_THAT(TakeNotes(),
                ElementsAre("p update", "c update", "b update", "l update", "a update", "l disable", "c disable",
                            "p disable", "l destroy", "c destroy", "p destroy", "a disable", "a destroy"));
    EXPECT_EQ(world.ObjectCount(), 1u);
    world.Step(0.02f);
    EXPECT_THAT(TakeNotes(), ElementsAre("b update"));
    EXPECT_EQ(survivor->name, "Bystander");
}

TEST(World, AHeldLoadWaitsAndPersistentObjectsSurviveIt) {
    World world;
    world.catalog.AddScene("Hall", [](World& w) { w.Create("Bench"); });
    world.Create("Kept").KeepAcrossScenes();
    world.Create("Old");
    const auto load = world.LoadSceneAsync("Hall");
    // The swap of scenes waits for this flag, so Old is still there after five frames. Once it is
    // set, a single step finishes the load.
    load->allowActivation = false;
    StepFrames(world, 5);
    EXPECT_TRUE(world.FindByName("Old") && !load->isDone);

    load->allowActivation = true;
    world.Step(0.02f);
    EXPECT_TRUE(load->isDone && world.FindByName("Kept") && world.FindByName("Bench"));
    EXPECT_FALSE(world.FindByName("Old"));
}

TEST(World, TwoWorldsShareNothingAndRepeatFromTheSameSeed) {
    World first(7);
    first.Create("Only here").Add<Witness>();
    const uint64_t draw = Random::Bits64();
    World second(7);
    // Static calls go to the world made last, although the first is still alive. The same seed
    // then gives the same first draw.
    EXPECT_TRUE(Witness::Instances().IsEmpty());
    EXPECT_EQ(Random::Bits64(), draw);
}

TEST(World, EachWorldKeepsItsThingsInOrderAndTakesAFreedPlaceAgain) {
    World world;
    World other;
    SceneObject& first = world.Create("First");
    other.Create("Elsewhere");
    SceneObject& second = world.Create("Second");
    // What the updates call lies in order, without the objects or the quiet components between.
    auto& early = first.Add<Witness>();
    first.Add<Idle>();
    auto& late = second.Add<Witness>();
    // The size is rounded up to whole lines: if a line were 64 bytes, a Witness of 130 would take
    // (130 + 63) / 64 × 64 = 192. A gap of one such place shows that nothing was laid between the
    // two.
    const auto gap = reinterpret_cast<uintptr_t>(&late) - reinterpret_cast<uintptr_t>(&early);
    EXPECT_EQ(gap, (sizeof(Witness) + Arena::Line - 1) / Arena::Line * Arena::Line);
    EXPECT_LT(reinterpret_cast<uintptr_t>(&first), reinterpret_cast<uintptr_t>(&second));
    EXPECT_EQ(reinterpret_cast<uintptr_t>(&early) % Arena::Line, 0u);

    const void* freed = &late;
    const size_t live = world.GetScene().arena.Live();
    second.Destroy();
    world.Step(0.02f);
    // Two fewer, the object and its Witness.
    EXPECT_EQ(world.GetScene().arena.Live(), live - 2);
#if defined(__SANITIZE_ADDRESS__)
    // Poisoned, and kept back a while, so that what still points at it is caught.
    EXPECT_TRUE(__asan_address_is_poisoned(freed));
    EXPECT_NE(static_cast<const void*>(&world.Create("Third").Add<Witness>()), freed);
#else
    EXPECT_EQ(static_cast<const void*>(&world.Create("Third").Add<Witness>()), freed);
#endif
}

// A routine runs to its first wait as soon as it is started, so "inner" is noted before the world
// steps at all.
Routine CoInner() {
    Note("inner");
    co_await Seconds(0.1);
    Note("inner done");
}

Routine CoOuter() {
    co_await CoInner();
    co_await RealSeconds(0.1);
    Note("outer done");
}

TEST(Routine, RunsAtOnceNestsAndDiesWithDeactivation) {
    World world;
    Idle& owner = world.Create("Owner").Add<Idle>();
    const Task task = owner.Start(CoOuter());
    EXPECT_THAT(TakeNotes(), ElementsAre("inner"));
    // Four frames make 0.08 seconds, just short of 0.1, and the fifth completes the wait.
    StepFrames(world, 4);
    EXPECT_THAT(TakeNotes(), ElementsAre());
    StepFrames(world, 1);
    EXPECT_THAT(TakeNotes(), ElementsAre("inner done"));
    // With scaled time standing still, only the wait in real seconds can end. Five frames of 0.02
    // are enough for it.
    Time::SetScale(0);
    StepFrames(world, 5);
    EXPECT_THAT(TakeNotes(), ElementsAre("outer done"));
    EXPECT_FALSE(task.IsRunning());

    Time::SetScale(1);
    owner.Start(CoOuter());
    // Deactivation ends the routine for good. Switching the object back on does not resume it, so
    // "inner" stays the only line.
    owner.Object().SetActive(false);
    owner.Object().SetActive(true);
    StepFrames(world, 20);
    EXPECT_THAT(TakeNotes(), ElementsAre("inner"));
}

TEST(Routine, ARepeatingCallCanCancelItself) {
    World world;
    int calls = 0;
    Task task;
    // The callback reaches its own task through the variable, which is assigned before the first
    // step makes the first call.
    task = world.Create("Owner").Add<Idle>().Every(0, 0.1, [&] {
        if (++calls == 3) task.Stop();
    });
    // Fifty frames make one second, room for about ten calls if the stop did not hold.
    StepFrames(world, 50);
    EXPECT_EQ(calls, 3);
}

// The pointer goes unused. As a parameter it lives in the coroutine's frame, so its release shows
// when that frame is freed.
Routine CoKeep(std::shared_ptr<int> /*kept*/, double seconds) {
    co_await Seconds(seconds);
}

TEST(Routine, WhatHasEndedIsFreedHoweverItEnded) {
    // In each way a callable or a routine holds the pointer and then ends: by running out within
    // the 0.1 seconds stepped below, or by a stop, a cancellation or the loss of its owner.
    const std::vector<std::pair<std::string, std::function<void(Idle&, std::shared_ptr<int>)>>> ways{
        {"a call that was made", [](Idle& owner, auto kept) { owner.After(0.05, [kept] {}); }},
        {"a routine that ran out", [](Idle& owner, auto kept) { owner.Start(CoKeep(kept, 0.05)); }},
        {"a repeating call stopped", [](Idle& owner, auto kept) { owner.Every(0, 0.1, [kept] {}).Stop(); }},
        {"calls cancelled",
         [](Idle& owner, auto kept) {
             owner.After(10, [kept] {});
             owner.CancelDelayedCalls();
         }},
        {"a routine stopped",
         [](Idle& owner, auto kept) {
             owner.Start(CoKeep(kept, 10));
             owner.StopAllRoutines();
         }},
        {"an owner destroyed",
         [](Idle& owner, auto kept) {
             owner.After(10, [kept] {});
             owner.Every(1, 1, [kept] {});
             owner.Object().Destroy();
         }},
    };
    for (const auto& [way, start] : ways) {
        World world;
        // Another owner's task that runs on throughout.
        world.Create("Busy").Add<Idle>().Every(0, 0.02, [] {});
        auto kept = std::make_shared<int>();
        const std::weak_ptr<int> watch = kept;
        // Moving gives up the test's own share, so only the world could keep the pointer alive
        // afterwards. The weak pointer merely watches.
        start(world.Create("Owner").Add<Idle>(), std::move(kept));
        StepFrames(world, 5);
        EXPECT_TRUE(watch.expired()) << way;
    }
}

Routine CoNoteEvery(std::string note, double seconds) {
    // Has no end of its own, so it runs until its owner stops it.
    for (;;) {
        co_await Seconds(seconds);
        Note(note);
    }
}

// The waits are taken by value because the routine outlives the call that made it. A reference to
// the caller's temporary list would dangle after the first wait.
Routine CoNoteEachWait(std::string note, std::vector<Wait> waits) {
    for (const Wait& wait : waits) {
        co_await wait;
        Note(note);
    }
}

TEST(Routine, EachStageRunsWhatWaitsForItAfterOthersHaveEndedAndBeenFreed) {
    World world;
    Idle& owner = world.Create("Owner").Add<Idle>();
    // Ends in the first frame, so that the sweep takes it out before the others are due.
    owner.After(0, [] { Note("call"); });
    owner.Start(CoNoteEachWait("step", {NextPhysicsStep(), NextFrame(), NextPhysicsStep()}));
    owner.Start(CoNoteEachWait("end", {EndOfFrame(), Seconds(0.05), EndOfFrame()}));
    // Frames of 0.01 s, so that a physics step comes in every other one.
    std::vector<std::vector<std::string>> frames;
    for (int frame = 0; frame < 9; ++frame) {
        world.Step(0.01f);
        frames.push_back(TakeNotes());
    }
    using Notes = std::vector<std::string>;
    // The steps come from the physics in frames 2 and 4, with the plain frame 3 between them. The
    // first end of frame falls at 0.01, so 0.05 seconds more lead to frame 6, and the last wait
    // ends in that same frame, which gives it two lines.
    EXPECT_THAT(frames, ElementsAre(Notes{"call", "end"}, Notes{"step"}, Notes{"step"}, Notes{"step"}, Notes{},
                                    Notes{"end", "end"}, Notes{}, Notes{}, Notes{}));
}

TEST(Routine, StoppingByOwnerEndsOnlyThatOwnersCallsOrRoutinesAndTheRestKeepTheirTimes) {
    World world;
    Idle& owner = world.Create("Owner").Add<Idle>();
    Idle& other = world.Create("Other").Add<Idle>();
    owner.Every(0.1, 0.1, [] { Note("owner's call"); });
    owner.Start(CoNoteEvery("owner's routine", 0.1));
    other.Every(0.1, 0.1, [] { Note("other's call"); });
    other.Start(CoNoteEvery("other's routine", 0.1));
    owner.After(0.35, [] { Note("owner's late call"); });

    // Takes away the repeating call and the late one but leaves the owner's routine, which still
    // notes at 0.1. Six frames reach 0.12.
    owner.CancelDelayedCalls();
    StepFrames(world, 6);
    EXPECT_THAT(TakeNotes(), ElementsAre("owner's routine", "other's call", "other's routine"));
    owner.StopAllRoutines();
    // These frames reach 0.22, past the second round at 0.2, where only the other owner's pair is
    // left.
    StepFrames(world, 5);
    EXPECT_THAT(TakeNotes(), ElementsAre("other's call", "other's routine"));
    other.StopAllRoutines();
    // An earlier cancellation does not bar new calls. This one is due at 0.22 + 0.05 = 0.27,
    // within the next three frames, while the other owner's call keeps its beat and comes at 0.3.
    owner.After(0.05, [] { Note("owner's new call"); });
    StepFrames(world, 3);
    EXPECT_THAT(TakeNotes(), ElementsAre("owner's new call"));
    StepFrames(world, 2);
    EXPECT_THAT(TakeNotes(), ElementsAre("other's call"));
}

TEST(Event, ToleratesChangesWhileFiringAndDropsDeadListeners) {
    World world;
    Idle& stays = world.Create("Stays").Add<Idle>();
    Idle& leaves = world.Create("Leaves").Add<Idle>();
    Event<int> event;
    event.Subscribe(&leaves, [] { Note("removed"); });
    // Goes ahead of the listener already there and changes the list in the middle of a firing. The
    // one taken out is no longer called, and the one added waits for the next event.
    event.SubscribeFirst(&stays, [&](int value) {
        Note(std::to_string(value));
        event.Unsubscribe(&leaves);
        event.Subscribe(&stays, [] { Note("added"); });
    });
    event(1);
    // Calls the listener added by the first firing, but not the one that is being added now.
    event(2);
    stays.Object().Destroy();
    world.Step(0.02f);
    event(3);
    EXPECT_THAT(TakeNotes(), ElementsAre("1", "2", "added"));
}

TEST(Transform, FollowsTheAxisConventionsThroughAScaledParent) {
    World world;
    SceneObject& parent = world.Create("Parent", {1, 0, 0}, Euler(0, 90, 0));
    parent.SetLocalScale(2);
    // One unit forward, doubled by the scale and turned by 90 degrees, becomes 2 along x. With the
    // parent at 1, the child stands at 3.
    SceneObject& child = parent.AddChild("Child", Axis::Forward);
    EXPECT_LT(Distance(child.Position(), {3, 0, 0}), 1e-5f);
    // Leaving a parent keeps the place in the world and not the local one.
    child.SetParent(nullptr);
    EXPECT_LT(Distance(child.Position(), {3, 0, 0}), 1e-5f);
    // A positive pitch tips the nose down.
    EXPECT_LT((Euler(30, 0, 0) * Axis::Forward).y, 0);
    // The angles come back as they were given, 250 and not -110.
    EXPECT_LT(Distance(EulerAngles(Euler(20, 250, 40)), {20, 250, 40}), 1e-3f);
    EXPECT_LT(Angle(LookRotation({1, 0, 0}), Euler(0, 90, 0)), 1e-3f);
}

TEST(Transform, WorldPosesFollowAMovedAncestorWhicheverOfThemWereRead) {
    World world;
    SceneObject& root = world.Create("Root");
    SceneObject& other = world.Create("Other", {0, 0, 5});
    SceneObject& hips = root.AddChild("Hips", {0, 1, 0});
    SceneObject& lamp = other.AddChild("Lamp", {0, 3, 0});
    std::vector<SceneObject*> limbs;
    for (float x : {-1.f, 0.f, 1.f}) limbs.push_back(&hips.AddChild("Limb", {x, 0, 0}));
    const auto expectAt = [](const SceneObject& object, Vec3 place) {
        EXPECT_LT(Distance(object.Position(), place), 1e-5f) << object.name;
    };

    // Only the middle limb has been read when the root moves; then all of them are.
    expectAt(*limbs[1], {0, 1, 0});
    root.SetPosition({10, 0, 0});
    for (int i = 0; i < 3; ++i) expectAt(*limbs[i], {9.f + float(i), 1, 0});

    // A limb that was read moves in beside another that was, and leaves its old siblings to follow theirs.
    expectAt(lamp, {0, 3, 5});
    // False keeps the local pose instead of the world one, so the limb lands at its own (1, 0, 0)
    // beyond the new parent's (0, 0, 5).
    limbs[2]->SetParent(&other, false);
    expectAt(*limbs[2], {1, 0, 5});
    root.SetPosition({20, 0, 0});
    other.SetPosition({0, 0, 7});
    // Both parents have moved, and each limb must follow only the one it now hangs on.
    expectAt(*limbs[0], {19, 1, 0});
    expectAt(*limbs[2], {1, 0, 7});
    expectAt(lamp, {0, 3, 7});

    // A read limb is freed, and those left beside it still follow.
    expectAt(*limbs[1], {20, 1, 0});
    limbs[1]->Destroy();
    // The step frees the limb, so its pointer dangles from here on and is not used again.
    StepFrames(world, 1);
    root.SetPosition({30, 0, 0});
    expectAt(*limbs[0], {29, 1, 0});
    hips.SetLocalPosition({0, 2, 0});
    expectAt(*limbs[0], {29, 2, 0});
}

TEST(Transform, AMovedParentTellsItsFreshChildrensWatchersInTheirOrderWhicheverWereFreshBefore) {
    struct Told final : PoseWatcher {
        std::vector<std::string>* told = nullptr;
        std::string name;
        void OnPoseChanged() override { told->push_back(name); }
    };
    World world;
    SceneObject& parent = world.Create("Parent");
    std::vector<SceneObject*> children;
    std::vector<std::string> told;
    std::array<Told, 10> watchers;
    for (int i = 0; i < 10; ++i) {
        children.push_back(&parent.AddChild("C" + std::to_string(i), {float(i), 0, 0}));
        watchers[size_t(i)].told = &told;
        watchers[size_t(i)].name = children.back()->name;
        children.back()->AddWatcher(watchers[size_t(i)]);
    }
    // The name must be one of C0 to C9, since the result of the search is followed without a look
    // at the end.
    const auto byName = [&](std::string_view name) { return *std::ranges::find(children, name, &SceneObject::name); };

    // Each round reads some children, perhaps changes the list, moves the parent, and hears who was told.
    struct Round {
        std::vector<std::string_view> read;
        std::function<void()> change;
        std::vector<std::string> expected;
    };
    // A child is told only if it was read since the last move: the third round reads C3 alone and
    // leaves C1 out. Names come in the order of siblings, whatever the order of reading, so C3
    // leads only once it has been moved to the front. C0 is no longer told after it leaves the
    // parent.
    const std::vector<Round> rounds = {
        {{"C1", "C3"}, {}, {"C1", "C3"}},
        {{"C3", "C1"}, {}, {"C1", "C3"}},
        {{"C3"}, {}, {"C3"}},
        {{"C1", "C3", "C9"}, {}, {"C1", "C3", "C9"}},
        {{"C1", "C3", "C9"}, {}, {"C1", "C3", "C9"}},
        {{"C1", "C3"}, {}, {"C1", "C3"}},
        {{"C1", "C3"}, [&] { byName("C3")->SetSiblingIndex(0); }, {"C3", "C1"}},
        {{"C0", "C3"}, {}, {"C3", "C0"}},
        {{"C0", "C3", "C1"}, [&] { byName("C0")->SetParent(nullptr); }, {"C3", "C1"}},
    };
    Vec3 at{};
    for (const Round& round : rounds) {
        // Reading a position is what makes a child fresh.
        for (std::string_view name : round.read) byName(name)->Position();
        if (round.change) round.change();
        // Cleared after the change, which may have told watchers itself, so that only the parent's
        // move counts.
        told.clear();
        at += Vec3(0, 0, 1);
        parent.SetPosition(at);
        EXPECT_EQ(told, round.expected);
        // Told or not, no child may go on holding its old place.
        for (const SceneObject* child : parent.Children()) EXPECT_FALSE(child->IsResolved()) << child->name;
    }
    for (const SceneObject* child : parent.Children())
        EXPECT_LT(Distance(child->Position(), at + child->LocalPosition()), 1e-5f) << child->name;
    // The watchers are destroyed before the world, which was declared earlier, so they are taken
    // off while both still exist.
    for (int i = 0; i < 10; ++i) children[size_t(i)]->RemoveWatcher(watchers[size_t(i)]);
}

} // namespace
} // namespace Roviraz
