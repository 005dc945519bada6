// One whole simulated nine-ball game on the headless game, from the first throw to the game-over
// notification, as the autoplay plays it. The counter play_x is simulated play time over wall time
// (the game's saves, which wait for the disk, included); play_x_cpu is the same over the process's
// CPU time.
#include <benchmark/benchmark.h>

#include <ctime>
#include <filesystem>
#include <random>

#include "engine/input/Input.h"
#include "main/Autoplay.h"
#include "main/GameSession.h"

using namespace pellark;

namespace {

double CpuSeconds() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

void BM_WholeGame(benchmark::State& state) {
    auto dir = std::filesystem::temp_directory_path() / ("pellark-bench-" + std::to_string(std::random_device{}()));
    Options o;
    o.headless = true;
    o.dataDir = dir.string();
    o.seed = 7;
    engine::ScriptedInput input;
    engine::Input::SetSource(&input);
    double played = 0, cpu = 0;
    int balls = 0;
    {
        GameSession session(o);
        session.Boot();
        Autoplayer player(session, input);
        player.Start();
        for (auto _ : state) {
            double start = CpuSeconds();
            GameResult r = player.PlayGame();
            cpu += CpuSeconds() - start;
            if (!r.finished) state.SkipWithError("a game did not finish");
            played += r.realSeconds;
            balls += r.throws;
        }
    }
    engine::Input::SetSource(nullptr);
    std::error_code ec;
    std::filesystem::remove_all(dir, ec);
    state.counters["play_x"] = benchmark::Counter(played, benchmark::Counter::kIsRate);
    state.counters["play_x_cpu"] = cpu > 0 ? played / cpu : 0;
    state.counters["throws"] = benchmark::Counter(balls, benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_WholeGame)->Unit(benchmark::kMillisecond)->MinTime(2.0)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
