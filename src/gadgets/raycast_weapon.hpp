#pragma once

#include <set>

#include "engine/core/event.hpp"
#include "engine/physics/physics.hpp"
#include "replication/replicated.hpp"

namespace Roviraz {

class PlayerInteractor;
class PlayerName;
class PlayerStamina;
struct ActionBinding;

/// One kind of hand weapon. The player carries one for each kind, enabled while the item named `weaponName` is in the
/// local hand. The shooter's client charges, aims and resolves the hit; the host checks what it reports and applies it.
class RaycastWeapon final : public NetComponent {
public:
    static constexpr float SmugglerNotKnockedOutRagdollSecondsMultiplier = 0.75f;
    /// What a third-person camera adds to the reach, since the ray starts there.
    static constexpr float RaycastThirdPersonDistanceOffset = 3;

    std::string weaponName;
    const ActionBinding* taserAction = nullptr;
    float chargeSeconds = 0.6f;
    Color chargeBarColor{0.15f, 0.65f, 1};
    float cooldownSeconds = 0.75f;
    float staminaToFire = 0;
    /// Metres.
    float firstPersonDistance = 3;
    /// What the ray can hit, and what of that counts as a target.
    LayerMask layerMask = LayerMask::All();
    LayerMask attackableLayerMask;
    /// A press that is not aimed at a target is ignored.
    bool requireAttackLayerHit = false;
    /// Its charge needs a target throughout, and it scans instead of hurting.
    bool isScannerWand = false;
    bool enableShotgun = false;
    int shotgunPelletCount = 8;
    /// Degrees to either side.
    float shotgunSpreadAngle = 6;

    bool shouldCauseRagdoll = true;
    bool isTaser = false;
    bool isRagdollInstantStun = false;
    bool isTranqWeapon = false;
    float impulseStrength = 10;
    float smugglerRagdollSeconds = 2;
    float agentRagdollSeconds = 1;
    std::string logMessageAttackVerb = "attacked";
    /// Each ray that hits pushes the shooter back.
    bool hasPlayerKnockback = false;
    float playerKnockbackForce = 50;
    float playerKnockbackDuration = 2;

    /// Clips of the held item's `NetworkedAudioSource`.
    std::string fireSOund;
    std::string impactSound;
    float fireSoundVolume = 1;
    float impactSoundVolume = 1;
    /// Leaves the muzzle with each shot: on every peer if it has a `NetObject`, else for the shooter alone.
    const Template* projectilePrefab = nullptr;
    Ref<SceneObject> muzzle;
    float projectileXRotationOffset = 90;
    /// A dart, left in whatever networked thing is hit.
    const Template* stickyImpactPrefab = nullptr;
    float stickySurfaceOffset = 0.0025f;
    bool randomRollOnStick = true;

    /// Just before a single ray is fired, on the shooter's client.
    Event<> onWeaponTriggered;

    // Victims are named by their network id.
    Command<Vec3, Quat> CmdSpawnProjectile{this, "CmdSpawnProjectile", &RaycastWeapon::ServerSpawnProjectile};
    Command<uint32_t> CmdNotifyVictimTranq{this, "CmdNotifyVictimTranq", &RaycastWeapon::ServerTranquilize};
    /// (hitRoot, path, worldPoint, worldNormal)
    Command<uint32_t, std::string, Vec3, Vec3> CmdSpawnStickyImpact{this, "CmdSpawnStickyImpact",
                                                                    &RaycastWeapon::ServerStickDart};
    Command<> CmdJailSelfForNpcHit{this, "CmdJailSelfForNpcHit", &RaycastWeapon::ServerPunishOfficer};
    Command<> CmdSmugglerAttackedCivilian{this, "CmdSmugglerAttackedCivilian",
                                          &RaycastWeapon::ServerLogSmugglersAttack};
    Command<NetRef<PlayerName>> CmdPlayerAttackedPlayer{this, "CmdPlayerAttackedPlayer",
                                                        &RaycastWeapon::ServerLogAttackOnPlayer};
    /// (victim, lookDirection)
    Command<uint32_t, Vec3> CmdRagdollTarget{this, "CmdRagdollTarget", &RaycastWeapon::ServerKnockDown};

    RaycastWeapon() { debugLogs = true; }

    /// The weapon whose item is in that connection's player's hand, or null.
    static RaycastWeapon* HeldBy(const Connection& sender);
    bool IsInHand() const;
    /// The host's check of a place that the shooter claims to have hit.
    bool Reaches(const Connection& sender, Vec3 point) const;

private:
    using Victims = std::set<uint32_t>;

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnLateUpdate() override;

    void OnTaserStarted();
    void OnTaserCanceled();
    void CancelChargeUIOnly();
    Routine ChargeThenFireRoutine();
    void Fire();
    void FireRay();
    void FireShotgun();
    void FireRayFromRay(const Ray& ray, Victims& processedVictims);
    void ResolveHit(SceneObject& victim, const RayHit& hit);
    void KnockDown(SceneObject& victim, Vec3 point);
    void SpawnProjectile();
    void PlayOnItem(const std::string& clip, float volume) const;
    static void LocalEffects(Vec3 point);

    bool NotEnoughStamina() const;
    double CooldownLeft() const { return nextFireTime - Network::Time(); }
    static std::optional<Ray> AimRay();
    std::optional<RayHit> Cast(const Ray& ray) const;
    bool IsAttackLayerRaycastHitting() const;
    void TaserLog(std::string_view line) const;

    // The host's side, in raycast_weapon_server.cpp.
    SceneObject* AdmitVictim(const Connection& sender, uint32_t victimId) const;
    void ServerSpawnProjectile(Connection& sender, Vec3 position, Quat rotation);
    void ServerTranquilize(Connection& sender, uint32_t victimId);
    void ServerStickDart(Connection& sender, uint32_t hitRoot, const std::string& path, Vec3 worldPoint,
                         Vec3 worldNormal);
    void ServerPunishOfficer();
    void ServerLogSmugglersAttack();
    void ServerLogAttackOnPlayer(Connection& sender, NetRef<PlayerName> otherPlayer);
    void ServerKnockDown(Connection& sender, uint32_t victimId, Vec3 lookDirection);
    Quat MakeRotationFacingOutFromNormal(Vec3 normal) const;

    Ref<PlayerInteractor> playerInteractor;
    Ref<PlayerStamina> playerStamina;
    /// In network time, so it runs on while the weapon is put away.
    double nextFireTime = 0;
    Task chargeRoutine;
};

} // namespace Roviraz
