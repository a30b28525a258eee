#pragma once

namespace Roviraz {

class SceneObject;
class Template;

const Template& WandTemplate();
const Template& BeeperTemplate();

/// Gives a player the weapon component that aims and charges the wand.
void AddWandTrigger(SceneObject& player);

} // namespace Roviraz
