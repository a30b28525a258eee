#pragma once

#include "support/process.hpp"
#include "support/temporary_folder.hpp"

namespace Roviraz {

/// A base of `GameProcess`, so that the folder is there before the program starts and until it has ended.
struct GameFolder {
    const TemporaryFolder data;
};

/// The real program, with a data folder of its own and no loudspeakers.
class GameProcess : public GameFolder, public Process {
public:
    enum class Display { None, Offscreen };

    GameProcess(Display display, const std::vector<std::string>& arguments);
    /// On an X display, such as ":7".
    GameProcess(const std::string& display, const std::vector<std::string>& arguments);
};

} // namespace Roviraz
