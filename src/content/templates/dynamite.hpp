#pragma once

#include "content/templates/item.hpp"

namespace Roviraz {

class Catalog;
class DynamiteInteractable;

/// Makes a template's root an explosive of that design, with its fuse's end at `fuseTip`.
DynamiteInteractable& MakeDynamite(SceneObject& root, const ItemDesign& design, Vec3 fuseTip);

const Template& DynamiteTemplate();
/// The finale's blasts, with confetti in the winners' colours.
const Template& OfficersFireworkTemplate();
const Template& SmugglersFireworkTemplate();

void AddDynamiteTemplates(Catalog& catalog);

} // namespace Roviraz
