/*
 * Turns a smuggler's walk into the gate into stars. Each client tests its own player against the
 * box and sends a command; the host checks the sender and the distance, queues the way back to the
 * spawn, and then takes and counts what was carried. The stars go to the player's credit and to
 * the contraband bar, and they set the number of blasts.
 */
#include "match/win_teleporter.hpp"

#include "contraband/bag_interactable.hpp"
#include "contraband/butt_storage.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/core/random.hpp"
#include "engine/physics/collider.hpp"
#include "gadgets/dynamite_interactable.hpp"
#include "match/log/log_manager.hpp"
#include "match/player_mode_manager.hpp"
#include "match/player_name.hpp"
#include "match/player_teleporter.hpp"
#include "player/interaction/held_item_interactable.hpp"
#include "player/interaction/player_interactor.hpp"
#include "player/player_ragdoll_manager.hpp"
#include "player/tov_player.hpp"
#include "replication/connection.hpp"

namespace Roviraz {
namespace {

constexpr double localPlayerTriggerCooldownSeconds = 5;
/// Metres a second: the host sees a runner this far behind for each second of lag.
constexpr float FastestRunner = 12;

} // namespace

void WinTeleporter::OnCreate() {
    // An audio source set in the scene wins over the one on this object.
    boxCollider = Object().Get<BoxCollider>();
    if (!teleportAudioSource) teleportAudioSource = Object().Get<AudioSource>();
}

void WinTeleporter::OnPhysicsStep() {
    const PlayerRagdollManager* local = PlayerRagdollManager::LocalPlayerInstance();
    if (!local || local->isHiding || Time::Now() < nextAllowedLocalPlayerTriggerTime) return;
    if (!boxCollider->WorldBounds().Contains(local->Object().Position())) return;
    CmdHeyServerImInTheTrigger(local->Object().Get<TovPlayer>());
    // The pause starts with the sending, whatever the host answers, so a player who stays in the
    // box asks again every 5 seconds.
    nextAllowedLocalPlayerTriggerTime = Time::Now() + localPlayerTriggerCooldownSeconds;
}

void WinTeleporter::ServerBoard(Connection& sender, NetRef<TovPlayer> player) {
    // The sender must own the player it names. The null test has to come first.
    if (!player || !player->IsOwnedBy(sender) || !IsAtTheGate(sender)) return;
    SceneObject& body = player->Object();
    auto* role = body.Get<PlayerModeManager>();
    if (role->isAgent) return DebugLog("Agent entered teleporter -> skipping contraband detection.");
    // The teleport drops the hand item, but it is queued: the item is scored first.
    body.Get<PlayerTeleporter>()->CmdTeleportToTeamSpawn(role, PlayerTeleporter::TeamSpawn::Bomber);
    // From here on only the scoring can be skipped: the smuggler is sent back in any case.
    if (!addToContrabandOnEnter) return;
    if (!GameManager::Instance() || !GameManager::Instance()->IsRunning())
        return DebugLog("GameManager unavailable -> cannot add to contraband bar.");
    ServerScore(*body.Get<PlayerName>());
}

bool WinTeleporter::IsAtTheGate(const Connection& sender) const {
    const Vec3 position = sender.Player()->Position();
    // Inside the box the distance is 0, which passes even without lag. Outside, 0.1 seconds of lag
    // allows 1.2 metres.
    return Distance(boxCollider->WorldBounds().ClosestPoint(position), position) <= FastestRunner * sender.LagSeconds();
}

void WinTeleporter::ServerScore(PlayerName& smuggler) {
    const uint64_t seed = rng.ULong();
    // Hand and body are added up: a bag of 3 stars and 2 on the body make 5 for the credit and the
    // bar, and up to 5 blasts. Both share one seed in the log.
    int stars = ServerTakeHeldItem(smuggler, seed);
    stars += ServerTakeBodyStorage(smuggler, seed);
    if (stars <= 0) {
        if (LogManager::Instance()) LogManager::Instance()->RpcAppendEscape(smuggler.playerName, seed);
        return;
    }
    smuggler.ServerCreditWithStars(stars);
    const bool ended = GameManager::Instance()->ServerAddToContrabandBar(stars);
    TargetWonWithContraband.SendTo(smuggler.Owner());
    // The blasts are left out when this score has ended the match.
    if (dynamitePrefab && dynamiteSpawnPosition && !ended) Start(CoSpawnDynamite(stars));
}

int WinTeleporter::ServerTakeHeldItem(PlayerName& smuggler, uint64_t seed) {
    auto& hands = *smuggler.Object().Get<PlayerInteractor>();
    const HeldItemInteractable* item = hands.CurrentHeldItem();
    if (!item) return 0;
    const auto* bag = item->Object().Get<BagInteractable>();
    // A bag counts by its contents, any other item by its own stars.
    const int stars = bag ? bag->GetBagHeldContrabandStars() : item->itemContrabandStars;
    if (const LogManager* log = LogManager::Instance(); log && bag)
        log->RpcAppendBagEscape(smuggler.playerName, bag->AssetId(), bag->GetContainedItemAssetIds(), stars, seed);
    else if (log)
        log->RpcAppendItemEscape(smuggler.playerName, item->AssetId(), stars, seed);
    // Destroyed last, since the log lines above still read the item and the bag. An item worth no
    // stars is taken too.
    hands.ServerDestroyHeldItem();
    return stars;
}

int WinTeleporter::ServerTakeBodyStorage(PlayerName& smuggler, uint64_t seed) {
    auto* body = smuggler.Object().Get<ButtStorage>();
    const int stars = body ? body->GetStoredStars() : 0;
    // Storage without stars is left as it is, neither logged nor cleared.
    if (stars <= 0) return 0;
    DebugLog("Butt contraband detected: {0} stars.", stars);
    // One line for each stored item, written before the clearing below empties the storage.
    if (const LogManager* log = LogManager::Instance())
        for (const StoredButtItem& item : body->storedItems)
            log->RpcAppendBoofEscape(smuggler.playerName, item.prefabAssetId, item.contrabandStars, seed);
    body->ServerClearAllAssItems();
    return stars;
}

Routine WinTeleporter::CoSpawnDynamite(int stars) {
    // With the default delay, 4 stars go off at about 0, 0.25, 0.5 and 0.75 seconds, each at a
    // random point in the box.
    for (int star = 0; star < stars; ++star) {
        DynamiteInteractable::ServerBlastAt(*dynamitePrefab, {Random::Inside(dynamiteSpawnPosition->WorldBounds())});
        co_await Seconds(boomDelay);
    }
}

void WinTeleporter::PlayScoreSound() {
    if (teleportAudioSource && teleportSound) teleportAudioSource->PlayOneShot(teleportSound);
}

} // namespace Roviraz
