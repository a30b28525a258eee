/*
 * Runs a bag that takes in contraband, gives it back and can be raised as a shield. Stored items
 * exist only as records: ServerStore appends one, and ServerSpawnPrefab makes an object from it
 * again, singly for the holder or in a timed series from ServerDumpItemsOut. Clients ask through
 * commands, and the server checks the sender and the bag's state before acting. The bag rests when
 * idle, so whatever gives OnUpdate work to do must call SetResting(false).
 */
#include "contraband/bag_interactable.hpp"

#include "contraband/bag_bomb_interactable.hpp"
#include "contraband/contraband.hpp"
#include "facilities/cone_enshittification.hpp"
#include "facilities/networked_random_looks.hpp"
#include "gadgets/dynamite_interactable.hpp"
#include "gadgets/smoke_bomb_interactable.hpp"
#include "helpers/coroutine_singleton.hpp"
#include "match/player_revealing_actions.hpp"
#include "player/interaction/player_interactor.hpp"
#include "player/tov_player_controller.hpp"

namespace Roviraz {
namespace {

// Kept per world. Places are handed out in rising order and not reused: if bags 1 and 2 are listed
// and the first stops and starts again, it gets 3.
struct StartedBags {
    RefList<BagInteractable> bags;
    /// The next bag's place in the list's order, which is the order in which they were added.
    uint64_t nextPlace = 1;
};

/// The variable that holds the object's random look, or a cone's soilings, if it has one.
Synced<int>* LookOf(const SceneObject& object) {
    if (auto* cone = object.Get<ConeEnshittification>()) return &cone->enshittifyRequestCount;
    if (auto* texture = object.GetInChildren<NetworkedRandomTextureApplier>()) return &texture->textureIndex;
    if (auto* material = object.GetInChildren<NetworkedRandomMaterialApplier>()) return &material->materialIndex;
    return nullptr;
}

// The look is written between creation and spawning, so the object already has it when it is
// spawned. With liteDynamite the bag bomb is tried before plain dynamite, because its object may
// carry both and only the bag bomb applies its own delay.
void ServerSpawnPrefab(const StoredBagItem& record, Vec3 center, float radius, bool liteDynamite) {
    SceneObject* instance = InstantiateDumped(record, center, radius);
    if (!instance) return;
    if (Synced<int>* look = LookOf(*instance)) *look = record.index;
    ServerSpawnDumped(*instance);
    if (!liteDynamite) return;
    if (auto* bomb = instance->Get<BagBombInteractable>())
        bomb->ServerArmFromBagDump();
    else if (auto* stick = instance->Get<DynamiteInteractable>())
        stick->ServerDoChainReact();
    else if (auto* bomb = instance->Get<SmokeBombInteractable>())
        bomb->ServerActivate(true);
}

} // namespace

std::vector<uint32_t> BagInteractable::GetContainedItemAssetIds() const {
    std::vector<uint32_t> assetIds;
    for (const StoredBagItem& record : storedItems) assetIds.push_back(record.prefabAssetId);
    return assetIds;
}

// Items without stars are refused. With a capacity of 10 and 8 stars inside, an item of 2 still
// fits (8 <= 8), while one of 3 does not (8 <= 7).
bool BagInteractable::CanStoreItemInsideBag(const HeldItemInteractable* item) const {
    return item && !Holder() && CanBeStowed(*item) && item->itemContrabandStars > 0 &&
           GetBagHeldContrabandStars() <= contrabandCapacityInStars - item->itemContrabandStars;
}

void BagInteractable::ServerStore(Connection& sender, NetRef<HeldItemInteractable> item,
                                  NetRef<PlayerInteractor> player) {
    // The command is open to anyone, so the sender must own the player and the player must be
    // holding this very item. A null item that matches an empty hand is turned away by
    // CanStoreItemInsideBag, which makes the dereferences below valid.
    if (!player || !player->IsOwnedBy(sender) || player->CurrentHeldItem() != item.Get() ||
        !CanStoreItemInsideBag(item))
        return;
    StoredBagItem record{ServerTakeForStowing(*item)};
    if (const Synced<int>* look = LookOf(item->Object())) record.index = *look;
    storedItems.Add(record);
    if (item->Object().Get<BagBombInteractable>()) ServerOnBagBombStored();
    serverLerpingItems.Add(*item, centerOfBagTransform->Position());
    // The flight just added is advanced in OnUpdate, so the bag has to be awake.
    SetResting(false);
    // Anything put in by someone other than an officer voids the scan, and officers then cannot
    // open the bag until it is scanned again.
    if (Contraband* scanState = GetContraband())
        player->IsOfficer() ? scanState->NotifySetOutline() : scanState->ServerResetScanned();
}

void BagInteractable::ServerDumpItemsOut(bool liteDynamite) {
    if (!RequireServer() || storedItems.IsEmpty()) return;
    CoroutineSingleton* host = CoroutineSingleton::Instance();
    // Checked before the list is cleared; otherwise the items would be lost with nothing to bring
    // them out.
    if (!host) return Log::Warning("[BagInteractable] The scene has no CoroutineSingleton to empty the bag on.");
    std::vector<StoredBagItem> records = storedItems.Items();
    storedItems.Clear();
    host->Start(
        ServerCoDumpItems(centerOfBagTransform, randomSphereRadiusOffsetForItemDump, std::move(records), liteDynamite));
}

// Static and given its own records, so it touches nothing of the bag, which may be gone before the
// last item is out.
Routine BagInteractable::ServerCoDumpItems(Ref<SceneObject> centerPoint, float radius,
                                           std::vector<StoredBagItem> records, bool liteDynamite) {
    Vec3 center;
    for (const StoredBagItem& record : records) {
        // Asked again after each wait, as the server may have stopped in between.
        if (!Network::IsServerActive()) co_return;
        // Follows a moving bag. Once the centre is gone, the remaining items appear at its last
        // known position.
        if (centerPoint) center = centerPoint->Position();
        ServerSpawnPrefab(record, center, radius, liteDynamite);
        co_await Seconds(DelayBetweenEachItemDumpSeconds);
    }
}

// A bag whose bomb would go off on use is refused here too, so a client cannot get around the
// detonation by sending this command directly.
void BagInteractable::ServerDumpOne(Connection& sender) {
    if (!IsHeldBy(sender) || storedItems.IsEmpty() || !MayHolderOpen() || WouldUseSetOffBagBomb()) return;
    const StoredBagItem newest = storedItems.Items().back();
    storedItems.RemoveAt(storedItems.Count() - 1);
    ServerSpawnPrefab(newest, centerOfBagTransform->Position(), randomSphereRadiusOffsetForItemDump, false);
}

// An officer's bag without a Contraband component counts as unscanned and stays shut.
bool BagInteractable::MayHolderOpen() const {
    return !IsHeldByOfficer() || (GetContraband() && GetContraband()->Scanned());
}

std::string BagInteractable::TutorialLeftClickText() const {
    return MayHolderOpen() && !storedItems.IsEmpty() ? tutorialLeftClickText : "";
}

void BagInteractable::ClientOnLeftClick(bool isPressed) {
    HeldItemInteractable::ClientOnLeftClick(isPressed);
    if (!isPressed || !MayHolderOpen()) return;
    // The bomb takes precedence: one click either sets it off or takes out an item.
    if (WouldUseSetOffBagBomb())
        CmdDetonateBagBombOnInteract();
    else if (!storedItems.IsEmpty())
        CmdDumpOneContraband();
}

const RefList<BagInteractable>& BagInteractable::BagInstances() {
    return PerWorld<StartedBags>().bags;
}

Vec3 BagInteractable::CentrePosition() const {
    if (!centreOnBag) centreOnBag = centerOfBagTransform->LocalPosition();
    // The very sum by which the centre is resolved under the bag.
    return Object().TransformPoint(*centreOnBag);
}

void BagInteractable::OnStartClient() {
    HeldItemInteractable::OnStartClient();
    auto& started = PerWorld<StartedBags>();
    if (started.bags.Add(this)) placeAmongStarted = started.nextPlace++;
}

void BagInteractable::OnStopClient() {
    HeldItemInteractable::OnStopClient();
    if (PerWorld<StartedBags>().bags.Remove(this)) placeAmongStarted = 0;
}

// Resting is decided last, so the bag can go to rest in the same update in which its last flight
// ends.
void BagInteractable::OnUpdate() {
    UpdateHeld();
    UpdateBlocking();
    if (!serverLerpingItems.IsEmpty()) serverLerpingItems.Advance(centerOfBagTransform->Position());
    if (HasNothingToDo()) SetResting(true);
}

bool BagInteractable::HasNothingToDo() const {
    // Being taken or let go, raised or given an item wakes it, and so does a change to its carrier's hand.
    if (isBlocking || localIsBlocking || !serverLerpingItems.IsEmpty()) return false;
    // Goes by the synced id, so a bag whose holder id is set is not taken to be lying free.
    if (holder.Synced::Get().NetId() == 0) return true;
    // On the host a traveller's bag is placed by the traveller, and nothing else about it changes while it is held.
    return IsServer() && Holder() && !PlayerHolder();
}

// Ends the ticking and the items still in flight, then clears the holder's hip slot or hand if
// this bag is in it.
void BagInteractable::OnStopServer() {
    HeldItemInteractable::OnStopServer();
    chargeRoutine.Stop();
    serverLerpingItems.DestroyAll();
    if (Holder() && IsHipItemWith(*Holder())) PlayerHolder()->ServerClearHipSlot();
    if (Holder() && Holder()->CurrentHeldItem() == this) Holder()->ServerClearHeldItem();
}

void BagInteractable::OnDeltaHolder(Interactor*, Interactor* now) {
    SetResting(false);
    // With both flags down, a new holder starts with the bag lowered and UpdateBlocking sees no
    // change to report.
    isBlockingPressed = localIsBlocking = false;
    if (!IsServer()) return;
    isBlocking = false;
    serverRevealingActions = PlayerHolder() ? now->Object().Get<PlayerRevealingActions>() : nullptr;
    // Comes last, when the shield state already belongs to the new holder.
    if (PlayerHolder()) ServerDetonateOnPickup(*now);
}

void BagInteractable::ClientOnRightClick(bool isPressed) {
    HeldItemInteractable::ClientOnRightClick(isPressed);
    isBlockingPressed = isPressed && isBlockingAllowed;
}

void BagInteractable::UpdateBlocking() {
    // On the hip it hears nothing of the button being let go.
    isBlockingPressed = isBlockingPressed && IsHeldByLocalPlayer() && IsPrimaryHeld();
    // Sends only changes: on a press the old value false differs from true and one command goes
    // out; in the next update both are true and nothing is sent.
    if (std::exchange(localIsBlocking, isBlockingPressed) != isBlockingPressed) CmdSetBlockState(localIsBlocking);
    if (localIsBlocking) LocalHolderPlayerController()->EnqueueAdditionalSpeed(blockingMovementSpeedMultiplier);
    // Takes effect on the server alone, since serverRevealingActions is not set elsewhere. It
    // repeats in each update while the shield is up.
    if (isBlocking && serverRevealingActions) serverRevealingActions->ServerOnRevealed();
}

// The server applies the conditions again to the client's wish. Lowering passes whenever the
// sender is the holder.
void BagInteractable::ServerSetBlockState(Connection& sender, bool value) {
    if (IsHeldBy(sender)) isBlocking = value && isBlockingAllowed && IsPrimaryHeld();
}

// WorkOutPlacing depends on isBlocking, so the remembered placing is dropped and the bag woken
// when it changes.
void BagInteractable::DeltaIsBlocking() {
    SetResting(false);
    ForgetPlacing();
    if (Holder()) Holder()->ResetItemLerping();
}

HeldItemInteractable::Placing BagInteractable::WorkOutPlacing() const {
    if (!isBlocking) return HeldItemInteractable::WorkOutPlacing();
    return {
        .usesNormalHoldPoint = true, .grip = blockingHoldPointTransform, .armOffset = blockingIkTargetOffsetOverride};
}

} // namespace Roviraz
