// Cost of the engine's frame loop itself: components with an empty Update, and waiting routines.
#include <benchmark/benchmark.h>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"

using namespace engine;

namespace {
// Both benchmarks fill a fresh World with a thousand idle items, either components on their own
// objects or routines on one host, and time steps of 1/60 s. Creating the items and a first step
// stay outside the timed loop.
struct Idle : Component {
    void Update() override {}
};

Routine Forever() {
    // The loop never ends, so all thousand routines are still waiting at each timed step.
    for (;;) co_await NextFrame();
}

void BM_FrameWith1000Components(benchmark::State& state) {
    World world;
    world.scenes().CreateScene("Bench");
    for (int i = 0; i < 1000; ++i) GameObject::Create("Obj")->AddComponent<Idle>();
    world.Step(1.0f / 60);
    for (auto _ : state) world.Step(1.0f / 60);
}
BENCHMARK(BM_FrameWith1000Components)->Unit(benchmark::kMicrosecond);

void BM_FrameResuming1000Routines(benchmark::State& state) {
    World world;
    world.scenes().CreateScene("Bench");
    auto* host = GameObject::Create("Host")->AddComponent<Idle>();
    for (int i = 0; i < 1000; ++i) host->StartRoutine(Forever());
    world.Step(1.0f / 60);
    for (auto _ : state) world.Step(1.0f / 60);
}
BENCHMARK(BM_FrameResuming1000Routines)->Unit(benchmark::kMicrosecond);
}  // namespace

BENCHMARK_MAIN();
