#include "engine/input/input_action.hpp"

#include <utility>

namespace Roviraz {

void InputAction::Hold(Vec2 vector) {
    held = vector;
    // A press that is released again before the next frame still counts for that frame.
    tapped = vector;
}

void InputAction::Update(Vec2 fromDevices, bool allowed) {
    const Vec2 none{0, 0};
    const Vec2 tap = std::exchange(tapped, none);
    const Vec2 direct = tap != none ? tap : held;
    const Vec2 vector = !enabled || !allowed ? none : direct != none ? direct : fromDevices;

    const bool changed = vector != value.vector;
    wasPressed = value.isPressed;
    value = {vector, vector != none};

    const bool repeats = binding.kind == ActionBinding::Kind::Held || binding.kind == ActionBinding::Kind::MouseMotion;
    if (WasPressedThisFrame()) started(value);
    if (value.isPressed && (changed || repeats)) performed(value);
    if (WasReleasedThisFrame()) cancelled(value);
}

} // namespace Roviraz
