/*
 * Moves items between a player's hand and a hidden list of records, and throws them out again. The
 * local player's held key fills a charge, which ends in a command to the server; the server checks
 * it, changes the list and broadcasts sounds and tints. The list's change event wakes the
 * component, which otherwise rests when it has no work. A full storage also empties through a
 * countdown of jumps kept by the local player, or through a ragdoll seen by the server.
 */
#include "contraband/butt_storage.hpp"

#include "engine/audio/audio_source.hpp"
#include "engine/input/input_receiver.hpp"
#include "engine/render/mesh_renderer.hpp"
#include "engine/widgets/picture.hpp"
#include "facilities/networked_random_looks.hpp"
#include "player/actions.hpp"
#include "player/fart_player.hpp"
#include "player/interaction/held_item_interactable.hpp"
#include "player/interaction/player_interactor.hpp"
#include "player/player_ragdoll_manager.hpp"
#include "player/tov_player_controller.hpp"
#include "ui/ui_handler.hpp"

namespace Roviraz {
namespace {

constexpr float WarningFartVolume = 0.05f;

} // namespace

bool ButtStorage::IsButtFull() const {
    return singleItemMode ? !storedItems.IsEmpty() : GetStoredStars() >= contrabandCapacityInStars;
}

// Stars must fit exactly or with room to spare: with 8 of 10 stored, a 2-star item passes (8 <= 8)
// and a 3-star one does not (8 <= 7). Worthless items are refused, except in single item mode,
// which ignores stars.
bool ButtStorage::CanStore(const HeldItemInteractable* item) const {
    if (!item || !item->canPutInButt || !CanBeStowed(*item)) return false;
    if (singleItemMode) return storedItems.IsEmpty();
    return item->itemContrabandStars > 0 && GetStoredStars() <= contrabandCapacityInStars - item->itemContrabandStars;
}

void ButtStorage::OnCreate() {
    playerInteractor = Object().Get<PlayerInteractor>();
    playerRagdollManager = Object().Get<PlayerRagdollManager>();
    storedItems.onChanged.Subscribe(this, &ButtStorage::OnStoredItemsChanged);
}

void ButtStorage::OnStartLocalPlayer() {
    SetResting(false);
    // Only the local player's instance gets the bar, so the null checks elsewhere keep other
    // players' storages from drawing on it.
    if (const UiHandler* hud = UiHandler::Instance()) buttBarImage = hud->tackleBar;
    HideCharge();
    ClaimLocalPlayerInstance();
    Object().Get<InputReceiver>()->Listen(Actions::Boof, this, &ButtStorage::OnStoreInButt);
    Object().Get<TovPlayerController>()->OnJumpedExtraEvent.Subscribe(this, &ButtStorage::OnJumpRRR);
}

void ButtStorage::OnStopLocalPlayer() {
    HideCharge();
    ReleaseLocalPlayerInstance();
}

void ButtStorage::OnUpdate() {
    if (IsLocalPlayer()) {
        if (holding) UpdateCharge();
        UpdateJumpCountdown();
    }
    if (IsServer() && buttCenter) {
        // The centre is read anew on each update, so items in flight follow a moving player.
        if (!serverLerpingItems.IsEmpty()) serverLerpingItems.Advance(buttCenter->Position());
        if (playerRagdollManager->IsRagdollActive() && IsButtFull()) ServerDumpAll();
    }
    // Another's storage has work here only while the host has items in flight or a full load to dump; any change to
    // what is stored wakes it.
    if (!IsLocalPlayer() && (!IsServer() || !buttCenter || (serverLerpingItems.IsEmpty() && !IsButtFull())))
        SetResting(true);
}

void ButtStorage::OnStoreInButt(InputValue value) {
    holding = value.isPressed;
    // Press and release both start from zero, so a charge let go early is lost.
    holdTimer = 0;
    if (!holding) HideCharge();
}

void ButtStorage::UpdateCharge() {
    // This picks the direction: an item in hand is stored while there is room, whereas an empty
    // hand or a full storage means a dump, even with something held.
    HeldItemInteractable* toStore = IsButtFull() ? nullptr : playerInteractor->CurrentHeldItem();
    if (toStore && !toStore->canPutInButt) return HideCharge();
    holdTimer += Time::Delta();
    if (!toStore && storedItems.IsEmpty()) return;

    const int stars = toStore ? toStore->itemContrabandStars : GetStoredStars();
    // With the default times, a 3-star item takes 0.5 + 3 * 0.35 = 1.55 s, and dumping 10 stars
    // takes 4 s.
    const float chargeSeconds = baseHoldSeconds + secondsPerStar * static_cast<float>(stars);
    if (holdTimer < chargeSeconds) return ShowCharge(holdTimer / chargeSeconds);
    // Cleared before the command goes out, so one press sends one command and the key must be
    // pressed again for the next.
    holding = false;
    HideCharge();
    toStore ? CmdStore(toStore, playerInteractor.Get()) : CmdDumpAll();
}

void ButtStorage::ShowCharge(float progress) {
    if (buttBarImage) {
        buttBarImage->fillAmount = progress;
        buttBarImage->color = buttBarColor.WithAlpha(buttBarMaxAlpha);
    }
    if (!audioSource) return;
    // Only the first frame of a charge starts the loop; later frames just bend its pitch.
    if (!std::exchange(chargePlaying, true)) {
        audioSource->clip = chargeLoop;
        audioSource->loop = true;
        audioSource->Play();
    }
    audioSource->pitch = Lerp(chargePitchMin, chargePitchMax, progress);
}

void ButtStorage::HideCharge() {
    if (buttBarImage) {
        buttBarImage->fillAmount = 1;
        buttBarImage->color = buttBarColor.WithAlpha(0);
    }
    // The source is shared with the store and drop sounds, so it is stopped only if the charge
    // loop was started on it.
    if (!std::exchange(chargePlaying, false) || !audioSource) return;
    audioSource->Stop();
    audioSource->loop = false;
}

// Here -1 means no count is drawn, and 0 that the dump is due. A draw is at least 1, so filling up
// alone cannot set off a dump.
void ButtStorage::UpdateJumpCountdown() {
    if (!IsButtFull()) {
        jumpsToDumpBowels = -1;
    } else if (jumpsToDumpBowels == 0) {
        CmdDumpAll();
        jumpsToDumpBowels = -1;
    } else if (jumpsToDumpBowels == -1) {
        jumpsToDumpBowels = std::max(jumpsToDumpBowelsRange.Random(), 1);
    }
}

void ButtStorage::OnJumpRRR() {
    if (!IsButtFull() || jumpsToDumpBowels <= 0 || playerInteractor->IsOfficer()) return;
    // The count goes down inside this log call, so removing the line would stop the countdown.
    // From a draw of 3, two jumps give a quiet warning, and the third leaves 0 for the next update
    // to act on.
    Log::Info("Jumped with full butt! Jumps until dump: {0}", --jumpsToDumpBowels);
    auto* farts = Object().GetInChildren<FartPlayer>();
    if (farts && jumpsToDumpBowels != 0) farts->CmdPlayFart(false, WarningFartVolume);
}

void ButtStorage::ServerStore(NetRef<HeldItemInteractable> item, NetRef<PlayerInteractor> player) {
    // The arguments come from a client, so the player must be this object's own and the item the
    // one now in that player's hand.
    if (player.Get() != playerInteractor.Get() || player->CurrentHeldItem() != item.Get() || !CanStore(item)) return;
    StoredButtItem record{ServerTakeForStowing(*item)};
    // The look is kept in the record because a new instance is made when the item comes out.
    if (const auto* look = item->Object().GetInChildren<NetworkedRandomTextureApplier>())
        record.index = look->textureIndex;
    storedItems.Add(record);
    serverLerpingItems.Add(*item, buttCenter->Position());
    RpcPlayButtSound(true);
}

void ButtStorage::ServerClearAllAssItems() {
    if (RequireServer()) storedItems.Clear();
}

void ButtStorage::ServerDumpAll() {
    if (!RequireServer() || !buttCenter || storedItems.IsEmpty()) return;
    std::vector<StoredButtItem> records = storedItems.Items();
    // Emptied before the slow dump begins, so a second call finds nothing to release twice and new
    // items can go in meanwhile.
    storedItems.Clear();
    if (auto* farts = Object().GetInChildren<FartPlayer>()) farts->CmdPlayFart(false, 1);
    Start(CoDump(std::move(records)));
    if (!poopPrefab || !Random::Chance(poopChance)) return;
    ServerSpawnDumped(InstantiateDumped(*poopPrefab, buttCenter->Position(), randomDumpRadius));
    DebugLog("Poop dropped.");
}

// Takes the records by value, since the routine outlives the call that started it.
Routine ButtStorage::CoDump(std::vector<StoredButtItem> records) {
    for (const StoredButtItem& record : records) {
        SpawnPrefab(record);
        co_await Seconds(DelayBetweenEachItemDumpSeconds);
    }
}

void ButtStorage::SpawnPrefab(const StoredButtItem& record) {
    // The routine may still be running when this object is no longer spawned; the remaining
    // records then produce nothing.
    SceneObject* instance = IsSpawned() ? InstantiateDumped(record, buttCenter->Position(), randomDumpRadius) : nullptr;
    if (!instance) return;
    if (auto* look = instance->GetInChildren<NetworkedRandomTextureApplier>()) look->textureIndex = record.index;
    ServerSpawnDumped(*instance);

    auto* item = instance->Get<HeldItemInteractable>();
    if (!item) return;
    RpcApplyDumpTint(item);
    if (!playerInteractor->IsOfficer()) item->hasBeenHandledBySmuggler = true;
    if (item->deboofsIntoHand && !playerInteractor->IsHoldingItem()) playerInteractor->ServerPickupItem(item);
}

void ButtStorage::PlayButtSound(bool storing) {
    const auto& clip = storing ? putSound : dropSound;
    if (!audioSource || !clip) return;
    audioSource->pitch = Random::Range(pitchMin, pitchMax);
    audioSource->PlayOneShot(clip);
}

void ButtStorage::TintObjectMaterials(NetRef<HeldItemInteractable> target) {
    if (!target) return;
    // The tint multiplies, so with the default 0.4 a channel of 0.5 becomes 0.2 and differences in
    // colour survive.
    for (MeshRenderer* renderer : target->Object().GetAllInChildren<MeshRenderer>())
        for (Material& material : renderer->materials) material.color = material.color * dumpTint;
}

} // namespace Roviraz
