#pragma once

#include "engine/core/event.hpp"
#include "engine/widgets/selectable.hpp"

#include <string>

namespace Roviraz {

class Text;

/// A control for typing or pasting one line. What it holds is the text of its label.
class TextField final : public Selectable {
public:
    Ref<Text> label;
    /// Shown while the field is empty.
    Ref<Widget> placeholder;
    /// A child of the label.
    Ref<Widget> caret;
    int maxCharacters = 64;
    /// Enter was pressed.
    Event<> onSubmit;

    void OnLateUpdate() override;
    void OnPointerDown(Vec2 position) override;

private:
    bool OnKeys(Input& input) override;
    bool KeepsSelection() const override { return true; }
    void Insert(std::u32string& line, std::string_view typed);

    int caretIndex = 0;
};

} // namespace Roviraz
