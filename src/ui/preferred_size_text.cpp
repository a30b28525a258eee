/*
 * Writes a text and fits its width to it, skipping the measurement when the words are unchanged.
 */
#include "ui/preferred_size_text.hpp"

#include "engine/widgets/text.hpp"

namespace Roviraz {

const std::string& PreferredSizeText::GetText() const {
    return Object().Get<Text>()->text;
}

void PreferredSizeText::SetText(std::string_view text) {
    Text& textElement = *Object().Get<Text>();
    if (textElement.text == text) return;
    textElement.text = text;
    // Measured only after the new words are in place, with one unit to spare.
    textElement.size.x = textElement.PreferredSize().x + 1;
}

} // namespace Roviraz
