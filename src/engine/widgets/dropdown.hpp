#pragma once

#include "engine/core/event.hpp"
#include "engine/widgets/selectable.hpp"

#include <string>
#include <vector>

namespace Roviraz {

class Button;
class Text;

/// A control that picks one of some texts from a list that opens below it, or above it where there is no room.
class Dropdown final : public Selectable {
public:
    std::vector<std::string> options;
    /// Shows the chosen option.
    Ref<Text> caption;
    /// An inactive child with a column, which gets a row for each option while it is open.
    Ref<Widget> list;
    std::function<Button&(SceneObject& list, const std::string& option, bool isChosen)> addRow;
    Event<int> onValueChanged;

    /// The index of the chosen option.
    int Value() const { return value; }
    void SetValue(int index);
    void SetValueWithoutNotify(int index);
    bool IsOpen() const;

    void OnLateUpdate() override;
    void OnDisable() override;
    void OnPointerClick() override;

private:
    bool OnKeys(Input& input) override;
    bool KeepsSelection() const override { return IsOpen(); }
    void OnDeselected() override { Close(); }
    void Open();
    void Close();

    int value = 0;
};

} // namespace Roviraz
