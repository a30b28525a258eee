#include <benchmark/benchmark.h>

#include "engine/render/draw_list.hpp"
#include "engine/render/render_scene.hpp"
#include "support/play.hpp"

namespace Roviraz {
namespace {

/// Laying out and painting the HUD of a match of sixteen, without and with the scoreboard over it.
void PaintInterface(benchmark::State& state) {
    Party party({.guests = 15});
    StartMatch(party);
    if (state.range(0)) HoldFor(party, party.Host(), Actions::Scoreboard);
    const RenderScene& scene = party.Host().Service<RenderScene>();
    DrawList list;
    for (auto _ : state) {
        list.Clear();
        scene.onDrawScreen(list);
    }
    state.counters["draw_calls"] = static_cast<double>(list.Batches().size());
    state.counters["triangles"] = static_cast<double>(list.Indices().size() / 3);
}
BENCHMARK(PaintInterface)->Arg(0)->Arg(1)->Iterations(2000)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace Roviraz
