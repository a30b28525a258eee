#pragma once

#include "engine/core/component.hpp"
#include "engine/core/event.hpp"

namespace Roviraz {

/// Lets a marker of an animation set off whatever the scene has bound to it.
class AnimFunctionCaller final : public Component {
public:
    Event<> animAction;

    void DoAction() { animAction(); }
};

} // namespace Roviraz
