#include <benchmark/benchmark.h>

#include "engine/render/renderer.hpp"
#include "npc/npc_manager.hpp"
#include "platform/window.hpp"
#include "support/play.hpp"

namespace Roviraz {
namespace {

struct View {
    Vec3 feet, at;
};
/// From the entrance through a full crowd and up the length of the hall; airside, over the casino corner with the
/// flight screens' departures boards behind; and from the far end of the deck, across its escalators, ladders and
/// lift to the checkpoint.
constexpr View Views[] = {{{3, 0, -58}, {0, 2, 0}}, {{6, 0, 14}, {28, 1.5f, 27}}, {{33, 5.6f, -12}, {18, 2, 2}}};

/// A host's whole frame, HUD included, from one of the views.
void RenderFrame(benchmark::State& state) {
    const View& view = Views[size_t(state.range(0))];
    const Window window({1280, 720}, Window::Mode::Offscreen);
    Renderer renderer(RenderTier::Software);
    Party party({.guests = 0, .frameSeconds = 1 / 30.f});
    Peer& host = party.Host();
    StartMatch(party, true);
    if (!party.StepUntil([&] { return host.Find<NpcManager>().ServerNpcs().Count() == 100; }, 150))
        return state.SkipWithError("The terminal never filled.");
    PlaceAt(party, host, view.feet);
    LookAt(party, host, view.at);

    host.Service<RenderScene>().output = &renderer;
    const auto frame = [&] {
        party.StepFrames();
        renderer.DrawFrame(host.GetWorld());
        renderer.Finish();
    };
    for (int warmUp = 0; warmUp < 10; ++warmUp) frame();

    RenderStatistics most;
    for (auto _ : state) {
        frame();
        most.drawCalls = std::max(most.drawCalls, renderer.Statistics().drawCalls);
        most.triangles = std::max(most.triangles, renderer.Statistics().triangles);
    }
    state.counters["fps"] = benchmark::Counter(double(state.iterations()), benchmark::Counter::kIsRate);
    state.counters["draw_calls"] = most.drawCalls;
    state.counters["triangles"] = most.triangles;
}
BENCHMARK(RenderFrame)->Arg(0)->Arg(1)->Arg(2)->Iterations(150)->UseRealTime()->Unit(benchmark::kMillisecond);

} // namespace
} // namespace Roviraz
