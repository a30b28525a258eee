#include "content/game_world.hpp"
#include "content/people/person.hpp"
#include "engine/core/random.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/renderer.hpp"
#include "npc/random_npc_generator.hpp"
#include "platform/window.hpp"
#include "support/party.hpp"

#include <benchmark/benchmark.h>

namespace Roviraz {
namespace {

void RenderFrame(benchmark::State& state) {
    Window window({1280, 720}, Window::Mode::Offscreen);
    Renderer renderer(RenderTier::Software);
    World world;
    PrepareGameWorld(world);
    world.LoadScene("Level 1");
    world.Step(0.02f);
    for (int i = 0; i < 100; ++i) {
        SceneObject& root = world.Create("Traveller", {Random::Range(-20.f, 20.f), 0, Random::Range(-55.f, 10.f)},
                                         Euler(0, Random::Range(0.f, 360.f), 0));
        world.Build([&] { AddTraveller(root); });
        root.GetInChildren<RandomNpcGenerator>()->SetSeed(i + 1);
    }
    Camera& camera = world.Create("Camera", {2, 1.85f, -58}).Add<Camera>();
    camera.priority = 100;
    for (int i = 0; i < 5; ++i) {
        world.Step(0.02f);
        renderer.DrawFrame(world);
    }
    (void)renderer.ReadFrame().SavePng("/tmp/r.png");
    for (auto _ : state) {
        renderer.DrawFrame(world);
        renderer.Finish();
    }
    state.counters["fps"] = benchmark::Counter(double(state.iterations()), benchmark::Counter::kIsRate);
    state.counters["draw_calls"] = renderer.Statistics().drawCalls;
    state.counters["triangles"] = renderer.Statistics().triangles;
}
BENCHMARK(RenderFrame)->Iterations(150)->UseRealTime()->Unit(benchmark::kMillisecond);

} // namespace
} // namespace Roviraz
