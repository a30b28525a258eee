#pragma once

#include "engine/core/component.hpp"
#include "engine/widgets/pointer_handler.hpp"

namespace Roviraz {

/// Turns a finger's swipe over its widget into a smoothed look value that dies away when the finger stops or lifts.
class SwipeTouchpad final : public Component, public PointerHandler {
public:
    /// For each pixel of a frame's motion.
    float sensitivity = 0.5f;
    /// Each second.
    float decaySpeed = 10;
    float smoothSpeed = 20;
    /// A finger that moves less in a frame counts as still.
    float minPixelDelta = 1;

    /// Each component is -1..1, with y up.
    Vec2 SwipeInput() const { return swipeInput; }

    void OnPointerDown(Vec2 position) override;
    void OnPointerDrag(Vec2 position) override { pointer = position; }

private:
    void OnUpdate() override;
    void OnDisable() override { OnPointerDown({}); }

    /// The finger that is on the pad, which need not be the first: that one is usually on the stick.
    Vec2 pointer;
    Vec2 previousPointer;
    Vec2 targetInput;
    Vec2 swipeInput;
};

} // namespace Roviraz
