#pragma once

namespace Roviraz {

class Catalog;
class Template;

/// The traffic cone, which an officer may wear at the hip.
const Template& TrafficConeTemplate();

void AddFacilityItems(Catalog& catalog);

} // namespace Roviraz
