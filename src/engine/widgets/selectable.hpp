#pragma once

#include "engine/core/color.hpp"
#include "engine/core/component.hpp"
#include "engine/widgets/pointer_handler.hpp"

namespace Roviraz {

class Input;
class Picture;
class Widget;

/// What every control shares: it sits beside a widget, can be switched off, takes the keyboard's selection, and
/// colours a picture by its state.
class Selectable : public Component, public PointerHandler {
public:
    struct Look {
        Color normal;
        Color hovered;
        Color pressed;
        Color disabled;
        /// Of the whole control.
        float disabledAlpha = 0.5f;
        float hoveredScale = 1;
        float pressedScale = 1;
    };

    bool interactable = true;
    Ref<Picture> face;
    Look look;

    Widget& Box() const;
    bool CanBeUsed() const { return interactable && IsRunning(); }
    bool IsSelected() const { return isSelected; }

    void OnEnable() override { Blend(1); }
    void OnUpdate() override;
    void OnDisable() override;
    void OnPointerEnter() override { isHovered = true; }
    void OnPointerExit() override { isHovered = false; }
    void OnPointerDown(Vec2) override { isPressed = true; }
    void OnPointerUp() override { isPressed = false; }

protected:
    static bool WasSubmitted(const Input& input);
    void TakeSelection();

    /// Called on each frame while it is selected. True keeps the arrow keys from moving the selection.
    virtual bool OnKeys(Input& input) = 0;
    /// Whether it stays selected when the mouse moves.
    virtual bool KeepsSelection() const { return false; }
    virtual void OnDeselected() {}

private:
    friend class WidgetScreen;

    void SetSelected(bool selected);
    void Blend(float amount);

    bool isHovered = false;
    bool isPressed = false;
    bool isSelected = false;
};

} // namespace Roviraz
