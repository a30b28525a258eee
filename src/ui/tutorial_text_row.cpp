/*
 * Remembers the last text and visibility of each hint, so that repeated calls return early.
 */
#include "ui/tutorial_text_row.hpp"

#include "ui/preferred_size_text.hpp"
#include "ui/scene_singleton.hpp"

namespace Roviraz {

void TutorialTextRow::SetText(TutorialTextRowType type, std::string_view text) {
    const auto index = static_cast<size_t>(type);
    // A hint not set yet differs even from an empty text, so the first call always reaches the
    // slot.
    if (said[index] == text) return;
    said[index] = text;
    const Slot& slot = slots[index];
    const bool shows = text.find_first_not_of(" \t\r\n") != text.npos;
    SetShown(slot.object, shows);
    // A slot without an object never counts as shown.
    isShown[index] = shows && slot.object;
    if (slot.text) slot.text->SetText(text);
}

void TutorialTextRow::SetAllInactive() {
    for (const Slot& slot : slots) SetShown(slot.object, false);
    said = {};
    isShown = {};
    isShownKnown = true;
}

bool TutorialTextRow::IsNothingActive() const {
    if (isShownKnown) return std::ranges::none_of(isShown, std::identity{});
    // Before SetAllInactive has run the record may be wrong, so the objects are asked.
    return std::ranges::none_of(slots, [](const Slot& slot) { return IsShown(slot.object); });
}

} // namespace Roviraz
