#pragma once

#include <list>

#include "engine/core/world.hpp"
#include "platform/settings.hpp"
#include "support/simulated_network.hpp"

namespace Roviraz {

/// The whole program but for its window, as somebody sits at it. Asking it for its world makes that the current one.
class Machine {
public:
    std::string log;
    /// It neither runs nor says goodbye, like a process that was killed.
    bool isFrozen = false;

    World& GetWorld();
    bool Logged(std::string_view text) const { return log.find(text) != std::string::npos; }
    /// The menu is open over a running match.
    bool IsInMenu();
    /// It has a player in a session that others can be part of.
    bool IsPlaying();
    int PlayerCount();
    /// Of the lobby that it hosts, or 0.
    uint64_t JoinCode();

private:
    friend class Machines;
    World world;
};

/// Copies of the program on one simulated network, stepped together. Where `Party` begins inside a session, these begin
/// at the splash screen, and are worked through their menus.
class Machines {
public:
    const std::shared_ptr<SimulatedNetwork> network = std::make_shared<SimulatedNetwork>();
    /// Where the machines launched from now on open their sockets: the simulated network unless a test says otherwise.
    std::shared_ptr<Wire::Network> sockets = network;

    /// Returns once the machine shows its menu, or whatever its settings make it do instead has begun.
    Machine& Launch(Settings settings = {});
    void Quit(Machine& machine);

    void Step(double seconds);
    /// False when the time ran out first.
    [[nodiscard]] bool StepUntil(const std::function<bool()>& done, double mostSeconds = 30);
    void Press(Machine& machine, std::string_view text);

    /// Hosts through the menu, and returns once others can join.
    void Host(Machine& machine, std::string_view mode = "Public");
    /// Types into the join field and presses Join.
    void TypeCode(Machine& machine, std::string_view code);
    /// Through the pause screen; it returns once the menu is back.
    void Disconnect(Machine& machine);

private:
    void Require(const std::function<bool()>& done, const Machine& machine);

    std::list<Machine> machines;
};

} // namespace Roviraz
