/*
 * Runs a child program and reads its output and errors from one pipe, a line at a time. The end of
 * that pipe stands for the end of the child, so waiting first drains it and then reaps the child.
 * The id is zero once the child is reaped, which tells the destructor that nothing is left to
 * kill.
 */
#include "support/process.hpp"

#include <fcntl.h>
#include <fmt/format.h>
#include <fstream>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <stdexcept>
#include <sys/wait.h>
#include <unistd.h>
#include <utility>

namespace Roviraz {

Process::Process(std::vector<std::string> command) {
    std::vector<char*> words;
    for (std::string& word : command) words.push_back(word.data());
    words.push_back(nullptr);

    int ends[2];
    // Both ends close by themselves in the child; the copies that dup2 puts on its output streams
    // stay open.
    if (pipe2(ends, O_CLOEXEC) != 0) throw std::runtime_error("No pipe for the output of " + command[0]);
    output = ends[0];
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    for (const int stream : {STDOUT_FILENO, STDERR_FILENO}) posix_spawn_file_actions_adddup2(&actions, ends[1], stream);
    // A test that was started in the background ignores Ctrl-C, and would hand that on.
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    sigset_t everySignal;
    sigfillset(&everySignal);
    posix_spawnattr_setsigdefault(&attributes, &everySignal);
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGDEF);
    const int error = posix_spawnp(&id, words[0], &actions, &attributes, words.data(), environ);
    posix_spawnattr_destroy(&attributes);
    posix_spawn_file_actions_destroy(&actions);
    // While this process held a writing end, reading would never come to the end of the output.
    close(ends[1]);
    if (error != 0) throw std::runtime_error(command[0] + " did not start.");
}

Process::~Process() {
    if (id > 0) Kill();
    close(output);
}

std::optional<std::string> Process::ReadLine() {
    std::string line;
    // Reading single bytes leaves everything after the newline in the pipe, where poll can still
    // see it.
    for (char letter; read(output, &letter, 1) == 1; line += letter)
        if (letter == '\n') return line;
    return std::nullopt;
}

bool Process::HasOutputWithin(int seconds) const {
    pollfd watched{output, POLLIN};
    return poll(&watched, 1, seconds * 1000) > 0;
}

void Process::Kill() {
    if (kill(id, SIGKILL) == 0) Wait();
}

void Process::Interrupt() {
    kill(id, SIGINT);
}

Process::Ending Process::Wait() {
    // A child blocks once the pipe is full, so waiting for it without reading could last forever.
    while (ReadLine()) {
    }
    int status = 0;
    waitpid(std::exchange(id, 0), &status, 0);
    return {WIFEXITED(status) ? std::optional(WEXITSTATUS(status)) : std::nullopt};
}

double Process::PeakMegabytes() const {
    std::ifstream status(fmt::format("/proc/{}/status", id));
    // The kernel gives this in kilobytes, so 204800 returns 200. An ended child has no such line,
    // which leaves 0.
    for (std::string line; std::getline(status, line);)
        if (line.starts_with("VmHWM:")) return std::stod(line.substr(6)) / 1024;
    return 0;
}

} // namespace Roviraz
