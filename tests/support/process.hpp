#pragma once

#include <optional>
#include <string>
#include <sys/types.h>
#include <vector>

namespace Roviraz {

/// Another program, with both of its output streams in one pipe. It is killed along with this object.
class Process {
public:
    struct Ending {
        /// Empty when a signal ended it.
        std::optional<int> exitCode;
    };

    explicit Process(std::vector<std::string> command);
    Process(const Process&) = delete;
    ~Process();

    /// Waits for the next line that it prints; nothing once it has ended.
    std::optional<std::string> ReadLine();
    /// True also once it has ended.
    bool HasOutputWithin(int seconds) const;
    /// The most memory that it has had resident so far, while it runs; 0 once it has ended. The kernel's own
    /// account of a child counts the memory of the program that started it, which is larger than many a game.
    double PeakMegabytes() const;
    void Interrupt();
    void Kill();
    Ending Wait();

private:
    pid_t id = 0;
    int output = -1;
};

} // namespace Roviraz
