#pragma once

#include "support/temporary_folder.hpp"

#include <optional>
#include <vector>

#include <sys/types.h>

namespace Roviraz {

/// The real program, with a data folder of its own and neither a display nor loudspeakers.
class GameProcess {
public:
    enum class Display { None, Offscreen };

    struct Ending {
        /// Empty when a signal ended it.
        std::optional<int> exitCode;
        double peakMegabytes = 0;
    };

    const TemporaryFolder data;

    GameProcess(Display display, std::vector<std::string> arguments);
    ~GameProcess();

    /// Waits for the next line that it prints on either stream; nothing once it has ended.
    std::optional<std::string> ReadLine();
    void Interrupt();
    Ending Wait();

private:
    pid_t id = 0;
    int output = -1;
};

} // namespace Roviraz
