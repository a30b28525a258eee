#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/ref.hpp"

namespace Roviraz {

/// The part of `Event` that does not depend on the arguments, so that it is compiled once.
class EventBase {
public:
    /// Removes every listener of `owner`.
    void Unsubscribe(const Referable* owner);
    void Clear();
    bool HasListeners() const;

protected:
    using Call = std::function<void(void* arguments)>;

    EventBase();
    EventBase(EventBase&&) noexcept;
    EventBase& operator=(EventBase&&) noexcept;
    ~EventBase();

    void Add(const Referable* owner, Call call, bool first);
    void Fire(void* arguments) const;

private:
    struct Listener;
    using Listeners = std::vector<std::shared_ptr<Listener>>;

    void RemoveIf(const std::function<bool(const Listener&)>& matches);

    // Replaced, never changed, so a firing in progress keeps the list that it started with.
    std::shared_ptr<const Listeners> listeners;
};

/// Calls its listeners in the order in which they subscribed. A listener goes with its owner; one that is added while
/// the event fires waits for the next firing, and one that is removed is not called.
template <class... Args>
class Event : public EventBase {
public:
    /// `listener` is a method of `owner` or any callable; it takes all of the arguments, or none.
    template <class Owner, class Listener>
    void Subscribe(Owner* owner, Listener listener) {
        Add(owner, Bind(owner, std::move(listener)), false);
    }
    template <class Owner, class Listener>
    void SubscribeFirst(Owner* owner, Listener listener) {
        Add(owner, Bind(owner, std::move(listener)), true);
    }
    /// For a listener that lives as long as the event.
    template <class Listener>
    void Subscribe(Listener listener) {
        Subscribe(static_cast<Referable*>(nullptr), std::move(listener));
    }

    void operator()(Args... args) const {
        Arguments arguments(args...);
        Fire(&arguments);
    }

private:
    using Arguments = std::tuple<Args&...>;

    template <class Owner, class Listener>
    static Call Bind(Owner* owner, Listener listener) {
        if constexpr (std::is_member_function_pointer_v<Listener>) {
            return Bind(owner, std::bind_front(listener, owner));
        } else if constexpr (std::is_invocable_v<Listener&, Args&...>) {
            return [listener](void* arguments) mutable { std::apply(listener, *static_cast<Arguments*>(arguments)); };
        } else {
            return [listener](void*) mutable { listener(); };
        }
    }
};

} // namespace Roviraz
