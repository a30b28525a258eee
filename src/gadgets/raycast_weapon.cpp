/*
 * Runs the shooter's half of a shot. A press passes the gates of stamina, aim and cooldown, then
 * starts a charge routine that is either cancelled or ends in a shot. The shot casts one ray or
 * several pellets, resolves a victim at most once, and sends the outcome to the host by commands.
 * `chargeRoutine` bars a second charge while one runs, and `nextFireTime` bars a new one until the
 * cooldown is over. The steps after the charge rely on the item being in hand, which is tested
 * just before firing.
 */
#include "gadgets/raycast_weapon.hpp"

#include "contraband/screening/wand_scanner_interactable.hpp"
#include "engine/core/random.hpp"
#include "engine/input/input.hpp"
#include "engine/physics/collider.hpp"
#include "engine/render/camera.hpp"
#include "gadgets/dynamite_interactable.hpp"
#include "gadgets/network_sticky_impact.hpp"
#include "gadgets/smoke_bomb_interactable.hpp"
#include "gadgets/taser_vfx_spawner.hpp"
#include "match/player_name.hpp"
#include "npc/dog/police_dog.hpp"
#include "npc/npc_ragdoll_manager.hpp"
#include "player/interaction/player_interactor.hpp"
#include "player/player_ragdoll_manager.hpp"
#include "player/player_stamina.hpp"
#include "player/tov_player_controller.hpp"
#include "replication/net_object.hpp"
#include "ui/networked_audio_source.hpp"
#include "ui/reticle_manager.hpp"
#include "ui/settings_ui.hpp"
#include "ui/ui_handler.hpp"

namespace Roviraz {
namespace {

/// A charge or a cost this small is none.
constexpr float Negligible = 0.01f;

void CancelBar() {
    if (UiHandler* hud = UiHandler::Instance()) hud->CancelBar();
}

// Null if the hand holds some other kind of item, and also if it holds nothing, since the cast
// passes a null through.
WandScannerInteractable* WandOf(const PlayerInteractor& hands) {
    return dynamic_cast<WandScannerInteractable*>(hands.CurrentHeldItem());
}

} // namespace

// Matches by display name and not by object, so whichever item bears `weaponName` counts. The
// host's handlers use the same test.
bool RaycastWeapon::IsInHand() const {
    return playerInteractor->IsHoldingItemWithDisplayName(weaponName);
}

void RaycastWeapon::OnCreate() {
    playerInteractor = Object().Get<PlayerInteractor>();
    playerStamina = Object().Get<PlayerStamina>();
}

void RaycastWeapon::OnEnable() {
    if (!taserAction) return Log::Warning("[RaycastWeapon] taserAction is null");
    InputAction& action = Input::Current().Action(*taserAction);
    action.started.Subscribe(this, &RaycastWeapon::OnTaserStarted);
    action.cancelled.Subscribe(this, &RaycastWeapon::OnTaserCanceled);
    DebugLog("Input wired. map='{0}' action='{1}' type={2}", "Player", taserAction->name, "Button");

    // The cooldown runs on while the component is disabled, so the bar is picked up part of the
    // way through. With a cooldown of 0.75 s and 0.3 s left, it resumes at 1 - 0.3 / 0.75 = 0.6.
    const auto remaining = static_cast<float>(CooldownLeft());
    if (!IsLocalPlayer() || remaining <= 0) return;
    DebugLog("Resuming cooldown bar with {0:.2f}s remaining", remaining);
    if (UiHandler* hud = UiHandler::Instance()) hud->ResumeCooldownBar(remaining, 1 - remaining / cooldownSeconds);
}

void RaycastWeapon::OnDisable() {
    if (!taserAction) return;
    InputAction& action = Input::Current().Action(*taserAction);
    action.started.Unsubscribe(this);
    action.cancelled.Unsubscribe(this);
    // With the input unsubscribed the release will not be heard, so a charge under way has to be
    // ended here.
    CancelChargeUIOnly();
}

void RaycastWeapon::OnLateUpdate() {
    ReticleManager* reticle = ReticleManager::Instance();
    // The ready mark needs a target even for weapons that may fire without one. The raycast stands
    // last, so it is made only on frames where the cheaper tests pass.
    if (reticle && IsLocalPlayer() && IsInHand() && CooldownLeft() <= 0 && !NotEnoughStamina() &&
        IsAttackLayerRaycastHitting())
        reticle->SetReadyToAttack();
}

void RaycastWeapon::OnTaserStarted() {
    DebugLog("OnTaserStarted()");
    if (!IsLocalPlayer() || SettingsUi::ExistsAndIsOpen() || NotEnoughStamina()) return;
    if (requireAttackLayerHit && !IsAttackLayerRaycastHitting()) return;
    if (CooldownLeft() > 0) return TaserLog(fmt::format("Blocked: still on cooldown for {0:.2f}s", CooldownLeft()));
    if (!chargeRoutine.IsRunning()) chargeRoutine = Start(ChargeThenFireRoutine());
}

void RaycastWeapon::OnTaserCanceled() {
    // After a shot no routine is running, so letting go of the button then leaves the cooldown bar
    // alone.
    if (!chargeRoutine.IsRunning()) return;
    TaserLog("Charge canceled (released early).");
    CancelChargeUIOnly();
}

// Leaves `nextFireTime` as it is: a charge that is broken off costs neither cooldown nor stamina,
// and the next press may start another at once.
void RaycastWeapon::CancelChargeUIOnly() {
    chargeRoutine.Stop();
    CancelBar();
    if (auto* wand = WandOf(*playerInteractor); wand && isScannerWand && IsLocalPlayer()) wand->ClientCancelScan();
}

// Adds up frame times until the charge is full. With `chargeSeconds` at 0.6 and frames of 0.25 s
// the sum goes 0.25, 0.5, 0.75, so the loop ends after three passes. A charge of 0.01 s or less
// skips the bar and the loop and goes straight to the shot.
Routine RaycastWeapon::ChargeThenFireRoutine() {
    if (auto* wand = WandOf(*playerInteractor)) wand->ClientBeginScan();
    if (chargeSeconds > Negligible) {
        if (UiHandler* hud = UiHandler::Instance()) hud->StartChargeBar(chargeSeconds, chargeBarColor);
        for (float charged = 0; charged < chargeSeconds; co_await NextFrame()) {
            // Asks only whether anything is held. Whether it is this weapon's item is settled
            // after the loop.
            if (!playerInteractor->IsHoldingItem()) co_return CancelChargeUIOnly();
            if (isScannerWand && !IsAttackLayerRaycastHitting()) {
                TaserLog("Charge canceled (target lost).");
                co_return CancelChargeUIOnly();
            }
            charged += Time::Delta();
        }
    }
    if (IsInHand()) co_return Fire();
    if (debugLogs) Log::Warning("[Taser] Not holding taser item (no fire).");
    CancelBar();
}

// Called only once `IsInHand` has held, which is why the held item is used without a null test
// here and in the methods below. The cooldown is set before any ray is cast, so a miss costs as
// much as a hit.
void RaycastWeapon::Fire() {
    nextFireTime = Network::Time() + cooldownSeconds;
    playerInteractor->CurrentHeldItem()->ClientAnimSetTrigger("Attack");
    PlayOnItem(fireSOund, fireSoundVolume);
    SpawnProjectile();
    enableShotgun ? FireShotgun() : FireRay();
    if (playerStamina && staminaToFire > Negligible) playerStamina->DecreaseStamina(staminaToFire);
    if (UiHandler* hud = UiHandler::Instance()) hud->StartCooldownBar(cooldownSeconds);
}

void RaycastWeapon::FireRay() {
    const auto aim = AimRay();
    if (!aim) return;
    // Listeners are told even if the ray then strikes nothing, but not when there is no camera to
    // aim through.
    onWeaponTriggered();
    Victims processedVictims;
    FireRayFromRay(*aim, processedVictims);
}

// Turns each pellet by a random angle about the camera's up axis, then by another about its right
// axis. The two are drawn apart, so the pattern is square: at 6 degrees a pellet in the corner
// strays about 8.5 from the centre.
void RaycastWeapon::FireShotgun() {
    const auto aim = AimRay();
    if (!aim) return;
    const SceneObject& view = Camera::Main()->Object();
    const auto stray = [this](Vec3 axis) {
        return AngleAxis(Random::Range(-shotgunSpreadAngle, shotgunSpreadAngle), axis);
    };
    // Shared by all the pellets of one shot, so a victim struck by five of eight is still resolved
    // once.
    Victims processedVictims;
    for (int pellet = 0; pellet < shotgunPelletCount; ++pellet) {
        const Vec3 sideways = stray(view.Up()) * aim->direction;
        FireRayFromRay({aim->origin, Normalized(stray(view.Right()) * sideways)}, processedVictims);
    }
}

// The effect and the push belong to the ray and not to the victim: they come for a bare wall too,
// and eight pellets that hit bring eight of each.
void RaycastWeapon::FireRayFromRay(const Ray& ray, Victims& processedVictims) {
    const auto hit = Cast(ray);
    if (!hit) return;
    LocalEffects(hit->point);
    if (auto* controller = Object().Get<TovPlayerController>();
        hasPlayerKnockback && controller && controller->IsEnabled())
        controller->AddKnockback(
            {-playerInteractor->CurrentHeldItem()->Object().Forward(), playerKnockbackForce, playerKnockbackDuration});

    // The collider may sit on a child, while the identity is looked up on the root. `insert`
    // reports true only the first time an id is seen. A root without a `NetObject` has no id to
    // name to the host, so it is not resolved.
    SceneObject& victim = hit->collider->Object().Root();
    const auto* identity = victim.Get<NetObject>();
    if (identity && processedVictims.insert(identity->NetId()).second) ResolveHit(victim, *hit);
}

// The order decides what a hit means. Sound and dart come first, for whatever was struck; a wand
// on a held item ends there, and a scanner wand goes no further on other victims either. The
// tranquilizer and the knockdown do not exclude each other.
void RaycastWeapon::ResolveHit(SceneObject& victim, const RayHit& hit) {
    const uint32_t victimId = victim.Get<NetObject>()->NetId();
    PlayOnItem(impactSound, impactSoundVolume);
    if (stickyImpactPrefab) {
        // The host gets the root's id and a path down to the struck part, which `ServerStickDart`
        // follows on its own copy.
        const std::string path = NetworkStickyImpact::GetRelativePath(victim, hit.collider->Object());
        CmdSpawnStickyImpact(victimId, path, hit.point, hit.normal);
        DebugLog("StickyImpact spawned on '{}' path='{}'", victim.name, path);
    }
    if (auto* wand = WandOf(*playerInteractor); wand && victim.Get<HeldItemInteractable>())
        return wand->ClientInteractedWithBag(victim.Get<HeldItemInteractable>());
    if (isScannerWand) return;
    if (isTranqWeapon) {
        DebugLog("Tranq hit -> notify victim '{0}' netId={1}", victim.name, victimId);
        CmdNotifyVictimTranq(victimId);
    }
    if (shouldCauseRagdoll) KnockDown(victim, hit.point);
}

void RaycastWeapon::KnockDown(SceneObject& victim, Vec3 point) {
    // Dogs, dynamite and smoke bombs answer with a command of their own and return, so they never
    // reach the ragdoll command below.
    if (const auto* dog = victim.Get<PoliceDog>()) {
        LocalEffects(point);
        return dog->CmdAnimalAbuse();
    }
    if (const auto* stick = victim.Get<DynamiteInteractable>()) {
        LocalEffects(point);
        return stick->CmdDoChainReact();
    }
    if (const auto* bomb = victim.Get<SmokeBombInteractable>()) {
        LocalEffects(point);
        return bomb->CmdActivate(true);
    }
    const auto* traveller = victim.Get<NpcRagdollManager>();
    const auto* player = victim.Get<PlayerRagdollManager>();
    if (!traveller && !player) return;
    LocalEffects(point);
    // A body that is already down is knocked again but not reported again, so repeated hits on it
    // add no further punishment or log line.
    if (traveller && !traveller->IsRagdolled())
        playerInteractor->IsOfficer() ? CmdJailSelfForNpcHit() : CmdSmugglerAttackedCivilian();
    if (player && !player->IsRagdollActive()) CmdPlayerAttackedPlayer(victim.Get<PlayerName>());
    CmdRagdollTarget(victim.Get<NetObject>()->NetId(), Camera::Main()->Object().Forward());
}

void RaycastWeapon::SpawnProjectile() {
    if (!projectilePrefab || !muzzle) return;
    const Pose pose{muzzle->Position(), muzzle->Rotation() * Euler(projectileXRotationOffset, 0, 0)};
    if (GetWorld().Prototype(*projectilePrefab).Get<NetObject>())
        CmdSpawnProjectile(pose.position, pose.rotation);
    else
        GetWorld().Instantiate(*projectilePrefab, pose);
}

void RaycastWeapon::PlayOnItem(const std::string& clip, float volume) const {
    const auto* source = playerInteractor->CurrentHeldItem()->Object().GetInChildren<NetworkedAudioSource>();
    if (source && !clip.empty()) source->CmdPlayClip(clip, volume);
}

void RaycastWeapon::LocalEffects(Vec3 point) {
    if (const auto* sparks = TaserVfxSpawner::Instance()) sparks->CmdSpawnTaserVfx(point);
}

// Never short without a stamina component or with a cost of 0.01 or less. Having just the cost is
// enough: 10 left pays for 10.
bool RaycastWeapon::NotEnoughStamina() const {
    return playerStamina && staminaToFire > Negligible && playerStamina->Stamina() < staminaToFire;
}

std::optional<Ray> RaycastWeapon::AimRay() {
    const Camera* camera = Camera::Main();
    return camera ? std::optional(camera->ScreenPointToRay(Input::Current().AimPoint())) : std::nullopt;
}

std::optional<RayHit> RaycastWeapon::Cast(const Ray& ray) const {
    const TovPlayerController* controller = TovPlayerController::Instance();
    // The default reach of 3 m becomes 6 m in third person.
    const float maxDistance =
        firstPersonDistance + (controller && controller->IsThirdPerson() ? RaycastThirdPersonDistanceOffset : 0);
    for (const RayHit& hit : Physics::Current().RaycastAll(ray.origin, ray.direction, maxDistance, layerMask)) {
        // From over the shoulder the ray may pass through the weapon itself.
        const auto* item = hit.collider->Object().Root().Get<HeldItemInteractable>();
        if (!item || !playerInteractor->Carries(*item)) return hit;
    }
    return std::nullopt;
}

// Judges only what `Cast` returns. Something on `layerMask` that is struck first hides a target
// behind it, as the search does not go on.
bool RaycastWeapon::IsAttackLayerRaycastHitting() const {
    const auto aim = AimRay();
    const auto hit = aim ? Cast(*aim) : std::nullopt;
    return hit && attackableLayerMask.Contains(hit->collider->Layer());
}

void RaycastWeapon::TaserLog(std::string_view line) const {
    if (debugLogs) Log::Info("[Taser] {}", line);
}

} // namespace Roviraz
