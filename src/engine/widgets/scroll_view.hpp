#pragma once

#include "engine/core/component.hpp"
#include "engine/widgets/pointer_handler.hpp"

namespace Roviraz {

class Widget;

/// Sits beside a widget that clips its children, and moves one of them up and down by the wheel and by dragging.
class ScrollView final : public Component, public PointerHandler {
public:
    /// At rest it starts at the top.
    Ref<Widget> content;
    /// Shows how far it has been scrolled, and hides when everything fits.
    Ref<Widget> thumb;

    bool CanScroll() const { return Range() > 0; }
    void ScrollByNotches(float notches);
    /// Scrolls just far enough to show one of the content's widgets.
    void Reveal(const Widget& widget);

    void OnLateUpdate() override;
    void OnPointerDown(Vec2 position) override;
    void OnPointerDrag(Vec2 position) override;
    bool KeepsDrags() const override { return true; }

private:
    const Widget& Viewport() const;
    float Range() const;

    float offset = 0;
    float grabbedY = 0;
    bool holdsThumb = false;
};

} // namespace Roviraz
