#pragma once

#include <iosfwd>
#include <optional>

#include "engine/render/render_tier.hpp"
#include "platform/settings.hpp"

namespace Roviraz {

/// What the command line and the ROVIRAZ_* environment variables ask for.
struct Options {
    Settings settings;
    /// The window, in pixels.
    int width = 1280;
    int height = 720;
    bool fullscreen = false;
    RenderTier tier = RenderTier::Automatic;
    bool quitAtMenu = false;
    /// Set when the program has nothing more to do: after --help, --version or a bad option.
    std::optional<int> exitCode;
};

/// Help and the version go to `out`, complaints to `errors`.
Options ParseOptions(int argc, const char* const* argv, std::ostream& out, std::ostream& errors);

} // namespace Roviraz
