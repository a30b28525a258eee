/*
 * The host's half of moving a player. Each command first checks that it is allowed, then a pose is
 * taken from a tagged scene object, and ServerTeleportAuthoritative moves the host's copy and
 * tells the owner to follow. A catch is a routine that goes from prison to the spawn after a wait,
 * with isCatching keeping a second one out.
 */
#include "match/player_teleporter.hpp"

#include "match/game_manager.hpp"
#include "match/log/log_manager.hpp"
#include "match/player_mode_manager.hpp"
#include "npc/networked_npc.hpp"
#include "player/interaction/held_item_interactable.hpp"
#include "player/interaction/player_interactor.hpp"
#include "player/player_ragdoll_manager.hpp"
#include "replication/connection.hpp"
#include "replication/network_transform.hpp"

namespace Roviraz {
namespace {

std::string NameOf(PlayerTeleporter::TeamSpawn team) {
    using enum PlayerTeleporter::TeamSpawn;
    return team == Cop ? "Cop" : team == Bomber ? "Bomber" : "None";
}

/// A side lines up across its spawn point, five abreast, the first on the point itself; further ranks stand
/// behind and in front by turns.
Vec3 SpawnOffset(int rank, const Quat& facing) {
    constexpr int Abreast = 5;
    constexpr float Spacing = 1.8f;
    // Turns 0, 1, 2, 3, 4 into 0, 1, -1, 2, -2, so places fill outwards from the middle. Rank 7
    // has column 2 and row 1: 1.8 to the left and 1.8 forward, before the facing turns it.
    const auto stagger = [](int i) { return float((i + 1) / 2) * (i % 2 == 1 ? 1.f : -1.f); };
    return facing * (Spacing * (stagger(rank % Abreast) * Axis::Right + stagger(rank / Abreast) * Axis::Forward));
}

} // namespace

// True means that a catch was started, not that the player reached prison: without a prison point
// the routine ends with a warning, though the sound and the message still go out.
bool PlayerTeleporter::ServerCatchToPrisonThenReturnBomber(const std::string& message) {
    if (!RequireServer()) return false;
    if (isCatching) {
        DebugLog("ServerCatch ignored (already catching) netId={0}", NetId());
        return false;
    }
    TargetPlayJailedSfx();
    Start(ServerCatchRoutine());
    // An empty message, or one of spaces alone, posts nothing.
    if (message.find_first_not_of(' ') != std::string::npos) LogManager::ServerPostPlayerMessage(Object(), message);
    return true;
}

void PlayerTeleporter::ServerTeleportAuthoritative(const Pose& place, const std::string& label,
                                                   const std::string& tagUsed) {
    if (!RequireServer()) return;
    DebugLog("ServerTeleport -> {0} ({1}) pos={2} netId={3}", label, tagUsed, place.position, NetId());
    cachedRagdollManager->ServerRecover();
    Object().SetPosition(place.position);
    Object().Get<NetworkTransform>()->Teleport();
    auto* hands = Object().Get<PlayerInteractor>();
    // Officers keep what they hold. IsHoldingItem comes before CurrentHeldItem is dereferenced for
    // its velocity.
    if (hands && !hands->IsOfficer() && hands->IsHoldingItem())
        hands->ServerDropHeldItem({}, hands->CurrentHeldItem()->LocalPlayerTrackedVelocity());
    // Only the yaw is sent, so a tilted place does not tilt the player. The host itself sets just
    // the position.
    TargetTeleport(place.position, EulerAngles(place.rotation).y, label);
}

void PlayerTeleporter::ServerTeleportToTag(const std::string& tag, const std::string& label) {
    if (const auto place = TryFindTagPose(tag))
        ServerTeleportAuthoritative(*place, label, tag);
    else
        Log::Warning("[PlayerTeleporter] ServerTeleportToTag: Missing tag '{}'", tag);
}

void PlayerTeleporter::ServerChooseSide(Role named, bool isAgent) {
    // A command that names another player's role is dropped without a word, as is one sent during
    // a match.
    if (named.Get() == role.Get() && !GameManager::IsMatchRunning()) role->ServerSetIsAgent(isAgent);
}

void PlayerTeleporter::ServerBalanceSides(Role named, bool isAgent) {
    // During a match the one change allowed is from smuggler to agent, and only while the
    // smugglers are not outnumbered.
    const bool isAllowed = !GameManager::IsMatchRunning() || (isAgent && AreSmugglersAtLeastAsMany());
    if (named.Get() == role.Get() && isAllowed) role->ServerSetIsAgent(isAgent);
}

void PlayerTeleporter::ServerSendToTeamSpawn(Connection& sender, Role named, TeamSpawn team) {
    if (!(IsOwnedBy(sender) || sender.IsLocal()) || named.Get() != role.Get()) return;
    // In a match the requested team is ignored in favour of the player's own. Before it, the
    // request also sets the role, and None makes a smuggler. The role has to be settled before
    // TryFindSpawnPlace, which ranks the player among those of the same role.
    if (GameManager::IsMatchRunning())
        team = OwnTeamSpawn();
    else
        role->ServerSetIsAgent(team == TeamSpawn::Cop);

    const std::string& tag = team == TeamSpawn::Cop ? copSpawnTag : bomberSpawnTag;
    const auto place = TryFindSpawnPlace(tag);
    if (!place) return Log::Warning("[PlayerTeleporter] Server missing spawn tag '{0}' (team={1})", tag, NameOf(team));
    ServerTeleportAuthoritative(*place, NameOf(team), tag);
    if (team != TeamSpawn::Cop) Start(CoServerDelayedRegenerate());
}

void PlayerTeleporter::ServerSendToPrison() {
    if (TryFindTagPose(prisonPointTag))
        ServerTeleportToTag(prisonPointTag, "PRISON");
    else
        Log::Warning("[PlayerTeleporter] Server missing prison point tag '{}'", prisonPointTag);
}

// Empty when not on the server, for an empty tag, or when no object carries the tag; callers warn
// and leave the player in place.
std::optional<Pose> PlayerTeleporter::TryFindTagPose(const std::string& tag) const {
    const SceneObject* place = RequireServer() && !tag.empty() ? GetWorld().FindByTag(tag) : nullptr;
    return place ? std::optional(place->WorldPose()) : std::nullopt;
}

std::optional<Pose> PlayerTeleporter::TryFindSpawnPlace(const std::string& tag) const {
    const SceneObject* place = RequireServer() && !tag.empty() ? GetWorld().FindByTag(tag) : nullptr;
    if (!place) return std::nullopt;
    std::vector<uint32_t> side;
    for (const PlayerModeManager* player : PlayerModeManager::Instances())
        if (player->isAgent == role->isAgent) side.push_back(player->NetId());
    // Sorting ties the rank to the net ids instead of the order of Instances, so teammates get
    // different places. With ids 12, 5 and 9 on a side, player 9 has rank 1 and stands 1.8 to the
    // right of the point.
    std::ranges::sort(side);
    const auto rank = int(std::ranges::find(side, NetId()) - side.begin());
    return Pose{place->Position() + SpawnOffset(rank, place->Rotation()), place->Rotation()};
}

Routine PlayerTeleporter::ServerCatchRoutine() {
    DebugLog("ServerCatchRoutine START netId={0} jailTag={1} returnTag={2} time={3}", NetId(), prisonPointTag,
             bomberSpawnTag, catchTimer);
    const auto prison = TryFindTagPose(prisonPointTag);
    if (!prison) co_return Log::Warning("[PlayerTeleporter] ServerCatchRoutine: Missing jail tag '{}'", prisonPointTag);
    // Set only once the prison is found, so that a missing tag cannot block later catches.
    isCatching = true;
    ServerTeleportAuthoritative(*prison, "PRISON", prisonPointTag);
    co_await Seconds(catchTimer);
    // Cleared before the return is looked up, because the routine may end early there.
    isCatching = false;

    // The role is read after the wait, so a change of side while in prison decides the spawn.
    const std::string& returnTag = role->isAgent ? copSpawnTag : bomberSpawnTag;
    const auto spawn = TryFindSpawnPlace(returnTag);
    if (!spawn) co_return Log::Warning("[PlayerTeleporter] ServerCatchRoutine: Missing return tag '{}'", returnTag);
    if (GameManager::Instance() && GameManager::Instance()->IsInPlay()) {
        ServerTeleportAuthoritative(*spawn, "BOMBER_RETURN", returnTag);
        Start(CoServerDelayedRegenerate());
    }
    DebugLog("ServerCatchRoutine END netId={0}", NetId());
}

Routine PlayerTeleporter::CoServerDelayedRegenerate() {
    // The look flickers through three, so that its owner sees it change.
    for (int draw = 0; draw < 3; ++draw) {
        // The wait comes before each draw, so the three changes fall about 0.33, 0.66 and 1 second
        // after the start.
        co_await Seconds(0.33);
        if (auto* disguise = Object().Get<NetworkedNpc>()) disguise->ServerRegenerate();
    }
}

} // namespace Roviraz
