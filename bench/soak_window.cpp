// The game in a real window for many frames, playing: the table is put on screen as with --table, a
// desktop test throw (W Q E S X 1 2 3, chosen at random) goes in as a key press every 1.5 s, and a new
// game starts whenever one ends. Follows the process's memory as it goes.
//   xvfb-run -a bench_soak_window [FRAMES=20000] [SAMPLE_EVERY=500]
// Prints the resident memory after the first 500 frames (start), the highest seen (peak) and at the
// end; exits 1 when the end is more than 5 % above the start.
#include <SDL.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>

#include "app/GameStateManager.h"
#include "app/LoadManager.h"
#include "main/DesktopLoop.h"

using namespace pellark;

namespace {
double ResidentMiB() {
    std::ifstream statm("/proc/self/statm");
    long pages = 0, resident = 0;
    statm >> pages >> resident;
    return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

void PressKey(SDL_Keycode key) {
    for (Uint32 type : {SDL_KEYDOWN, SDL_KEYUP}) {
        SDL_Event e{};
        e.type = type;
        e.key.state = type == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
        e.key.keysym.sym = key;
        e.key.keysym.scancode = SDL_GetScancodeFromKey(key);
        SDL_PushEvent(&e);
    }
}
}  // namespace

int main(int argc, char** argv) {
    long frames = argc > 1 ? std::atol(argv[1]) : 20000;
    long every = argc > 2 ? std::max(1L, std::atol(argv[2])) : 500;
    std::filesystem::path dir =
        std::filesystem::temp_directory_path() / ("pellark-soak-window-" + std::to_string(std::random_device{}()));
    Options o;
    o.table = true;
    o.dataDir = dir.string();
    int status = 0;
    {
        DesktopLoop loop(o);
        std::string error;
        if (!loop.Start(error)) {
            std::fprintf(stderr, "bench_soak_window: %s\n", error.c_str());
            return 1;
        }
        const SDL_Keycode keys[] = {SDLK_w, SDLK_q, SDLK_e, SDLK_s, SDLK_x, SDLK_1, SDLK_2, SDLK_3};
        std::mt19937 random(7);
        double start = 0, peak = 0, end = 0;
        int games = 0;
        bool wasOver = false;
        for (long f = 1; f <= frames; ++f) {
            // Key presses land in the next frame's events; the frame's own key state then sees them.
            if (f % 90 == 0) PressKey(keys[random() % std::size(keys)]);
            GAME_STATE state = GameStateManager::GetGameState();
            bool over = state == GAME_STATE::GAME_OVER || state == GAME_STATE::GAME_OVER_REWARD;
            if (over && !wasOver) ++games;
            if (over && LoadManager::instance && !LoadManager::instance->isLoading && f % 120 == 0)
                LoadManager::instance->LoadGame();
            wasOver = over;
            if (!loop.Frame(1.0f / 60.0f)) break;
            loop.Present();
            if (f == 500 || f % every == 0 || f == frames) {
                double rss = ResidentMiB();
                if (f == 500) start = rss;
                if (f >= 500) peak = std::max(peak, rss);
                end = rss;
                std::printf("frame %6ld: resident %.1f MiB, games over %d\n", f, rss, games);
                std::fflush(stdout);
            }
        }
        double growth = start > 0 ? (end - start) / start * 100.0 : 0.0;
        std::printf("%ld frames, %d games: resident start %.1f MiB, peak %.1f MiB, end %.1f MiB (%+.1f %%)\n", frames,
                    games, start, peak, end, growth);
        if (growth > 5.0) status = 1;
        loop.Shutdown();
    }
    std::filesystem::remove_all(dir);
    return status;
}
