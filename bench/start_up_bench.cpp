/*
 * Launches the game anew for each iteration, times it until it prints that the menu is shown, and
 * reports the mean time and the highest memory peak.
 */
#include "support/game_process.hpp"

#include <benchmark/benchmark.h>

#include <chrono>

namespace Roviraz {
namespace {

/// The real program, from its start to the menu's first frame.
void StartUp(benchmark::State& state) {
    using Clock = std::chrono::steady_clock;
    double seconds = 0, megabytes = 0;
    for (auto _ : state) {
        const Clock::time_point start = Clock::now();
        GameProcess game(GameProcess::Display::Offscreen, {"--quit-at-menu"});
        std::optional<std::string> line;
        // Other lines are skipped; an empty optional, when no line is left, also ends the loop.
        do line = game.ReadLine();
        while (line && line != "The menu is shown.");
        if (!line) return state.SkipWithError("The game ended before it showed its menu.");

        // Taken before the memory reading and the wait, so neither counts as start-up.
        const double took = std::chrono::duration<double>(Clock::now() - start).count();
        megabytes = std::max(megabytes, game.PeakMegabytes());
        state.SetIterationTime(took);
        seconds += took;
        game.Wait();
    }
    // The sum is divided by the iterations: five starts totalling 10 s give 2.
    state.counters["seconds"] = benchmark::Counter(seconds, benchmark::Counter::kAvgIterations);
    if (megabytes == 0) return state.SkipWithError("The game ended before its memory could be read.");
    state.counters["rss_mb"] = megabytes;
}
BENCHMARK(StartUp)->Iterations(5)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace
} // namespace Roviraz
