#include "engine/core/scheduler.hpp"

#include <limits>

#include "engine/core/component.hpp"
#include "engine/core/time.hpp"

namespace Roviraz {
namespace {

// Frame times are floats: without the slack, sixty frames of 1/60 s could fall just short of a second.
constexpr double Slack = 1e-6;

} // namespace

struct TaskState {
    const Clocks* clocks = nullptr;
    /// Told of every end, which its next sweep then takes out.
    std::vector<const TaskState*>* endedSinceSweep = nullptr;
    Ref<Component> owner;
    bool ended = false;

    Routine routine;
    /// The innermost routine, which is the one that waits.
    std::coroutine_handle<> waiting;
    std::function<void()> call;
    double period = 0;

    Wait::Kind kind = Wait::Kind::GameSeconds;
    double dueTime = 0;
    uint64_t sinceFrame = 0;

    bool IsRunning() const { return !ended && owner; }
    void End() {
        if (!std::exchange(ended, true)) endedSinceSweep->push_back(this);
    }
};

void Wait::Suspend(TaskState& task, std::coroutine_handle<> routine) const {
    task.waiting = routine;
    task.kind = kind;
    task.dueTime = (kind == Kind::RealSeconds ? task.clocks->unscaled : task.clocks->scaled) + seconds;
    task.sinceFrame = task.clocks->frame;
}

bool Task::IsRunning() const {
    const auto task = state.lock();
    return task && task->IsRunning();
}

void Task::Stop() {
    if (const auto task = state.lock()) task->End();
}

Task Scheduler::Start(Component& owner, Routine routine) {
    const auto task = Add(owner);
    routine.handle.promise().task = task.get();
    task->waiting = routine.handle;
    task->routine = std::move(routine);
    Resume(tasks.size() - 1);
    return Task(task);
}

Task Scheduler::Call(Component& owner, double delay, double period, std::function<void()> call) {
    const auto task = Add(owner);
    task->call = std::move(call);
    task->period = period;
    task->dueTime = clocks.scaled + delay;
    tasks.back().isCall = static_cast<bool>(task->call);
    dues.back().dueTime = task->dueTime;
    notBefore.back() = NotBefore(dues.back());
    return Task(task);
}

void Scheduler::Run(Stage stage) {
    // The stages other than the updates run only what waits for them, which seldom anything does.
    const auto waitsFor = [&](Wait::Kind kind) { return waiting[size_t(kind)] > 0; };
    if (stage == Stage::PhysicsStep && !waitsFor(Wait::Kind::PhysicsStep)) return;
    if (stage == Stage::EndOfFrame && !waitsFor(Wait::Kind::EndOfFrame)) return;
    const size_t count = tasks.size();
    if (stage != Stage::Update) {
        for (size_t index = 0; index < count; ++index)
            if (IsDue(dues[index], stage) && tasks[index].state->IsRunning()) Resume(index);
        return;
    }
    // The same test as the due time's in `IsDue`, so what it passes over is what that would.
    const double now = clocks.scaled + Slack;
    for (size_t index = 0; index < count; ++index)
        if (now >= notBefore[index] && IsDue(dues[index], stage) && tasks[index].state->IsRunning()) Resume(index);
}

void Scheduler::Sweep() {
    if (!ownersGone && endedSinceSweep.empty()) return;
    // Without an owner gone, what has ended is what said so, and the other tasks need not be read.
    const bool readsEveryTask = std::exchange(ownersGone, false);
    std::swap(endedSinceSweep, endedAtSweep);
    endedSinceSweep.clear();
    const auto hasEnded = [&](const TaskState& task) {
        return readsEveryTask ? !task.IsRunning() : std::ranges::find(endedAtSweep, &task) != endedAtSweep.end();
    };
    // A routine's locals may start or stop tasks as they are destroyed, so they go once the list is whole again.
    std::vector<std::shared_ptr<TaskState>> ended;
    for (auto& task : tasks)
        if (hasEnded(*task.state)) ended.push_back(std::move(task.state));
    // Ended for good, so that stopping one of them while another's locals are destroyed lists it no more.
    for (const auto& task : ended) task->ended = true;
    if (ended.empty()) return;
    size_t kept = 0;
    for (size_t index = 0; index < tasks.size(); ++index) {
        if (!tasks[index].state) {
            --waiting[size_t(dues[index].kind)];
            continue;
        }
        if (kept != index) {
            tasks[kept] = std::move(tasks[index]);
            dues[kept] = dues[index];
            notBefore[kept] = notBefore[index];
        }
        ++kept;
    }
    tasks.resize(kept);
    dues.resize(kept);
    notBefore.resize(kept);
}

std::shared_ptr<TaskState> Scheduler::Add(Component& owner) {
    ++waiting[size_t(dues.emplace_back().kind)];
    notBefore.push_back(NotBefore(dues.back()));
    return tasks.emplace_back(std::make_shared<TaskState>(TaskState{&clocks, &endedSinceSweep, owner}), &owner).state;
}

void Scheduler::StopWhere(const Component& owner, bool routines) {
    // A task whose owner has gone is ended already, whatever took the owner's place.
    for (const auto& [task, taskOwner, isCall] : tasks)
        if (taskOwner == &owner && isCall != routines) task->End();
}

bool Scheduler::IsDue(const Due& task, Stage stage) const {
    const bool nextUpdate = stage == Stage::Update && clocks.frame > task.sinceFrame;
    switch (task.kind) {
    case Wait::Kind::Frame: return nextUpdate;
    case Wait::Kind::EndOfFrame: return stage == Stage::EndOfFrame;
    case Wait::Kind::PhysicsStep: return stage == Stage::PhysicsStep;
    case Wait::Kind::GameSeconds: return nextUpdate && clocks.scaled + Slack >= task.dueTime;
    case Wait::Kind::RealSeconds: return nextUpdate && clocks.unscaled + Slack >= task.dueTime;
    }
    return false;
}

double Scheduler::NotBefore(const Due& task) {
    constexpr double Infinity = std::numeric_limits<double>::infinity();
    switch (task.kind) {
    case Wait::Kind::GameSeconds: return task.dueTime;
    case Wait::Kind::EndOfFrame:
    case Wait::Kind::PhysicsStep: return Infinity;
    case Wait::Kind::Frame:
    case Wait::Kind::RealSeconds: break;
    }
    return -Infinity;
}

void Scheduler::Resume(size_t index) {
    TaskState& task = *tasks[index].state;
    if (task.call) {
        if (task.period <= 0) task.End();
        task.dueTime = std::max(task.dueTime + task.period, clocks.scaled);
        dues[index].dueTime = task.dueTime;
        notBefore[index] = NotBefore(dues[index]);
        task.call();
        return;
    }
    task.waiting.resume();
    if (task.routine.handle.done()) task.End();
    // The routine may have started others, which can have moved the list.
    Due& entry = dues[index];
    --waiting[size_t(entry.kind)];
    ++waiting[size_t(task.kind)];
    entry.kind = task.kind;
    entry.dueTime = task.dueTime;
    entry.sinceFrame = task.sinceFrame;
    notBefore[index] = NotBefore(entry);
}

} // namespace Roviraz
