#pragma once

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
};

} // namespace Roviraz
