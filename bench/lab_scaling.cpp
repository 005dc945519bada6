// Games per second of the headless autoplay spread over 1, 2, 4, 8 and all cores' worth of worker
// processes; each repetition plays the same seeded games, so the figures compare like with like.
// The counter games_per_s is the whole run's games over its wall time, worker start-up included: a
// worker boots the game once (about 75 ms), so the run is long enough for that to be a small part.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <thread>

#include "main/AutoplayJobs.h"

using namespace pellark;

namespace {

constexpr int kGames = 2000;

void BM_Autoplay(benchmark::State& state) {
    Options o;
    o.headless = true;
    o.autoplayGames = kGames;
    o.seed = 11;
    o.jobs = static_cast<int>(state.range(0));
    // The per-game lines go nowhere; the benchmark reports the rate.
    std::fflush(stdout);
    int saved = dup(STDOUT_FILENO);
    int devnull = open("/dev/null", O_WRONLY);
    double seconds = 0;
    for (auto _ : state) {
        dup2(devnull, STDOUT_FILENO);
        auto start = std::chrono::steady_clock::now();
        int status = RunAutoplayJobs(o);
        std::fflush(stdout);
        seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        dup2(saved, STDOUT_FILENO);
        if (status != 0) state.SkipWithError("the autoplay failed");
        state.SetIterationTime(seconds);
    }
    close(devnull);
    close(saved);
    state.counters["games_per_s"] = kGames / seconds;
}

void Jobs(benchmark::internal::Benchmark* b) {
    int cores = static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
    for (int j : {1, 2, 4, 8})
        if (j < cores) b->Arg(j);
    b->Arg(cores);
}

}  // namespace

BENCHMARK(BM_Autoplay)->Apply(Jobs)->UseManualTime()->Iterations(1)->Repetitions(5)->Unit(benchmark::kSecond);
BENCHMARK_MAIN();
