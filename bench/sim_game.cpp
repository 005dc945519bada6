// One whole simulated nine-ball game on the headless game, from the first throw to the game-over
// notification, as the autoplay plays it. The counter play_x is simulated play time over wall time.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <random>

#include "engine/input/Input.h"
#include "main/Autoplay.h"
#include "main/GameSession.h"

using namespace pellark;

namespace {

void BM_WholeGame(benchmark::State& state) {
    auto dir = std::filesystem::temp_directory_path() / ("pellark-bench-" + std::to_string(std::random_device{}()));
    Options o;
    o.headless = true;
    o.dataDir = dir.string();
    o.seed = 7;
    engine::ScriptedInput input;
    engine::Input::SetSource(&input);
    double played = 0;
    int balls = 0;
    {
        GameSession session(o);
        session.Boot();
        Autoplayer player(session, input);
        player.Start();
        for (auto _ : state) {
            GameResult r = player.PlayGame();
            if (!r.finished) state.SkipWithError("a game did not finish");
            played += r.realSeconds;
            balls += r.throws;
        }
    }
    engine::Input::SetSource(nullptr);
    std::error_code ec;
    std::filesystem::remove_all(dir, ec);
    state.counters["play_x"] = benchmark::Counter(played, benchmark::Counter::kIsRate);
    state.counters["throws"] = benchmark::Counter(balls, benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_WholeGame)->Unit(benchmark::kMillisecond)->MinTime(2.0);

}  // namespace

BENCHMARK_MAIN();
