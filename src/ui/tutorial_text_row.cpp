#include "ui/tutorial_text_row.hpp"

#include "ui/preferred_size_text.hpp"
#include "ui/scene_singleton.hpp"

namespace Roviraz {

void TutorialTextRow::SetText(TutorialTextRowType type, std::string_view text) {
    const Slot& slot = slots[static_cast<size_t>(type)];
    SetShown(slot.object, text.find_first_not_of(" \t\r\n") != text.npos);
    if (slot.text) slot.text->SetText(text);
}

void TutorialTextRow::SetAllInactive() {
    for (const Slot& slot : slots) SetShown(slot.object, false);
}

bool TutorialTextRow::IsNothingActive() const {
    return std::ranges::none_of(slots, [](const Slot& slot) { return IsShown(slot.object); });
}

} // namespace Roviraz
