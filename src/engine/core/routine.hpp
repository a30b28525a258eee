#pragma once

#include <coroutine>
#include <exception>
#include <memory>
#include <utility>

namespace Roviraz {

struct TaskState;

/// Something that a routine can `co_await`.
struct Wait {
    enum class Kind { Frame, EndOfFrame, PhysicsStep, GameSeconds, RealSeconds };

    Kind kind = Kind::Frame;
    double seconds = 0;

    bool await_ready() const { return false; }
    template <class Promise>
    void await_suspend(std::coroutine_handle<Promise> routine) const {
        Suspend(*routine.promise().task, routine);
    }
    void await_resume() const {}

private:
    void Suspend(TaskState& task, std::coroutine_handle<> routine) const;
};

/// Resumes after the next frame's updates.
constexpr Wait NextFrame() {
    return {Wait::Kind::Frame};
}
/// Resumes once the frame is drawn.
constexpr Wait EndOfFrame() {
    return {Wait::Kind::EndOfFrame};
}
constexpr Wait NextPhysicsStep() {
    return {Wait::Kind::PhysicsStep};
}
/// Resumes on the first later frame at or after that much game time.
constexpr Wait Seconds(double seconds) {
    return {Wait::Kind::GameSeconds, seconds};
}
/// The same, whatever the time scale.
constexpr Wait RealSeconds(double seconds) {
    return {Wait::Kind::RealSeconds, seconds};
}

/// A coroutine that a component runs with `Start`, or that another routine runs with `co_await`. It outlives the call
/// that made it, so it takes its arguments by value, holds other objects by `Ref`, and is never a capturing lambda.
class [[nodiscard]] Routine {
public:
    struct promise_type {
        struct ReturnToCaller {
            bool await_ready() const noexcept { return false; }
            std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> ended) const noexcept {
                return ended.promise().caller;
            }
            void await_resume() const noexcept {}
        };

        TaskState* task = nullptr;
        std::coroutine_handle<> caller = std::noop_coroutine();

        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() const { return {}; }
        ReturnToCaller final_suspend() const noexcept { return {}; }
        void return_void() const {}
        void unhandled_exception() const { throw; }
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    Routine(Routine&& other) noexcept : handle(std::exchange(other.handle, nullptr)) {}
    Routine& operator=(Routine other) noexcept {
        std::swap(handle, other.handle);
        return *this;
    }
    ~Routine() {
        if (handle) handle.destroy();
    }

    bool await_ready() const { return !handle; }
    Handle await_suspend(Handle caller) const {
        handle.promise() = {caller.promise().task, caller};
        return handle;
    }
    void await_resume() const {}

private:
    friend class Scheduler;
    explicit Routine(Handle coroutine) : handle(coroutine) {}

    Handle handle;
};

/// A handle on a started routine or a delayed call. Dropping the handle leaves the work running.
class Task {
public:
    Task() = default;
    explicit Task(std::weak_ptr<TaskState> started) : state(std::move(started)) {}

    bool IsRunning() const;
    /// Legal from inside the task: a routine then runs on to its next wait and ends there.
    void Stop();

private:
    std::weak_ptr<TaskState> state;
};

} // namespace Roviraz
