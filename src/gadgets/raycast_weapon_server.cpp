/*
 * Holds the host's half of the weapon, where each command from the shooter is checked before it
 * takes effect. Handlers that name a victim go through `AdmitVictim`, which turns an id into an
 * object only if the weapon is in hand and the victim is near enough. The others test the hand
 * themselves, together with the muzzle's distance or the shooter's role. What passes is applied to
 * the victim's own components, spawned on the network or written to the match log. A request that
 * fails its checks is dropped without an answer to the client.
 */
#include "gadgets/raycast_weapon.hpp"

#include "engine/core/random.hpp"
#include "engine/physics/collider.hpp"
#include "gadgets/network_sticky_impact.hpp"
#include "gadgets/tranquilizer.hpp"
#include "match/civilian_attacks.hpp"
#include "match/log/log_manager.hpp"
#include "match/player_name.hpp"
#include "match/player_revealing_actions.hpp"
#include "npc/npc_ragdoll_manager.hpp"
#include "player/interaction/player_interactor.hpp"
#include "player/player_ragdoll_manager.hpp"
#include "player/reach.hpp"
#include "replication/connection.hpp"

namespace Roviraz {
namespace {

/// From a player's feet to the muzzle.
constexpr float MuzzleReach = 2.5f;

/// A body that is down lies at its hips, not where it fell.
Vec3 WhereIs(const SceneObject& victim) {
    if (const auto* player = victim.Get<PlayerRagdollManager>()) return player->GetTargetTransform().Position();
    const auto* traveller = victim.Get<NpcRagdollManager>();
    return traveller && traveller->hipsTransform ? traveller->hipsTransform->Position() : victim.Position();
}

} // namespace

// A player has several of these components, so the one whose item is in hand is searched for. Null
// if the connection has no player or no weapon matches.
RaycastWeapon* RaycastWeapon::HeldBy(const Connection& sender) {
    if (!sender.Player()) return nullptr;
    for (RaycastWeapon* weapon : sender.Player()->GetAll<RaycastWeapon>())
        if (weapon->IsInHand()) return weapon;
    return nullptr;
}

bool RaycastWeapon::Reaches(const Connection& sender, Vec3 point) const {
    // The camera's extra reach is granted to everyone, whichever view the shooter uses: a weapon
    // of 3 m is checked at 6 m.
    return IsWithinReach(sender, point, firstPersonDistance + RaycastThirdPersonDistanceOffset);
}

// Null for an unknown id, a weapon not in hand or a victim out of reach. Distance is taken to the
// body's present place, so someone lying down can still be hit where they lie.
SceneObject* RaycastWeapon::AdmitVictim(const Connection& sender, uint32_t victimId) const {
    SceneObject* victim = Network::Find(victimId);
    return victim && IsInHand() && Reaches(sender, WhereIs(*victim)) ? victim : nullptr;
}

void RaycastWeapon::ServerSpawnProjectile(Connection& sender, Vec3 position, Quat rotation) {
    if (!IsInHand() || !IsWithinReach(sender, position, MuzzleReach)) return;
    if (!projectilePrefab) return Log::Warning("[Taser] CmdSpawnProjectile: projectilePrefab is null");
    const SceneObject& projectile = Network::Spawn(*projectilePrefab, {position, Normalized(rotation)});
    TaserLog(fmt::format("Spawned network projectile '{0}' at {1}", projectile.name, position));
}

void RaycastWeapon::ServerTranquilize(Connection& sender, uint32_t victimId) {
    const SceneObject* victim = isTranqWeapon ? AdmitVictim(sender, victimId) : nullptr;
    if (!victim) return;
    // For a traveller the shooter's own `Tranquilizer` sets how long the stars last. A player's
    // drowsiness is started on the victim's component instead.
    const auto* dose = Object().Get<Tranquilizer>();
    if (const auto* traveller = victim->Get<NpcRagdollManager>(); traveller && dose)
        return traveller->RpcEnableSleepyStarsForSeconds(dose->TotalTranqTime());
    // A targeted call needs a connection to go to, so a victim without an owner stops here.
    if (!victim->GetInChildren<NetComponent>()->Owner())
        return DebugLog("Victim has no connectionToClient (not a player?)");
    if (const auto* drowsiness = victim->GetInChildren<Tranquilizer>(Inactive::Include))
        drowsiness->TargetStartTranquilize();
    else
        DebugLog("Victim has no Tranquilizer component.");
}

void RaycastWeapon::ServerStickDart(Connection& sender, uint32_t hitRoot, const std::string& path, Vec3 worldPoint,
                                    Vec3 worldNormal) {
    if (!stickyImpactPrefab || path.size() > NetworkStickyImpact::LongestPath || !Reaches(sender, worldPoint)) return;
    SceneObject* root = AdmitVictim(sender, hitRoot);
    if (!root) return;
    const SceneObject& target = NetworkStickyImpact::FollowPath(*root, path);
    // The shooter saw the victim where it was a moment ago; the dart must not hang in the air behind it.
    if (const auto* solid = target.Get<Collider>()) worldPoint = solid->WorldBounds().ClosestPoint(worldPoint);
    // The offset along the normal lifts the dart just off the surface. Place and rotation are then
    // put into the struck part's own space, so they hold as that part moves. `ServerInit` comes
    // before `Spawn`, so the dart is set up by the time it is spawned.
    const Vec3 normal = Normalized(worldNormal);
    SceneObject& dart = GetWorld().Instantiate(*stickyImpactPrefab);
    dart.Get<NetworkStickyImpact>()->ServerInit(hitRoot, path,
                                                target.InverseTransformPoint(worldPoint + normal * stickySurfaceOffset),
                                                Inverse(target.Rotation()) * MakeRotationFacingOutFromNormal(normal));
    Network::Spawn(dart);
}

void RaycastWeapon::ServerPunishOfficer() {
    // The client chose this command by its own view of the role; the host tests the role again.
    if (IsInHand() && playerInteractor->IsOfficer()) ServerPunishCivilianAttack(Object(), logMessageAttackVerb);
}

void RaycastWeapon::ServerLogSmugglersAttack() {
    if (IsInHand() && !playerInteractor->IsOfficer()) ServerLogCivilianAttack(Object(), logMessageAttackVerb);
}

void RaycastWeapon::ServerLogAttackOnPlayer(Connection& sender, NetRef<PlayerName> otherPlayer) {
    const LogManager* log = LogManager::Instance();
    if (!log || !otherPlayer || !AdmitVictim(sender, otherPlayer.NetId())) return;
    const auto& shooter = *Object().Get<PlayerName>();
    log->RpcAppendPlayerMessagePlayer(shooter.playerName, shooter.IsAgent(), " " + logMessageAttackVerb + " ",
                                      otherPlayer->playerName, otherPlayer->IsAgent());
}

void RaycastWeapon::ServerKnockDown(Connection& sender, uint32_t victimId, Vec3 lookDirection) {
    const SceneObject* victim = shouldCauseRagdoll ? AdmitVictim(sender, victimId) : nullptr;
    if (!victim) return;
    // Halfway between the level look direction and straight up. Looking along z with a strength of
    // 10 gives 5 forward and 5 up, a push of about 7.
    const Vec3 impulse = Lerp(Normalized(Flat(lookDirection)), Axis::Up, 0.5f) * impulseStrength;
    if (auto* traveller = victim->Get<NpcRagdollManager>())
        return traveller->ServerBeginRagdoll(impulse, {}, isRagdollInstantStun, isTaser);
    auto* body = victim->Get<PlayerRagdollManager>();
    if (!body) return;

    // With the defaults a smuggler on their feet goes down for 2 * 0.75 = 1.5 s, and one already
    // down for the full 2 s. An officer gets 1 s in either case, as the value is replaced below.
    float seconds =
        smugglerRagdollSeconds * (body->IsRagdollActive() ? 1 : SmugglerNotKnockedOutRagdollSecondsMultiplier);
    if (victim->Get<PlayerInteractor>()->IsOfficer()) {
        seconds = agentRagdollSeconds;
        if (playerInteractor->IsOfficer()) victim->Get<PlayerRevealingActions>()->ServerOnRevealed();
    }
    body->ServerBeginRagdoll(impulse, seconds, {}, isRagdollInstantStun, isTaser);
}

Quat RaycastWeapon::MakeRotationFacingOutFromNormal(Vec3 normal) const {
    // The roll is applied first, about the dart's own z axis, so it turns the dart without
    // changing which way it faces.
    return LookRotation(normal) * Euler(0, 0, randomRollOnStick ? Random::Range(0, 360) : 0);
}

} // namespace Roviraz
