#pragma once

namespace Roviraz {

class Catalog;
class SceneObject;
class Template;
class World;
class RaycastWeapon;
struct PlayerParts;
struct TerminalPlan;

const Template& TaserTemplate();
/// Stuns at once, from close by.
const Template& StunBatonTemplate();
const Template& TranquilliserGunTemplate();
const Template& ShotgunTemplate();

void AddWeaponTemplates(Catalog& catalog);
/// The spawners that arm the officers, and what shots and blasts need of the scene.
void AddArmoury(World& world, const TerminalPlan& plan);

/// Gives the player the component behind the item of that template, aimed at people and with the usual settings.
RaycastWeapon& AddWeapon(SceneObject& player, const Template& item);
void AddWeaponParts(const PlayerParts& player);

} // namespace Roviraz
