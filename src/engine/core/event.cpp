/*
 * Keeps listeners in a shared list that each subscription replaces with a fresh copy, while
 * removal only marks the entries. A firing therefore skips those removed meanwhile, and the marked
 * ones are dropped at the next subscription.
 */
#include "engine/core/event.hpp"

#include <algorithm>

namespace Roviraz {

struct EventBase::Listener {
    Ref<const Referable> owner;
    Call call;
    bool removed = false;

    // Serial 0 stands for a listener subscribed without an owner, which must not be mistaken for
    // one whose owner has gone.
    bool IsLive() const { return !removed && (owner.Serial() == 0 || owner); }
};

EventBase::EventBase() = default;
EventBase::EventBase(EventBase&&) noexcept = default;
EventBase& EventBase::operator=(EventBase&&) noexcept = default;
EventBase::~EventBase() = default;

void EventBase::Unsubscribe(const Referable* owner) {
    RemoveIf([owner](const Listener& listener) { return listener.owner.Get() == owner; });
}

void EventBase::Clear() {
    RemoveIf([](const Listener&) { return true; });
}

bool EventBase::HasListeners() const {
    return listeners && std::ranges::any_of(*listeners, &Listener::IsLive);
}

void EventBase::Add(const Referable* owner, Call call, bool first) {
    auto next = std::make_shared<Listeners>();
    if (listeners) std::ranges::copy_if(*listeners, std::back_inserter(*next), &Listener::IsLive);
    next->insert(first ? next->begin() : next->end(), std::make_shared<Listener>(Listener{owner, std::move(call)}));
    listeners = std::move(next);
}

void EventBase::Fire(void* arguments) const {
    if (!listeners) return;
    // Holding a copy of the pointer keeps this list alive when a listener subscribes and so
    // replaces the member.
    for (const auto current = listeners; const auto& listener : *current)
        if (listener->IsLive()) listener->call(arguments);
}

void EventBase::RemoveIf(const std::function<bool(const Listener&)>& matches) {
    if (!listeners) return;
    for (const auto& listener : *listeners) listener->removed |= matches(*listener);
}

} // namespace Roviraz
