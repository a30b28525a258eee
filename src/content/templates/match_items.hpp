#pragma once

namespace Roviraz {

class Catalog;
class Template;

/// Harmless things to throw at friends.
const Template& RubberDuckTemplate();
const Template& FootballTemplate();
const Template& TeddyBearTemplate();
const Template& ToyPlaneTemplate();
/// The officers' lamp, which makes an arrest reveal every smuggler.
const Template& InterrogatorTemplate();
/// Holds one outfit piece.
const Template& CosmeticBagTemplate();

void AddMatchItems(Catalog& catalog);

} // namespace Roviraz
