#pragma once

namespace Roviraz {

class Catalog;

/// The scene that the program starts in.
inline constexpr const char* FirstScene = "Splash";

/// Lists the game's scenes and every template that can be spawned over the network.
void FillCatalog(Catalog& catalog);

} // namespace Roviraz
