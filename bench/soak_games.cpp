// Plays many whole games headless in one process, as a long session would, and follows its memory.
//   bench_soak_games [GAMES=10000] [SAMPLE_EVERY=100]
// Prints the resident memory after the first game (start), the highest seen (peak) and at the end, and
// the growth from start to end; exits 1 when that is above 5 % (something that piles up per game).
#include <malloc.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>

#include "engine/input/Input.h"
#include "main/Autoplay.h"
#include "main/GameSession.h"

using namespace pellark;

namespace {
double ResidentMiB() {
    std::ifstream statm("/proc/self/statm");
    long pages = 0, resident = 0;
    statm >> pages >> resident;
    return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}
double HeapMiB() { return static_cast<double>(mallinfo2().uordblks) / (1024.0 * 1024.0); }
}  // namespace

int main(int argc, char** argv) {
    int games = argc > 1 ? std::atoi(argv[1]) : 10000;
    int every = argc > 2 ? std::max(1, std::atoi(argv[2])) : 100;
    std::filesystem::path dir =
        std::filesystem::temp_directory_path() / ("pellark-soak-" + std::to_string(std::random_device{}()));
    Options o;
    o.headless = true;
    o.dataDir = dir.string();
    engine::ScriptedInput input;
    engine::Input::SetSource(&input);
    int status = 0;
    {
        GameSession session(o);
        if (!session.Boot()) return 1;
        Autoplayer player(session, input);
        if (!player.Start()) return 1;
        double start = 0, startHeap = 0, peak = 0, end = 0, endHeap = 0;
        auto wall = std::chrono::steady_clock::now();
        for (int g = 1; g <= games; ++g) {
            GameResult r = player.PlayGame();
            if (!r.finished) {
                std::fprintf(stderr, "game %d did not finish\n", g);
                status = 1;
                break;
            }
            if (g == 1 || g % every == 0 || g == games) {
                double rss = ResidentMiB();
                if (g == 1) {
                    start = rss;
                    startHeap = HeapMiB();
                }
                peak = std::max(peak, rss);
                end = rss;
                endHeap = HeapMiB();
                std::printf("game %6d: resident %.1f MiB, heap in use %.1f MiB\n", g, rss, endHeap);
                std::fflush(stdout);
            }
        }
        double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - wall).count();
        double growth = start > 0 ? (end - start) / start * 100.0 : 0.0;
        std::printf("%d games in %.0f s: resident start %.1f MiB, peak %.1f MiB, end %.1f MiB (%+.1f %%); "
                    "heap in use %.1f -> %.1f MiB\n",
                    games, seconds, start, peak, end, growth, startHeap, endHeap);
        if (growth > 5.0) status = 1;
    }
    engine::Input::SetSource(nullptr);
    std::filesystem::remove_all(dir);
    return status;
}
