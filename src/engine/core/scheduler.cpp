#include "engine/core/scheduler.hpp"

#include "engine/core/component.hpp"
#include "engine/core/time.hpp"

namespace Roviraz {

struct TaskState {
    const Clocks* clocks = nullptr;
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
    if (const auto task = state.lock()) task->ended = true;
}

Task Scheduler::Start(Component& owner, Routine routine) {
    const auto task = Add(owner);
    routine.handle.promise().task = task.get();
    task->waiting = routine.handle;
    task->routine = std::move(routine);
    Resume(*task);
    return Task(task);
}

Task Scheduler::Call(Component& owner, double delay, double period, std::function<void()> call) {
    const auto task = Add(owner);
    task->call = std::move(call);
    task->period = period;
    task->dueTime = clocks.scaled + delay;
    return Task(task);
}

void Scheduler::Run(Stage stage) {
    for (size_t index = 0, count = tasks.size(); index < count; ++index)
        if (TaskState& task = *tasks[index]; IsDue(task, stage) && task.IsRunning()) Resume(task);
}

void Scheduler::Sweep() {
    // A routine's locals may start or stop tasks as they are destroyed, so they go once the list is whole again.
    std::vector<std::shared_ptr<TaskState>> ended;
    for (auto& task : tasks)
        if (!task->IsRunning()) ended.push_back(std::move(task));
    if (!ended.empty()) std::erase(tasks, nullptr);
}

std::shared_ptr<TaskState> Scheduler::Add(Component& owner) {
    return tasks.emplace_back(std::make_shared<TaskState>(TaskState{&clocks, owner}));
}

void Scheduler::StopWhere(const Component& owner, bool routines) {
    for (const auto& task : tasks)
        if (task->owner.Get() == &owner && !task->call == routines) task->ended = true;
}

bool Scheduler::IsDue(const TaskState& task, Stage stage) const {
    // Frame times are floats: without the slack, sixty frames of 1/60 s could fall just short of a second.
    constexpr double Slack = 1e-6;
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

void Scheduler::Resume(TaskState& task) const {
    if (task.call) {
        task.ended = task.period <= 0;
        task.dueTime = std::max(task.dueTime + task.period, clocks.scaled);
        task.call();
        return;
    }
    task.waiting.resume();
    task.ended |= task.routine.handle.done();
}

} // namespace Roviraz
