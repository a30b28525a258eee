#pragma once

#include "engine/core/event.hpp"
#include "engine/core/math.hpp"
#include "engine/input/key.hpp"

#include <array>
#include <string_view>

namespace Roviraz {

/// An action's name and the controls that drive it. Declare each once, as a constant.
struct ActionBinding {
    enum class Kind {
        /// Performed once per press; any of `keys` presses it.
        Button,
        /// Performed again on every frame that it is held.
        Held,
        /// A direction of length 1 or less; `keys` are up, down, left and right.
        Direction,
        /// The frame's motion of the captured mouse times `scale`, y up.
        MouseMotion,
    };

    std::string_view name;
    std::array<Key, 4> keys{};
    Kind kind = Kind::Button;
    float scale = 1;
};

/// What an action reads at the moment that it is delivered. A pressed button is (1, 0).
struct InputValue {
    Vec2 vector{0, 0};
    bool isPressed = false;
};

/// One world's state of a named action. Its events fire at the start of a frame, before any update.
class InputAction {
public:
    explicit InputAction(const ActionBinding& binding) : binding(binding) {}

    const ActionBinding binding;
    Event<InputValue> started;
    Event<InputValue> performed;
    Event<InputValue> cancelled;

    InputValue Value() const { return value; }
    bool IsPressed() const { return value.isPressed; }
    bool WasPressedThisFrame() const { return value.isPressed && !wasPressed; }
    bool WasReleasedThisFrame() const { return !value.isPressed && wasPressed; }

    /// A disabled action reads as released.
    void SetEnabled(bool on) { enabled = on; }

    /// Touch controls and tests drive an action directly; it takes effect in the next frame and lasts until released.
    void Press() { Hold({1, 0}); }
    void Hold(Vec2 vector);
    void Release() { held = {0, 0}; }
    /// Presses for one frame.
    void Tap(Vec2 vector = {1, 0}) { tapped = vector; }

private:
    friend class Input;
    void Update(Vec2 fromDevices, bool allowed);

    InputValue value;
    Vec2 held{0, 0};
    Vec2 tapped{0, 0};
    bool wasPressed = false;
    bool enabled = true;
};

} // namespace Roviraz
