#pragma once

#include "engine/core/component.hpp"
#include "engine/input/input_action.hpp"

#include <deque>

namespace Roviraz {

/// Hands actions to the components of its object, for as long as it is enabled. A listener hears each time that its
/// action is performed, and once more, with a value that is not pressed, when it is let go.
class InputReceiver final : public Component {
public:
    /// `receiver.Listen(Actions::Jump, this, &Hopper::OnJump)`
    template <class T>
    void Listen(const ActionBinding& action, T* listener, void (T::*handler)(InputValue)) {
        Listeners(action).Subscribe(listener, handler);
    }

private:
    struct Route {
        std::string_view action;
        Event<InputValue> listeners;
    };

    Event<InputValue>& Listeners(const ActionBinding& action);

    std::deque<Route> routes;
};

} // namespace Roviraz
