/*
 * Gives a player the weapons they can use, as one RaycastWeapon for each on the player's root.
 * AddWeapon does the shared setup and returns the component, and each of the small functions then
 * sets what makes its weapon different. AddWeaponParts is the entry; it first gives the arm its
 * animator, then adds the weapons. The root's WeaponAnimator, Polar's "Recoil" child and the eye
 * must exist beforehand.
 */
#include "content/templates/weapons.hpp"

#include "content/people/head_effects.hpp"
#include "content/sounds/weapon_sounds.hpp"
#include "content/templates/player.hpp"
#include "content/templates/weapon_effects.hpp"
#include "engine/animation/animator.hpp"
#include "engine/core/template.hpp"
#include "gadgets/raycast_weapon.hpp"
#include "gadgets/tranquilizer.hpp"
#include "helpers/layers.hpp"
#include "player/actions.hpp"
#include "player/body/weapon_animator.hpp"

namespace Roviraz {
namespace {

/// The arm's part in an attack; the item has a motion of its own.
AnimatorControllerPtr ArmMotions() {
    // The arm reaches the full shift a fifth of the way through and then eases back: with 0.35
    // seconds in all, that is 0.07 out and 0.28 back. Each clip bears its item's name, the same
    // string that AddWeapon stores in weaponName.
    const auto kick = [](const Template& item, Vec3 shift) {
        auto clip = std::make_shared<AnimationClip>(item.name, 0.35f);
        clip->Move("", {{0, {}}, {0.2f, shift}, {1, {}}});
        return clip;
    };
    return AnimatorController::OneShots({kick(TaserTemplate(), {0, 0.04f, -0.08f}),
                                         kick(StunBatonTemplate(), {-0.12f, -0.05f, 0.2f}),
                                         kick(TranquilliserGunTemplate(), {0, 0.02f, -0.05f})});
}

void AddTaser(SceneObject& player) {
    // Charge and cooldown keep the component's defaults here, while the other weapons set both.
    RaycastWeapon& taser = AddWeapon(player, TaserTemplate());
    taser.isTaser = true;
    taser.firstPersonDistance = 6;
    taser.smugglerRagdollSeconds = 4;
    taser.logMessageAttackVerb = "tased";
    taser.fireSOund = GetWeaponSounds().taserFire->Name();
    taser.impactSound = GetWeaponSounds().zap->Name();
}

void AddBaton(SceneObject& player) {
    RaycastWeapon& baton = AddWeapon(player, StunBatonTemplate());
    baton.isRagdollInstantStun = true;
    baton.chargeSeconds = 0;
    // With no charge time, this alone limits the rate: at most 50 swings a minute.
    baton.cooldownSeconds = 1.2f;
    baton.staminaToFire = 25;
    baton.firstPersonDistance = 2.4f;
    baton.impulseStrength = 35;
    baton.smugglerRagdollSeconds = 3;
    baton.logMessageAttackVerb = "bonked";
    baton.fireSOund = GetWeaponSounds().batonSwing->Name();
    baton.impactSound = GetWeaponSounds().batonHit->Name();
}

void AddTranquilliserGun(const PlayerParts& player) {
    RaycastWeapon& gun = AddWeapon(player.root, TranquilliserGunTemplate());
    gun.isTranqWeapon = true;
    gun.shouldCauseRagdoll = false;
    gun.chargeSeconds = 0;
    gun.cooldownSeconds = 2.5f;
    gun.firstPersonDistance = 25;
    // Kept as pointers, so both templates must outlive every weapon that refers to them.
    gun.stickyImpactPrefab = &StuckDartTemplate();
    gun.projectilePrefab = &FlyingDartTemplate();
    // Hung from the eye, so the dart's starting point follows the view: a little right, below and
    // ahead of it.
    gun.muzzle = player.eye->AddChild("Muzzle", {0.2f, -0.15f, 0.9f});
    gun.projectileXRotationOffset = 0;
    gun.fireSOund = GetWeaponSounds().dartFire->Name();
    gun.impactSound = GetWeaponSounds().dartHit->Name();

    // Both bodies get stars, the smuggler's first, since the player can appear as either.
    player.root.Add<Tranquilizer>().Stars = {AddSleepyStars(player.smuggler), AddSleepyStars(player.officer)};
}

void AddShotgun(SceneObject& player) {
    RaycastWeapon& gun = AddWeapon(player, ShotgunTemplate());
    gun.enableShotgun = true;
    gun.chargeSeconds = 0;
    gun.cooldownSeconds = 2.2f;
    gun.firstPersonDistance = 9;
    gun.impulseStrength = 90;
    // For each pellet that hits.
    gun.hasPlayerKnockback = true;
    // Three pellets on one player thus push three times with a force of 2.
    gun.playerKnockbackForce = 2;
    gun.playerKnockbackDuration = 0.4f;
    gun.logMessageAttackVerb = "beanbagged";
    gun.fireSOund = GetWeaponSounds().shotgunFire->Name();
    gun.impactSound = GetWeaponSounds().beanbagHit->Name();
}

} // namespace

// The weapon comes back disabled, so the caller can finish setting it up before it is used. A
// player holds several RaycastWeapons, so keep the returned reference: looking one up by type does
// not say which weapon it is.
RaycastWeapon& AddWeapon(SceneObject& player, const Template& item) {
    auto& weapon = player.Add<RaycastWeapon>();
    weapon.SetEnabled(false);
    weapon.debugLogs = false;
    weapon.weaponName = item.name;
    weapon.taserAction = &Actions::Attack;
    // A bag in somebody's hand is no shield.
    weapon.layerMask = Layers::Aimable & ~LayerMask::Of(Layers::HeldItem);
    weapon.attackableLayerMask = Layers::People;
    // Every weapon reports to the same WeaponAnimator, which must be on the player before the
    // first weapon is added.
    weapon.onWeaponTriggered.Subscribe(player.Get<WeaponAnimator>(), &WeaponAnimator::AttackAnim);
    return weapon;
}

void AddWeaponParts(const PlayerParts& player) {
    // Static, so the clips are made once and shared by all players.
    static const AnimatorControllerPtr arm = ArmMotions();
    player.root.Get<WeaponAnimator>()->weaponAnim = player.polar.FindChild("Recoil")->Add<Animator>(arm);
    AddTaser(player.root);
    AddBaton(player.root);
    AddTranquilliserGun(player);
    AddShotgun(player.root);
}

} // namespace Roviraz
