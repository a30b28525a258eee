#pragma once

namespace Roviraz {

class Catalog;
class SceneObject;
class Template;
class World;
struct PlayerParts;
struct TerminalPlan;

const Template& SmokeBombTemplate();
const Template& PepperSprayTemplate();
const Template& EnergyDrinkTemplate();
const Template& JavelinTemplate();
/// Not networked: each peer flies its own.
const Template& JavelinMissileTemplate();
const Template& C4ChargeTemplate();
const Template& C4DetonatorTemplate();
const Template& ExtensionLadderTemplate();
const Template& BomberVestTemplate();
const Template& DroneTemplate();

void AddGadgetTemplates(Catalog& catalog);
/// The counter of smugglers' gadgets by the stash, and the officers' on the armoury bench.
void AddGadgetSpawners(World& world, const TerminalPlan& plan);
/// What a player needs to place and fire C4.
void AddGadgetParts(const PlayerParts& player);

} // namespace Roviraz
