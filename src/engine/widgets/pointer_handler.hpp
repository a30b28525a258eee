#pragma once

#include "engine/core/math.hpp"

namespace Roviraz {

/// For a component beside a widget on the screen that answers to the mouse and to fingers. What happens over a child
/// that has no handler of its own reaches it too. Positions are pixels from the bottom left.
class PointerHandler {
public:
    virtual void OnPointerEnter() {}
    virtual void OnPointerExit() {}
    virtual void OnPointerDown(Vec2) {}
    /// On each frame in which the pointer that went down on it has moved, wherever to.
    virtual void OnPointerDrag(Vec2) {}
    /// Follows every `OnPointerDown`, wherever the pointer is by then.
    virtual void OnPointerUp() {}
    /// After `OnPointerUp`, when the pointer is still over it.
    virtual void OnPointerClick() {}
    /// Otherwise a drag that starts on it goes to the scroll view round it.
    virtual bool KeepsDrags() const { return false; }

protected:
    ~PointerHandler() = default;
};

} // namespace Roviraz
