#include "match/player_teleporter.hpp"

#include "engine/physics/collider.hpp"
#include "helpers/activation.hpp"
#include "match/game_manager.hpp"
#include "match/player_mode_manager.hpp"
#include "player/player_ragdoll_manager.hpp"
#include "player/tov_player.hpp"
#include "player/tov_player_controller.hpp"
#include "replication/network_manager.hpp"
#include "ui/audio_singleton.hpp"
#include "ui/ui_handler.hpp"

namespace Roviraz {
namespace {

constexpr float RepeatSeconds = 0.1f;
constexpr float LateJoinSeconds = 1;
constexpr float LowestHeight = -10;
constexpr float HighestHeight = 200;
/// For this long after a reset or a lobby return, what the host did a round trip earlier may still pull a player back.
constexpr float StragglerSeconds = 1.5f;

float YawOf(const Quat& rotation) {
    return EulerAngles(rotation).y;
}

/// Each player's own place in the lobby, by the order in which the players came, which every peer agrees on: the
/// front row first, side by side, so that nobody lands on or just behind another.
const SceneObject* LobbyPlaceOf(uint32_t netId) {
    const auto places = NetworkStartPosition::Instances().ToVector();
    if (places.empty()) return nullptr;
    const auto earlier = std::ranges::count_if(TovPlayer::Instances().ToVector(),
                                               [&](const TovPlayer* player) { return player->NetId() < netId; });
    return &places[static_cast<size_t>(earlier) % places.size()]->Object();
}

} // namespace

void PlayerTeleporter::TeleportToLobby() {
    const SceneObject* start = IsLocalPlayer() ? LobbyPlaceOf(NetId()) : nullptr;
    if (!start) return;
    isAwayFromLobby = false;
    BeginTeleport(CoStandUpAndTeleport(start->WorldPose(), RepeatSeconds, StragglerSeconds));
}

void PlayerTeleporter::Teleport(const Pose& place, float teleportDuration) {
    if (!IsLocalPlayer()) return;
    if (!cachedController) return Log::Warning("[PlayerTeleporter] Teleport failed - TovPlayerController missing.");
    isAwayFromLobby = true;
    BeginTeleport(CoStandUpAndTeleport(place, teleportDuration, 0));
    DebugLog("Local teleport -> {0}", place.position);
}

void PlayerTeleporter::RequestOwnTeamSpawn() {
    CmdTeleportToTeamSpawn(role.Get(), OwnTeamSpawn());
}

void PlayerTeleporter::OnCreate() {
    role = Object().Get<PlayerModeManager>();
    cachedController = Object().GetInChildren<TovPlayerController>();
    cachedRagdollManager = Object().Get<PlayerRagdollManager>();
    // Its update serves this peer's own player alone, so it rests on everybody else's.
    SetResting(true);
}

void PlayerTeleporter::OnStartLocalPlayer() {
    SetResting(false);
    ClaimLocalPlayerInstance();
    DebugLog("LocalPlayer start. controller={}", cachedController ? cachedController->Object().name : "NULL");
    joinedInstant = TovInstant::Time();
    // Heard rather than polled, so that a reset and a restart that arrive together are both seen.
    GameManager::OnGameEnd().Subscribe(this, [this] {
        cachedGameStarted = false;
        delayedGameStart.Stop();
        resetInstant = TovInstant::Time();
    });
}

void PlayerTeleporter::OnStopClient() {
    SetResting(true);
    ReleaseLocalPlayerInstance();
    GameManager::OnGameEnd().Unsubscribe(this);
}

void PlayerTeleporter::OnUpdate() {
    if (!IsLocalPlayer() || !GameManager::Instance()) return;
    if (GameManager::IsMatchRunning()) {
        if (!std::exchange(cachedGameStarted, true)) OnMatchStarted();
    } else if (isAwayFromLobby && resetInstant.IsInsideCooldown(StragglerSeconds)) {
        // Whoever joined after the end never heard it, and so has no countdown of their own.
        TeleportToLobby();
    }
    RecoverFromOutOfWorld();
}

PlayerTeleporter::TeamSpawn PlayerTeleporter::OwnTeamSpawn() const {
    return role->isAgent ? TeamSpawn::Cop : TeamSpawn::Bomber;
}

bool PlayerTeleporter::AreSmugglersAtLeastAsMany() const {
    int lead = 0;
    for (const PlayerModeManager* other : PlayerModeManager::Instances())
        if (other != role) lead += other->isAgent ? -1 : 1;
    return lead >= 0;
}

void PlayerTeleporter::OnZoneCrossed(const Collider& zone, bool entered) {
    const std::string& tag = zone.Object().tag;
    const bool isCopZone = tag == copZoneTag;
    if (!IsLocalPlayer() || (!isCopZone && tag != bomberZoneTag)) return;
    (isCopZone ? inCopZone : inBomberZone) = entered;
    DebugLog("{} {}", entered ? "Entered" : "Exited", tag);
    if (entered) CmdSetIsAgent(role.Get(), isCopZone);
    ShowStartPrompt();
}

void PlayerTeleporter::ShowStartPrompt() const {
    const UiHandler* hud = UiHandler::Instance();
    if (!hud) return;
    const bool shown = IsServer() && ResolveSpawnFromZones() != TeamSpawn::None;
    SetShown(hud->startText, shown);
    SetShown(hud->playButton, shown);
}

void PlayerTeleporter::OnMatchStarted() {
    if (joinedInstant.IsOutsideCooldown(LateJoinSeconds)) return HandleGameStart();
    if (AreSmugglersAtLeastAsMany()) CmdForceSetIsAgent(role.Get(), true);
    delayedGameStart = After(LateJoinSeconds, [this] { HandleGameStart(); });
}

void PlayerTeleporter::HandleGameStart() {
    if (UiHandler* hud = UiHandler::Instance()) {
        hud->SetInstruction(role->isAgent ? "Seize Contraband and Apprehend Smugglers!!!"
                                          : "Smuggle Contraband Past Security Using Bags!!!");
        hud->ShowInstruction();
    }
    RequestOwnTeamSpawn();
}

void PlayerTeleporter::RecoverFromOutOfWorld() {
    const float height = Object().Position().y;
    if (height >= LowestHeight && height <= HighestHeight) return;
    if (!GameManager::IsMatchRunning()) return CmdTeleportToLobby();
    RequestOwnTeamSpawn();
    DebugLog("Player fell below y=-10, teleporting to {0}", role->isAgent ? "Cop" : "Bomber");
}

void PlayerTeleporter::FollowServerTeleport(Vec3 position, float yaw, const std::string& label) {
    DebugLog("TargetTeleport -> {0} pos={1} controller={2}", label, position,
             cachedController ? cachedController->Object().name : "NULL");
    if (!cachedController)
        return Log::Warning("[PlayerTeleporter] TargetTeleport: no TovPlayerController found on this player.");
    inCopZone = inBomberZone = false;
    // This ends a return to the lobby. The finale's longer teleport runs on and wins: the boarding that fills the meter
    // also sends its smuggler to the spawn.
    if (!std::exchange(isAwayFromLobby, true)) teleporting.Stop();
    ShowStartPrompt();
    Start(CoTeleportRepeatedly(position, yaw, RepeatSeconds, true));
}

void PlayerTeleporter::PlayJailedSfx() {
    AudioSingleton::PlayJailedSfx();
}

void PlayerTeleporter::BeginTeleport(Routine teleport) {
    teleporting.Stop();
    teleporting = Start(std::move(teleport));
}

bool PlayerTeleporter::IsOffItsFeet() const {
    return cachedRagdollManager->IsRagdollActive() || cachedRagdollManager->isHiding;
}

Routine PlayerTeleporter::CoTeleportRepeatedly(Vec3 position, float yaw, float seconds, bool byHost) {
    // Standing up, which arrives just after the teleport, moves the player to the hips and turns them the way that the
    // fallen body's camera looked; a later frame must follow it.
    const auto arrive = [&] {
        if (byHost)
            cachedController->FollowHostTo(position);
        else
            cachedController->Teleport(position, true);
        cachedController->Face(yaw);
    };
    arrive();
    for (float elapsed = 0; elapsed < seconds; elapsed += Time::Delta()) {
        co_await NextFrame();
        arrive();
    }
}

Routine PlayerTeleporter::CoStandUpAndTeleport(Pose place, float seconds, float guardSeconds) {
    const TovInstant began = TovInstant::Time();
    do {
        // Teleporting also breaks any grip that would knock the body down again.
        while (IsOffItsFeet() && began.IsInsideCooldown(2 * StragglerSeconds)) {
            cachedController->Teleport(place.position, true);
            cachedRagdollManager->CmdRecover();
            co_await Seconds(RepeatSeconds);
        }
        co_await CoTeleportRepeatedly(place.position, YawOf(place.rotation), seconds, false);
        while (!IsOffItsFeet() && began.IsInsideCooldown(guardSeconds)) co_await NextFrame();
    } while (began.IsInsideCooldown(guardSeconds));
}

} // namespace Roviraz
