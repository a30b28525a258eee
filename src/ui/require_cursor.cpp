/*
 * Enters a component among the cursor's users and the input blockers by its address, and takes it
 * out again on disable. Whichever of the two singletons is absent is skipped.
 */
#include "ui/require_cursor.hpp"

#include "helpers/tov_cursor.hpp"
#include "player/tov_player_controller.hpp"

namespace Roviraz {

void SetCursorUser(Component& user, bool needsCursor, bool blocksInput) {
    if (TovCursor* cursor = TovCursor::Instance())
        needsCursor ? cursor->CursorUsers.Add(&user) : cursor->CursorUsers.Remove(&user);
    if (TovPlayerController* controller = TovPlayerController::Instance())
        controller->blocker.InputBlockers.SetMember(&user, blocksInput);
}

void RequireCursor::OnEnable() {
    SetCursorUser(*this, true, hasLookBlocker);
}

void RequireCursor::OnDisable() {
    // Withdraws the input block whatever hasLookBlocker now says, so changing it while enabled
    // leaves no block behind.
    SetCursorUser(*this, false, false);
}

} // namespace Roviraz
