#pragma once

namespace Roviraz {

class Catalog;

/// Lists the game's scenes and every template that can be spawned over the network.
void FillCatalog(Catalog& catalog);

} // namespace Roviraz
