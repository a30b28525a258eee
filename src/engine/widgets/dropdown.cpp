/*
 * Keeps the index of the chosen option and shows the options as rows of buttons while the list is
 * active. Clicks and the submit keys toggle the list. A row, or an arrow key while the list is
 * open, goes through `SetValue`, which notifies only on a change. The caption catches up in the
 * late update.
 */
#include "engine/widgets/dropdown.hpp"

#include "engine/core/world.hpp"
#include "engine/input/input.hpp"
#include "engine/widgets/button.hpp"
#include "engine/widgets/text.hpp"
#include "engine/widgets/widget_screen.hpp"

namespace Roviraz {

void Dropdown::SetValueWithoutNotify(int index) {
    // With no options this is max(0, -1), so the index falls back to 0 and is never negative.
    value = std::max(0, std::min(index, int(options.size()) - 1));
}

void Dropdown::SetValue(int index) {
    const int before = value;
    SetValueWithoutNotify(index);
    if (value != before) onValueChanged(value);
}

bool Dropdown::IsOpen() const {
    return list && list->Object().IsActive();
}

void Dropdown::OnLateUpdate() {
    if (caption) caption->text = value < int(options.size()) ? options[value] : "";
}

void Dropdown::OnDisable() {
    Selectable::OnDisable();
    Close();
}

void Dropdown::OnPointerClick() {
    if (IsOpen())
        Close();
    else if (interactable)
        Open();
}

void Dropdown::Open() {
    if (!list || options.empty()) return;
    TakeSelection();
    for (SceneObject* row : list->Object().Children()) row->Destroy();
    for (int index = 0; index < int(options.size()); ++index) {
        addRow(list->Object(), options[index], index == value).onClick.Subscribe(this, [this, index] {
            // Closing first means that listeners to the value find the list already shut.
            Close();
            SetValue(index);
        });
    }
    list->isPopup = true;
    list->Object().SetActive(true);

    // The new rows must be laid out before the list's height is read below.
    GetWorld().Service<WidgetScreen>().LayOut();
    const Rect own = Box().ScreenRect();
    const float roomAbove = GetWorld().Service<Input>().ScreenSize().y - own.max.y;
    // With 100 pixels below, 940 above and a list of 300, it opens upwards: anchor 1, pivot 0.
    const bool opensUp = list->ScreenRect().Size().y > own.min.y && roomAbove > own.min.y;
    list->anchorMin.y = list->anchorMax.y = opensUp;
    list->pivot.y = !opensUp;
}

void Dropdown::Close() {
    if (list) list->Object().SetActive(false);
}

bool Dropdown::OnKeys(Input& input) {
    if (WasSubmitted(input)) OnPointerClick();
    if (!IsOpen()) return false;
    if (const int steps = input.WasRepeated(Key::Down) - input.WasRepeated(Key::Up)) {
        SetValue(value + steps);
        // Builds the rows again so that the marked one is the new choice.
        Open();
    }
    return true;
}

} // namespace Roviraz
