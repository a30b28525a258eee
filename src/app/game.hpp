#pragma once

#include "app/options.hpp"
#include "engine/wire/datagram.hpp"

namespace Roviraz {

class World;

/// Readies a new world to play the game, and asks for the first scene.
void SetUpWorld(World& world, const Settings& settings, std::shared_ptr<Wire::Network> network);

/// Opens the window and plays until it is closed. Throws when there is nothing to draw on.
void RunGame(const Options& options);

} // namespace Roviraz
