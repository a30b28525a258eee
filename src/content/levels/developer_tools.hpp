#pragma once

namespace Roviraz {

class World;

/// The developers' window and map switch, which players never see, and the level builder's aids, all switched off.
void AddDeveloperTools(World& world);

} // namespace Roviraz
