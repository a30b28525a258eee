#pragma once

namespace Roviraz {

class World;
struct PlayerParts;

/// The player's hands, role, name, arrest and outfit.
void AddMatchParts(const PlayerParts& player);
/// The keeper of this device's outfit pieces.
void AddSkinManager(World& world);

} // namespace Roviraz
