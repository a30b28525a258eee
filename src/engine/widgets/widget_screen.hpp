#pragma once

#include "engine/widgets/canvas.hpp"

#include <map>

namespace Roviraz {

class Input;
class Selectable;

/// The world's service that draws the screen's canvases and hands them the mouse, the fingers and the keyboard. While
/// the cursor is free, the arrow keys move a selection among the controls and Enter or Space presses it.
class WidgetScreen {
public:
    explicit WidgetScreen(World& world);

    /// Brings every box up to date, and lists what shows from the back to the front.
    std::vector<Canvas::Placed> LayOut();
    /// The topmost widget that takes the pointer at a pixel, or null.
    Widget* WidgetAt(Vec2 pixel);

    Selectable* Selected() const;
    /// Null clears the selection.
    void Select(Selectable* control);

private:
    friend ScreenCanvas;

    struct Press {
        Ref<SceneObject> target;
        Vec2 start;
        Vec2 latest;
    };

    void Show(ScreenCanvas& canvas);
    void Hide(ScreenCanvas& canvas);
    void Draw(DrawList& list);
    void Update();
    void UpdateMouse();
    void UpdateKeyboard();
    void UpdatePress(std::int64_t pointer, Vec2 position, bool began, bool ended);
    void Drag(Press& press, Vec2 position);
    SceneObject* HandlerAt(Vec2 pixel);
    void Navigate(Vec2 direction);

    World& world;
    Input& input;
    std::vector<ScreenCanvas*> canvases;
    std::map<std::int64_t, Press> presses;
    Ref<SceneObject> hovered;
    Ref<Selectable> selected;
    Vec2 lastMousePosition;
};

} // namespace Roviraz
