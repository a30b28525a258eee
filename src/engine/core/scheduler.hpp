#pragma once

#include <functional>
#include <vector>

#include "engine/core/routine.hpp"

namespace Roviraz {

class Component;
struct Clocks;

/// Runs one world's routines and delayed calls. Gameplay reaches it through `Component`.
class Scheduler {
public:
    enum class Stage { PhysicsStep, Update, EndOfFrame };

    explicit Scheduler(const Clocks& worldClocks) : clocks(worldClocks) {}

    Task Start(Component& owner, Routine routine);
    /// A `period` of 0 calls once.
    Task Call(Component& owner, double delay, double period, std::function<void()> call);
    void StopRoutines(const Component& owner) { StopWhere(owner, true); }
    void CancelCalls(const Component& owner) { StopWhere(owner, false); }

    void Run(Stage stage);
    /// Frees what has ended. Stopping only marks a task, since it may be the one that is running.
    void Sweep();

private:
    std::shared_ptr<TaskState> Add(Component& owner);
    void StopWhere(const Component& owner, bool routines);
    bool IsDue(const TaskState& task, Stage stage) const;
    void Resume(TaskState& task) const;

    const Clocks& clocks;
    std::vector<std::shared_ptr<TaskState>> tasks;
};

} // namespace Roviraz
