/*
 * Puts together the command that starts the real program by way of `env`, and passes it to the
 * `Process` base. Both constructors differ only in the video setting, and read `data.path`, which
 * the `GameFolder` base has made by then.
 */
#include "support/game_process.hpp"

namespace Roviraz {
namespace {

std::vector<std::string> Command(const std::string& video, const std::string& dataFolder,
                                 const std::vector<std::string>& arguments) {
    std::vector<std::string> command{"env",
                                     "-uDISPLAY",
                                     "-uWAYLAND_DISPLAY",
                                     "-uSDL_VIDEODRIVER",
                                     "SDL_AUDIODRIVER=dummy",
                                     "ROVIRAZ_LOBBY_ADDRESSES=127.255.255.255"};
    // `env` takes its first word without "=" as the program to run, so an empty word here would
    // stand in the program's place.
    if (!video.empty()) command.push_back(video);
    command.insert(command.end(), {ROVIRAZ_PROGRAM, "--data", dataFolder});
    command.insert(command.end(), arguments.begin(), arguments.end());
    return command;
}

} // namespace

GameProcess::GameProcess(Display display, const std::vector<std::string>& arguments)
    : Process(Command(display == Display::Offscreen ? "SDL_VIDEODRIVER=offscreen" : "", data.path, arguments)) {}

GameProcess::GameProcess(const std::string& display, const std::vector<std::string>& arguments)
    : Process(Command("DISPLAY=" + display, data.path, arguments)) {}

} // namespace Roviraz
