/*
 * Edits one line that is kept in the label as UTF-8, with a caret counted in code points. Each
 * pass over the keys decodes that text, changes the copy and encodes it back, so the caret is
 * first clamped to whatever the label holds by then.
 */
#include "engine/widgets/text_field.hpp"

#include "engine/core/time.hpp"
#include "engine/input/input.hpp"
#include "engine/widgets/text.hpp"

namespace Roviraz {

void TextField::OnLateUpdate() {
    if (placeholder) placeholder->SetEnabled(label->text.empty());
    if (!caret) return;
    caret->SetEnabled(IsSelected() && std::fmod(Time::UnscaledNow(), 1.0) < 0.6);
    if (IsSelected()) caret->SetAnchoredPosition({label->PenX(caretIndex) - label->LocalRect().Center().x, 0});
}

void TextField::OnPointerDown(Vec2 position) {
    Selectable::OnPointerDown(position);
    if (!interactable) return;
    TakeSelection();
    const float x = label->ScreenToLocal(position).x;
    caretIndex = 0;
    // Steps past a character once the press lies beyond its middle: between pen positions 10 and
    // 20, a press at 16 passes it (30 < 32) and one at 14 does not.
    while (caretIndex < label->CharacterCount() && label->PenX(caretIndex) + label->PenX(caretIndex + 1) < 2 * x)
        ++caretIndex;
}

void TextField::Insert(std::u32string& line, std::string_view typed) {
    for (const char32_t code : DecodeUtf8(typed))
        if (code >= ' ' && int(line.size()) < maxCharacters) line.insert(line.begin() + caretIndex++, code);
}

bool TextField::OnKeys(Input& input) {
    std::u32string line = DecodeUtf8(label->text);
    caretIndex += input.Repeats(Key::Right) - input.Repeats(Key::Left);
    if (input.WasPressed(Key::Home)) caretIndex = 0;
    if (input.WasPressed(Key::End)) caretIndex = int(line.size());
    caretIndex = std::clamp(caretIndex, 0, int(line.size()));

    // Counts a key that went down or up within this frame, so a quick tap of Control with V still
    // pastes.
    const auto isDown = [&](Key key) { return input.IsHeld(key) || input.WasPressed(key) || input.WasReleased(key); };
    if ((isDown(Key::LeftControl) || isDown(Key::RightControl)) && input.WasRepeated(Key::V))
        Insert(line, input.Clipboard());
    Insert(line, input.TypedText());
    for (int erase = input.Repeats(Key::Backspace); erase > 0 && caretIndex > 0; --erase) line.erase(--caretIndex, 1);
    line.erase(std::min<size_t>(caretIndex, line.size()), input.Repeats(Key::Delete));
    label->text = EncodeUtf8(line);

    if (input.WasPressed(Key::Enter)) onSubmit();
    // False hands the arrows on to navigation: Up and Down do so at once, Left and Right only when
    // the line is empty.
    return !line.empty() && !input.WasRepeated(Key::Up) && !input.WasRepeated(Key::Down);
}

} // namespace Roviraz
