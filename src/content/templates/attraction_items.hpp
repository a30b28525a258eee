#pragma once

#include <span>
#include <string_view>

#include "engine/core/template.hpp"

namespace Roviraz {

class Catalog;

/// A shop's own gift bag, by the shop's name; each holds one outfit piece, like the outfit shop's.
const Template& ShopBagTemplate(std::string_view shop);
std::span<const Template> ShopBagTemplates();

/// Local decoration of the casino: a chip of each value, the coin table's big coin and its cent.
const Template& ChipTemplate(int value);
const Template& PileCoinTemplate();
const Template& PileCentTemplate();

void AddAttractionItems(Catalog& catalog);

} // namespace Roviraz
