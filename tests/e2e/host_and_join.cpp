// Two copies of the real program, each on a display of its own, worked by real key and mouse events. Where to click is
// learnt from a rehearsal in this process, so the test follows the menu's layout.

#include <unistd.h>

#include <gtest/gtest.h>

#include "engine/input/input.hpp"
#include "engine/widgets/text.hpp"
#include "helpers/parse_number.hpp"
#include "player/actions.hpp"
#include "support/game_process.hpp"
#include "support/interface.hpp"
#include "support/machines.hpp"

namespace Roviraz {
namespace {

constexpr int Width = 800, Height = 480;
/// A turn ends when the game has been silent for this long. Only a game that has hung needs all the turns.
constexpr int TurnSeconds = 2;
constexpr size_t MostTurns = 120;

using Places = std::map<std::string, Vec2>;

Places Rehearse() {
    Places places;
    Machines machines;
    const auto launch = [&](const char* name) -> Machine& {
        Machine& machine = machines.Launch({.personaName = name});
        machine.GetWorld().Service<Input>().SetScreenSize({Width, Height});
        return machine;
    };
    const auto note = [&](Machine& machine, const char* text) {
        machines.Step(1.5);
        const Text* found = FindText(machine.GetWorld(), text);
        if (!found) throw std::runtime_error(fmt::format("The rehearsal found no \"{}\".", text));
        places[text] = found->ScreenRect().Center();
    };
    const auto press = [&](Machine& machine, const char* text) {
        note(machine, text);
        machines.Press(machine, text);
    };

    Machine &host = launch("Ann"), &guest = launch("Bob");
    for (const char* text : {"Host a game", "Public"}) press(host, text);
    note(guest, "Join code");
    press(guest, "Find a game");
    note(guest, "Refresh");
    press(guest, "Ann's Roviraz");
    machines.Step(2);
    guest.GetWorld().Service<Input>().Action(Actions::Pause).Tap();
    note(guest, "Disconnect");
    return places;
}

/// A virtual display, on whichever number is free.
class VirtualDisplay {
public:
    VirtualDisplay() {
        while (!ParseNumber<int>(number)) number = server.ReadLine().value();
    }
    ~VirtualDisplay() {
        server.Interrupt();
        server.Wait();
    }

    std::string Name() const { return ":" + number; }

private:
    Process server{{"Xvfb", "-displayfd", "1", "-screen", "0", fmt::format("{}x{}x24", Width, Height), "-nolisten",
                    "tcp", "-noreset"}};
    std::string number;
};

struct Desk {
    Desk(const char* name, int lobbyPort)
        : name(name), game(display.Name(), {"--name", name, "--lobby-port", std::to_string(lobbyPort), "--width",
                                            std::to_string(Width), "--height", std::to_string(Height)}) {}

    /// Gives the rest of the next log line with these words. Meanwhile it does the steps, which are xdotool commands,
    /// round and round: one is lost when the screen that it is meant for has not been drawn yet.
    std::string Await(std::string_view words, const std::vector<std::string>& steps = {}) {
        for (size_t turn = 0; turn < MostTurns; ++turn) {
            if (!steps.empty()) Xdotool(steps[turn % steps.size()]);
            while (game.HasOutputWithin(TurnSeconds)) {
                const std::optional<std::string> line = game.ReadLine();
                if (!line) throw std::runtime_error(fmt::format("{}'s game ended before it said \"{}\".", name, words));
                fmt::print(stderr, "{}: {}\n", name, *line);
                if (const size_t found = line->find(words); found != std::string::npos)
                    return line->substr(found + words.size());
            }
        }
        throw std::runtime_error(fmt::format("{}'s game never said \"{}\".", name, words));
    }

    void Xdotool(const std::string& commands) const {
        if (std::system(fmt::format("DISPLAY={} xdotool {}", display.Name(), commands).c_str()) != 0)
            throw std::runtime_error("xdotool could not " + commands);
    }

    std::string name;
    VirtualDisplay display;
    GameProcess game;
};

TEST(TwoRealProcesses, HostAndJoinThroughTheMenuAndTheGuestOutlivesItsHost) {
    const auto click = [places = Rehearse()](const char* text) {
        return fmt::format("mousemove {} {} click 1", RoundToInt(places.at(text).x),
                           Height - RoundToInt(places.at(text).y));
    };
    const int lobbyPort = 10'000 + getpid() % 1000 * 16;
    Desk host("Ann", lobbyPort), guest("Bob", lobbyPort);
    for (Desk* desk : {&host, &guest}) desk->Await("The main menu is open.");
    const std::string code = host.Await("LobbyCreated] - k_EResultOK -- ", {click("Host a game"), click("Public")});

    guest.Await("Found 1 lobbies", {click("Find a game"), click("Refresh")});
    guest.Await("Connection established.", {click("Ann's Roviraz")});
    host.Await("Player [connId=1] has joined.");

    guest.Await("Transport shut down - client.", {"key Escape", click("Disconnect")});
    host.Await("Client with ConnectionID 1 disconnected.");
    guest.Await("The main menu is open.");
    guest.Await("Connection established.", {click("Join code"), "type " + code, "key Return"});
    host.Await("Player [connId=2] has joined.");

    host.game.Kill();
    guest.Await("The main menu is open.");
    guest.game.Interrupt();
    while (const std::optional<std::string> line = guest.game.ReadLine()) fmt::print(stderr, "Bob: {}\n", *line);
    EXPECT_EQ(guest.game.Wait().exitCode, 0);
}

} // namespace
} // namespace Roviraz
