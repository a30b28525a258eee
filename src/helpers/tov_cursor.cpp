/*
 * Tells the input late in each frame whether the cursor is wanted; only the claimed instance,
 * which outlives scene changes, reports.
 */
#include "helpers/tov_cursor.hpp"

#include "engine/input/input.hpp"

namespace Roviraz::Tovrin {

void TovCursor::OnCreate() {
    if (ClaimInstanceOrDestroy()) Object().KeepAcrossScenes();
}

void TovCursor::OnLateUpdate() {
    if (Instance() == this) Input::Current().SetCursorClaimed(IsCursorInUse());
}

} // namespace Roviraz::Tovrin
