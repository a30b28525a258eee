#pragma once

namespace Roviraz {

class World;

/// Makes a bare world one that can play the game: its catalog, its mixer and its session. Call it before the first
/// scene.
void PrepareGameWorld(World& world);

} // namespace Roviraz
