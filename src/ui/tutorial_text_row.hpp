#pragma once

#include <optional>
#include <string>

#include "engine/core/component.hpp"

namespace Roviraz {

class PreferredSizeText;

/// The kinds of control hint.
enum class TutorialTextRowType {
    LeftClick,
    RightClick,
    Interact,
    SecondaryInteract,
    Ptt,
    /// Beep or tackle.
    PttGlobal,
    ToggleView,
    /// Body storage.
    Boof,
    ClimbInside,
    Emote,
    Count,
};

/// One group of control hints. A hint shows exactly while it has something to say.
class TutorialTextRow final : public Component {
public:
    struct Slot {
        /// The hint's key and label together.
        Ref<SceneObject> object;
        Ref<PreferredSizeText> text;
    };

    /// By type; those that belong to other rows stay empty.
    std::array<Slot, static_cast<size_t>(TutorialTextRowType::Count)> slots;

    void SetText(TutorialTextRowType type, std::string_view text);
    void SetAllInactive();
    bool IsNothingActive() const;

private:
    static constexpr size_t SlotCount = static_cast<size_t>(TutorialTextRowType::Count);

    /// What each hint was last given, and whether each shows once all have been hidden: most frames say the same
    /// again, and then nothing of the hints themselves, which lie apart, need be read.
    std::array<std::optional<std::string>, SlotCount> said;
    std::array<bool, SlotCount> isShown{};
    bool isShownKnown = false;
};

} // namespace Roviraz
