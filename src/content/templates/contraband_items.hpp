#pragma once

#include <span>
#include <string_view>

#include "engine/core/template.hpp"

namespace Roviraz {

class Contraband;
struct PlayerParts;

/// Everything that is there only to be smuggled, from one star to five.
std::span<const Template> ContrabandTemplates();
/// One of those, by its name.
const Template& ContrabandTemplate(std::string_view name);
const Template& BagBombTemplate();
/// What body storage and a worn-out traffic cone leave behind.
const Template& DroppingTemplate();

/// Lets the item on this root be scanned and outlined; `isContraband` is false for what only holds things.
Contraband& AddContraband(SceneObject& root, bool isContraband = true);
/// Body storage, the wand's trigger, and what makes a smuggler set the gate off.
void AddContrabandParts(const PlayerParts& player);
/// These, the bags and the screening tools.
void AddContrabandTemplates(Catalog& catalog);

} // namespace Roviraz
