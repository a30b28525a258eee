#pragma once

#include <memory>

namespace Roviraz {

namespace Wire {
class Network;
}
class World;

/// Makes a prepared world behave as the running program does: it signs in to the lobby service, opens the main menu
/// once a level is there, and hosts and joins over `network`.
void AddStartUp(World& world, std::shared_ptr<Wire::Network> network);

} // namespace Roviraz
