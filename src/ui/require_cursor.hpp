#pragma once

#include "engine/core/component.hpp"

namespace Roviraz {

/// Frees the cursor while it is enabled.
class RequireCursor final : public Component {
public:
    /// Also blocks the player's input.
    bool hasLookBlocker = false;

private:
    void OnEnable() override;
    void OnDisable() override;
};

/// Makes `user` one of those who need the cursor, or no longer; and likewise one who blocks the local player's input.
void SetCursorUser(Component& user, bool needsCursor, bool blocksInput);

} // namespace Roviraz
