/*
 * Moves the face's colour and scale, and the box's alpha, towards the look for the current state
 * on each update. Pointer events set the flags behind that state, while selection comes through
 * the `WidgetScreen`.
 */
#include "engine/widgets/selectable.hpp"

#include "engine/core/world.hpp"
#include "engine/input/input.hpp"
#include "engine/widgets/picture.hpp"
#include "engine/widgets/widget_screen.hpp"

namespace Roviraz {

Widget& Selectable::Box() const {
    return *Object().Get<Widget>();
}

bool Selectable::WasSubmitted(const Input& input) {
    return input.WasPressed(Key::Enter) || input.WasPressed(Key::Space);
}

void Selectable::TakeSelection() {
    GetWorld().Service<WidgetScreen>().Select(this);
}

void Selectable::SetSelected(bool selected) {
    // Set before the call, so that an override already finds the control deselected.
    isSelected = selected;
    if (!selected) OnDeselected();
}

void Selectable::OnUpdate() {
    constexpr float BlendsPerSecond = 22;
    // The exponential makes the pace independent of the frame rate: one step of 1/60 s covers
    // about 31% of the way, the same as two of 1/120 s.
    Blend(1 - std::exp(-BlendsPerSecond * Time::UnscaledDelta()));
}

void Selectable::OnDisable() {
    isHovered = isPressed = false;
}

void Selectable::Blend(float amount) {
    if (!face) return;
    const bool isLit = isHovered || isSelected;
    // Disabled outranks pressed, which outranks hovered or selected.
    const Color color = !interactable ? look.disabled : isPressed ? look.pressed : isLit ? look.hovered : look.normal;
    const float scale = !interactable ? 1 : isPressed ? look.pressedScale : isLit ? look.hoveredScale : 1;
    face->color = Lerp(face->color, color, amount);
    face->Object().SetLocalScale(Lerp(face->Object().LocalScale().x, scale, amount));
    Box().alpha = Lerp(Box().alpha, interactable ? 1 : look.disabledAlpha, amount);
}

} // namespace Roviraz
