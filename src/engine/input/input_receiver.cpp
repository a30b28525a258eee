/*
 * The first listener for an action opens a route, which subscribes once to the world's action and
 * passes its events on only while this component is running; later listeners share that route.
 */
#include "engine/input/input_receiver.hpp"

#include "engine/core/world.hpp"
#include "engine/input/input.hpp"

namespace Roviraz {

Event<InputValue>& InputReceiver::Listeners(const ActionBinding& action) {
    for (Route& route : routes)
        if (route.action == action.name) return route.listeners;

    Route& route = routes.emplace_back();
    route.action = action.name;
    // The captured reference stays good because a deque does not move its elements when it grows
    // at the end.
    const auto deliver = [this, &route](InputValue value) {
        if (IsRunning()) route.listeners(value);
    };
    InputAction& source = GetWorld().Service<Input>().Action(action);
    source.performed.Subscribe(this, deliver);
    source.cancelled.Subscribe(this, deliver);
    return route.listeners;
}

} // namespace Roviraz
