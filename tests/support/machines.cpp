/*
 * Works several copies of the game through their menus on one simulated clock. Actions such as
 * `Host` and `TypeCode` are built from `Press`, which waits for a text, clicks it and steps on.
 * Waiting goes through `Require`, which steps all machines that are not frozen and throws with the
 * log when the time runs out.
 */
#include "support/machines.hpp"

#include <stdexcept>

#include "app/game.hpp"
#include "engine/input/input.hpp"
#include "match/game_manager.hpp"
#include "net/lobbies/steam_create_lobby_for_server.hpp"
#include "net/menu/main_menu_singleton.hpp"
#include "net/networking_initializer.hpp"
#include "player/actions.hpp"
#include "player/tov_player.hpp"
#include "support/interface.hpp"

namespace Roviraz {
namespace {

constexpr float FrameSeconds = 1 / 20.f;

} // namespace

World& Machine::GetWorld() {
    world.MakeCurrent();
    return world;
}

bool Machine::IsInMenu() {
    // Called for its effect: the singletons below are those of the current world.
    GetWorld();
    return MainMenuSingleton::Instance() && GameManager::IsMatchRunning();
}

bool Machine::IsPlaying() {
    GetWorld();
    return !MainMenuSingleton::Instance() && Network::LocalPlayer();
}

int Machine::PlayerCount() {
    GetWorld();
    return TovPlayer::Instances().Count();
}

uint64_t Machine::JoinCode() {
    return GetWorld().Find<SteamCreateLobbyForServer>()->LobbyId();
}

Machine& Machines::Launch(Settings settings) {
    Machine& machine = machines.emplace_back();
    // The sink holds a reference to the machine, which stays good because a list does not move its
    // elements.
    machine.world.logSink = [&machine](LogLevel, std::string_view line) { machine.log.append(line) += '\n'; };
    settings.lobbyAddresses = {"127.255.255.255"};
    SetUpWorld(machine.GetWorld(), settings, sockets);
    // Arguments or a replay lead past the menu, so the wait is then for a `NetworkingInitializer`
    // instead.
    const bool opensMenu = settings.arguments.empty() && !settings.replay;
    Require(
        [&] { return opensMenu ? machine.IsInMenu() : machine.GetWorld().Find<NetworkingInitializer>() != nullptr; },
        machine);
    return machine;
}

void Machines::Quit(Machine& machine) {
    // Compared by address, so exactly this machine goes, and the caller's reference ends with it.
    machines.remove_if([&](const Machine& other) { return &other == &machine; });
}

void Machines::Step(double seconds) {
    for (int frames = RoundToInt(seconds / FrameSeconds); frames > 0; --frames) {
        network->now += FrameSeconds;
        for (Machine& machine : machines)
            if (!machine.isFrozen) machine.world.Step(FrameSeconds);
    }
}

bool Machines::StepUntil(const std::function<bool()>& done, double mostSeconds) {
    // The condition is tested before the time, so one that already holds costs no step, and one
    // met on the last frame still counts.
    for (double waited = 0; !done(); waited += FrameSeconds) {
        if (waited >= mostSeconds) return false;
        Step(FrameSeconds);
    }
    return true;
}

void Machines::Require(const std::function<bool()>& done, const Machine& machine) {
    if (!StepUntil(done)) throw std::runtime_error("A machine is stuck. Its log:\n" + machine.log);
}

void Machines::Press(Machine& machine, std::string_view text) {
    Require([&] { return FindText(machine.GetWorld(), text); }, machine);
    Click(machine.GetWorld(), text);
    // Two frames, 0.1 s, for the click to be taken up and its effect to show.
    Step(2 * FrameSeconds);
}

void Machines::Host(Machine& machine, std::string_view mode) {
    Press(machine, "Host a game");
    Press(machine, mode);
    Require([&] { return machine.IsPlaying(); }, machine);
    Step(0.3);
}

void Machines::TypeCode(Machine& machine, std::string_view code) {
    Press(machine, "Join code");
    machine.GetWorld().Service<Input>().FeedText(code);
    // The typed text has to reach the field before "Join" is pressed.
    Step(FrameSeconds);
    Press(machine, "Join");
}

void Machines::Disconnect(Machine& machine) {
    machine.GetWorld().Service<Input>().Action(Actions::Pause).Tap();
    Press(machine, "Disconnect");
    Require([&] { return machine.IsInMenu(); }, machine);
}

} // namespace Roviraz
