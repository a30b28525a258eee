/*
 * Turns the held item's click states, which arrive as pressed or released, into one virtual call
 * per press. The event handlers store the latest state and end in CheckClicks, which compares it
 * with the state it saw last.
 */
#include "player/interaction/left_right_interactable.hpp"

#include "player/interaction/held_item_interactable.hpp"

namespace Roviraz {

void LeftRightInteractable::OnCreate() {
    heldItem = Object().Get<HeldItemInteractable>();
}

void LeftRightInteractable::OnStartClient() {
    if (!heldItem) return SetEnabled(false);
    heldItem->ClientOnLeftClickChanged.Subscribe(this, [this](bool isPressed) {
        localIsLeftClicking = isPressed;
        CheckClicks();
    });
    heldItem->ClientOnRightClickChanged.Subscribe(this, [this](bool isPressed) {
        localIsRightClicking = isPressed;
        CheckClicks();
    });
    // Without this reset, a press cut short by losing the holder could stay cached and swallow the
    // next holder's first press.
    heldItem->OnHolderChanged.Subscribe(this, [this](Interactor*, Interactor* holder) {
        if (!holder) localIsLeftClicking = localIsRightClicking = cachedIsLeftClicking = cachedIsRightClicking = false;
    });
}

void LeftRightInteractable::OnStopClient() {
    if (!heldItem) return;
    heldItem->ClientOnLeftClickChanged.Unsubscribe(this);
    heldItem->ClientOnRightClickChanged.Unsubscribe(this);
    heldItem->OnHolderChanged.Unsubscribe(this);
}

void LeftRightInteractable::CheckClicks() {
    if (!heldItem->IsHeldByLocalPlayer() || !heldItem->IsPrimaryHeld()) return;
    // The cache takes the new state as it is compared: false to true calls once, true to true
    // calls nothing.
    if (!std::exchange(cachedIsLeftClicking, localIsLeftClicking) && localIsLeftClicking) OnLeftClick();
    if (!std::exchange(cachedIsRightClicking, localIsRightClicking) && localIsRightClicking) OnRightClick();
}

} // namespace Roviraz
