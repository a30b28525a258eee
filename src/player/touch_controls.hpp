#pragma once

#include "engine/core/scene_object.hpp"
#include "engine/input/key.hpp"
#include "engine/widgets/pointer_handler.hpp"

namespace Roviraz {

struct ActionBinding;

/// Holds actions, or a key, down for as long as a finger is on its widget.
class TouchButton final : public Component, public PointerHandler {
public:
    std::vector<const ActionBinding*> actions;
    Key key = Key::None;

    void OnPointerDown(Vec2) override { SetPressed(true); }
    void OnPointerUp() override { SetPressed(false); }

private:
    void OnDisable() override { SetPressed(false); }
    void SetPressed(bool pressed);

    bool isPressed = false;
};

/// Walks the player the way that a finger drags its knob, and sprints when the finger goes past the rim.
class TouchStick final : public Component, public PointerHandler {
public:
    Ref<SceneObject> knob;
    /// In canvas units from the middle: a nearer finger does nothing, and one beyond the rim sprints.
    float deadZone = 12;
    float rim = 90;

    void OnPointerDown(Vec2 position) override { OnPointerDrag(position); }
    void OnPointerDrag(Vec2 position) override;
    void OnPointerUp() override { Tilt({}); }

private:
    void OnDisable() override { Tilt({}); }
    void Tilt(Vec2 offset);
};

} // namespace Roviraz
