#include "support/game_process.hpp"

#include <stdexcept>
#include <utility>

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace Roviraz {

GameProcess::GameProcess(Display display, std::vector<std::string> arguments) {
    std::vector<std::string> command{"env",
                                     "-uDISPLAY",
                                     "-uWAYLAND_DISPLAY",
                                     "-uSDL_VIDEODRIVER",
                                     "SDL_AUDIODRIVER=dummy",
                                     "ROVIRAZ_LOBBY_ADDRESSES=127.255.255.255"};
    if (display == Display::Offscreen) command.push_back("SDL_VIDEODRIVER=offscreen");
    command.insert(command.end(), {ROVIRAZ_PROGRAM, "--data", data.path});
    command.insert(command.end(), arguments.begin(), arguments.end());
    std::vector<char*> words;
    for (std::string& word : command) words.push_back(word.data());
    words.push_back(nullptr);

    int ends[2];
    if (pipe2(ends, O_CLOEXEC) != 0) throw std::runtime_error("No pipe for the game's output.");
    output = ends[0];
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    for (const int stream : {STDOUT_FILENO, STDERR_FILENO}) posix_spawn_file_actions_adddup2(&actions, ends[1], stream);
    const int error = posix_spawnp(&id, "env", &actions, nullptr, words.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    close(ends[1]);
    if (error != 0) throw std::runtime_error("The game did not start.");
}

GameProcess::~GameProcess() {
    if (id > 0 && kill(id, SIGKILL) == 0) Wait();
    close(output);
}

std::optional<std::string> GameProcess::ReadLine() {
    std::string line;
    for (char letter; read(output, &letter, 1) == 1; line += letter)
        if (letter == '\n') return line;
    return std::nullopt;
}

void GameProcess::Interrupt() {
    kill(id, SIGINT);
}

GameProcess::Ending GameProcess::Wait() {
    while (ReadLine()) {
    }
    int status = 0;
    rusage usage{};
    wait4(std::exchange(id, 0), &status, 0, &usage);
    return {WIFEXITED(status) ? std::optional(WEXITSTATUS(status)) : std::nullopt, double(usage.ru_maxrss) / 1024};
}

} // namespace Roviraz
