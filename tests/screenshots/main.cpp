/*
 * Reads the command line, picks the registered views by name and runs each one into its own set of
 * files. All checks on the request come before the folder and the window are made. One offscreen
 * window serves the whole run, but each view gets a new renderer and studio.
 */
#include "platform/window.hpp"
#include "screenshots/studio.hpp"

#include <CLI/CLI.hpp>
#include <fmt/core.h>

#include <filesystem>

using namespace Roviraz;

namespace {

struct Request {
    std::vector<std::string> names;
    std::string size = "1280x720";
    std::string folder = "build/screenshots";
    bool low = false;
    bool list = false;

    bool Wants(const std::string& view) const {
        // Names are prefixes: "dog" takes dog-moods, dog-kennel and dog-work, and "gadgets" takes
        // the line-up and every other gadgets view as well. No names at all means every view.
        return names.empty() ||
               std::ranges::any_of(names, [&](const std::string& name) { return view.starts_with(name); });
    }
};

void TakeScreenshots(const Request& request) {
    glm::ivec2 size;
    // Reading at most five characters per side keeps a huge number from overflowing an int. A
    // missing side, zero or a negative size is refused.
    if (std::sscanf(request.size.c_str(), "%5dx%5d", &size.x, &size.y) != 2 || size.x < 1 || size.y < 1)
        throw std::runtime_error("A size is written like 1280x720.");
    if (std::ranges::none_of(Screenshot::All(), [&](const auto& view) { return request.Wants(view.first); }))
        throw std::runtime_error("No view has such a name; try --list.");

    std::filesystem::create_directories(request.folder);
    // The window is declared outside the loop, so it outlives every renderer made below.
    const Window window(size, Window::Mode::Offscreen);
    for (const auto& [name, stage] : Screenshot::All()) {
        if (!request.Wants(name)) continue;
        Renderer renderer(request.low ? RenderTier::Software : RenderTier::Full);
        Studio studio(renderer, size, request.folder + "/" + name);
        stage(studio);
    }
}

} // namespace

int main(int argc, char** argv) {
    Request request;
    CLI::App app{"Draws named views of the game into PNG files, with no display.", "screenshots"};
    app.add_option("names", request.names, "The views whose names start like this; by default all");
    app.add_option("--size", request.size, "The pictures' size")->capture_default_str();
    app.add_option("--out", request.folder, "Where they go")->capture_default_str();
    app.add_flag("--low", request.low, "Draw as the game does without a graphics card");
    app.add_flag("--list", request.list, "Only print the views' names");
    // The macro itself returns from main on --help or a bad option, so nothing below runs then.
    CLI11_PARSE(app, argc, argv);

    // Listing ends before a window is opened, so it needs no graphics at all.
    if (request.list) {
        for (const auto& [name, stage] : Screenshot::All()) fmt::print("{}\n", name);
        return 0;
    }
    try {
        TakeScreenshots(request);
    } catch (const std::exception& error) {
        // An error in one view ends the run with exit code 1; views after it are not drawn, and
        // pictures already written stay.
        fmt::print(stderr, "screenshots: {}\n", error.what());
        return 1;
    }
    return 0;
}
