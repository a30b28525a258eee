/*
 * Feeds on-screen buttons and a stick into the shared Input as actions and keys.
 */
#include "player/touch_controls.hpp"

#include "engine/input/input.hpp"
#include "engine/widgets/widget.hpp"
#include "player/actions.hpp"

namespace Roviraz {

void TouchButton::SetPressed(bool pressed) {
    // Lifting the finger and then disabling the widget releases the actions only once.
    if (std::exchange(isPressed, pressed) == pressed) return;
    Input& input = Input::Current();
    for (const ActionBinding* binding : actions) {
        InputAction& action = input.Action(*binding);
        if (pressed) {
            action.Press();
            // A finger can come and go within one frame.
            action.Tap();
        } else {
            action.Release();
        }
    }
    if (key != Key::None) input.FeedKey(key, pressed);
    Object().SetLocalScale(pressed ? 0.9f : 1);
}

void TouchStick::OnPointerDrag(Vec2 position) {
    const Widget& base = *Object().Get<Widget>();
    Tilt(base.ScreenToLocal(position) - base.LocalRect().Center());
}

void TouchStick::Tilt(Vec2 offset) {
    Input& input = Input::Current();
    const float reach = Length(offset);
    // Only the direction counts: an offset of (30, 40) has a reach of 50 and holds (0.6, 0.8),
    // without sprinting at the default rim. A zero offset releases both actions and centres the
    // knob.
    reach > deadZone ? input.Action(Actions::Move).Hold(offset / reach) : input.Action(Actions::Move).Release();
    reach > rim ? input.Action(Actions::Sprint).Press() : input.Action(Actions::Sprint).Release();
    if (knob) knob->SetLocalPosition({ClampLength(offset, rim), 0});
}

} // namespace Roviraz
