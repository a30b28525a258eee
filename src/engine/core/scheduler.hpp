#pragma once

#include <array>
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
    /// Some components have gone, and with them the tasks that they owned.
    void NoteOwnersGone() { ownersGone = true; }

private:
    /// A task, with the owner and the sort that stopping tasks by their owner looks for.
    struct Entry {
        std::shared_ptr<TaskState> state;
        const Component* owner;
        bool isCall = false;
    };
    /// A copy of when a task is due, apart from the tasks, so that a stage reads only these to find what it runs.
    struct Due {
        Wait::Kind kind = Wait::Kind::GameSeconds;
        double dueTime = 0;
        uint64_t sinceFrame = 0;
    };

    std::shared_ptr<TaskState> Add(Component& owner);
    void StopWhere(const Component& owner, bool routines);
    bool IsDue(const Due& task, Stage stage) const;
    static double NotBefore(const Due& task);
    /// Resumes the task at `index` and copies back when it is next due.
    void Resume(size_t index);

    const Clocks& clocks;
    /// The tasks that have ended since the last sweep, and the list that the sweep takes them from. Before the tasks,
    /// which may end others as they are destroyed.
    std::vector<const TaskState*> endedSinceSweep, endedAtSweep;
    std::vector<Entry> tasks;
    /// One for each of `tasks`, in the same order.
    std::vector<Due> dues;
    /// For each of `dues`, the game time before which the updates need not read it: its due time where it waits for
    /// game time, never for a wait that only another stage ends, and always for the rest. The updates' walk reads a
    /// third as many lines this way to find the few tasks that are due.
    std::vector<double> notBefore;
    /// How many of `dues` wait for each kind, so that a stage finds out without reading them that none waits for it.
    std::array<uint32_t, 5> waiting{};
    /// Since the last sweep, so that it looks at every task for those whose owners have gone.
    bool ownersGone = false;
};

} // namespace Roviraz
