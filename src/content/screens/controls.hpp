#pragma once

#include "content/screens/style.hpp"
#include "engine/widgets/button.hpp"

namespace Roviraz {

class Dropdown;
class Slider;
class TextField;

enum class ButtonKind { Plain, Primary, Danger, Tab };

/// A control together with its box: `AddButton(column, "Quit").Wide().OnClick(&menu, &Menu::Quit)`.
template <class Control>
struct Placed {
    Picture& box;
    Control& control;

    Placed Wide() const { return box.Wide(), *this; }
    Placed Grow() const { return box.Grow(), *this; }
    Placed Sized(float width, float height) const { return box.Sized(width, height), *this; }
    template <class Owner>
    Placed OnClick(Owner* owner, auto listener) const {
        control.onClick.Subscribe(owner, std::move(listener));
        return *this;
    }
};

/// The caption is translated, and shrinks to fit. Either it or the icon may be empty.
Placed<Button> AddButton(SceneObject& parent, std::string caption, std::string_view icon = {},
                         ButtonKind kind = ButtonKind::Plain, float height = 52);
Placed<Slider> AddSlider(SceneObject& parent, float min, float max, float width);
Placed<Dropdown> AddDropdown(SceneObject& parent, std::vector<std::string> options, float width);
Placed<TextField> AddTextField(SceneObject& parent, std::string placeholder);

/// Makes `viewport` scroll, and returns the column that its rows go in.
SceneObject& AddScrollingColumn(WidgetGroup& viewport, float spacing);

/// Covers a screen with a shade that takes the pointer, and returns the column of a panel in its middle, which starts
/// with a title. The dialog is shown and hidden by the panel's parent.
Picture& AddDialog(SceneObject& screen, std::string title, std::string_view icon, Vec2 size);
/// A button in the corner of a dialog.
Button& AddCloseButton(Picture& dialog);

} // namespace Roviraz
