/*
 * A click goes through `Drink` on the holder's client, which only notes the request and asks the
 * host. The host decides in `ServerUseItem`, marks the can used and answers the drinker alone,
 * whose client then changes its own speed in `LocalDrink`. The sound goes out as a broadcast, and
 * a delayed routine on the host removes the can.
 */
#include "gadgets/speed_boost_on_left_click.hpp"

#include "engine/audio/audio_source.hpp"
#include "player/interaction/held_item_interactable.hpp"
#include "player/interaction/player_interactor.hpp"
#include "player/player_modifier.hpp"
#include "player/tov_player_controller.hpp"

namespace Roviraz {
namespace {

PlayerModifier* LocalModifier() {
    TovPlayerController* controller = TovPlayerController::Instance();
    return controller ? controller->Object().Get<PlayerModifier>() : nullptr;
}

} // namespace

void SpeedBoostOnLeftClick::OnStartClient() {
    if (!heldItem) heldItem = Object().Get<HeldItemInteractable>();
    if (!heldItem) {
        Log::Warning("[SpeedBoostOnLeftClick] Missing HeldItemInteractable.");
        return SetEnabled(false);
    }
    // Both subscriptions are keyed by `this`, which is how `OnStopClient` takes them off again.
    heldItem->ClientOnLeftClickChanged.Subscribe(this, [this](bool isPressed) { Drink(isPressed); });
    // A drink that the host refused, having left the hand first, can be drunk by whoever holds it next.
    heldItem->OnHolderChanged.Subscribe(this, [this](Interactor*, Interactor*) { useRequested = false; });
}

void SpeedBoostOnLeftClick::OnStopClient() {
    if (!heldItem) return;
    heldItem->ClientOnLeftClickChanged.Unsubscribe(this);
    heldItem->OnHolderChanged.Unsubscribe(this);
}

void SpeedBoostOnLeftClick::Drink(bool isPressed) {
    // A release of the button also arrives here and is ignored, as is a click while an earlier
    // request is pending.
    if (!isPressed || LocalHasBeenUsed()) return;
    if (requireLocalHolder && !heldItem->IsHeldByLocalPlayer()) return;
    // Without a modifier here `LocalDrink` could do nothing, so the can is not spent on it.
    if (!LocalModifier()) return;
    // The boost waits for the host: a can that left the hand meanwhile, into a bag or onto the floor, stays full.
    useRequested = true;
    CmdUseItem();
}

void SpeedBoostOnLeftClick::LocalDrink() {
    PlayerModifier* modifier = LocalModifier();
    if (!modifier) return;
    // The defaults multiply the speed by 1.25 for 12 seconds, and the drunkenness lasts just as
    // long.
    modifier->MultiplySpeed(multiplyValue, timeWithEffect);
    if (causesDrunkEffect) modifier->SetDrunkForTime(timeWithEffect);
}

void SpeedBoostOnLeftClick::ServerUseItem(Connection& sender) {
    // The host checks again for itself: the can may have changed hands while the command was under
    // way, and a second command must not give a second boost.
    if (!heldItem || !heldItem->IsCarriedBy(sender) || hasBeenUsed) return;
    hasBeenUsed = true;
    // The routine acts on the item that was drunk, even if `heldItem` is set to another one during
    // the delay.
    consumedHeldItem = heldItem;
    TargetDrink.SendTo(&sender);
    if (useClip) RpcPlayUseSfx();
    if (destroyAfterSeconds > 0) Start(ServerDestroyAfterDelay(destroyAfterSeconds));
}

Routine SpeedBoostOnLeftClick::ServerDestroyAfterDelay(float delay) {
    if (!RequireServer()) co_return;
    co_await Seconds(delay);
    HeldItemInteractable* item = consumedHeldItem ? consumedHeldItem.Get() : heldItem.Get();
    if (!item) co_return;
    // A can that is still held is released before it is destroyed, by the way that fits its place:
    // the player's hand, the player's hip, or a holder that is not a player.
    if (PlayerInteractor* player = item->PlayerHolder()) {
        if (player->CurrentHeldItem() == item)
            player->ServerDropHeldItem({}, item->LocalPlayerTrackedVelocity());
        else if (player->CurrentHipItem() == item)
            player->ServerDropHipItem();
    } else if (item->Holder()) {
        item->ServerOnDropped({}, item->LocalPlayerTrackedVelocity());
    }
    Network::Destroy(item->Object());
}

void SpeedBoostOnLeftClick::PlayUseSfx() {
    if (!useClip) return;
    // The source is made on the first gulp if none was assigned, and kept for later ones.
    if (!audioSource) audioSource = Object().Add<AudioSource>();
    audioSource->PlayOneShot(useClip, volumeMultiplier);
}

} // namespace Roviraz
