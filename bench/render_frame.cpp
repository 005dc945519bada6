// Frame time of the desktop client with the table in play: a 640 x 960 window under whatever GL the
// machine has (Mesa's software renderer under Xvfb in CI), the game scene with its rack of balls, balls
// thrown with the desktop test keys while it runs. Reports the median and 95th-percentile frame and
// the peak resident memory of the process. PELLARK_BENCH_SIZE=WxH measures another window size,
// PELLARK_BENCH_SCENE_PIXELS=N another cap on the pixels the 3D scene is drawn with (0: none).
// PELLARK_BENCH_PASSES=1 profiles instead: the GPU is waited for after every pass, and the CPU time of
// every thread spent on the scene, its stretch over the window and the UI is reported per frame (the
// frame times of such a run are not the game's).
//   xvfb-run -a ./bench/bench_render_frame
#include <SDL.h>
#include <benchmark/benchmark.h>
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/render/Renderer.h"
#include "main/DesktopLoop.h"

namespace {

double PeakResidentMegabytes() {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind("VmHWM:", 0) == 0) return std::stod(line.substr(6)) / 1024.0;
    return 0;
}

// CPU time of every thread of the process (the rasteriser's included), in milliseconds: steadier than
// the wall clock on a shared machine.
double ProcessCpuMilliseconds() {
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    auto ms = [](const timeval& t) { return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_usec) / 1e3; };
    return ms(u.ru_utime) + ms(u.ru_stime);
}

void PushKey(SDL_Keycode key, bool down) {
    SDL_Event e{};
    e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
    e.key.keysym.sym = key;
    SDL_PushEvent(&e);
}

// A fresh data folder, removed after the run (declared before the loop, so it outlives the session).
struct DataFolder {
    std::filesystem::path path =
        std::filesystem::temp_directory_path() / ("pellark-bench-" + std::to_string(getpid()));
    ~DataFolder() {
        std::error_code ec;
        std::filesystem::remove_all(path, ec);
    }
};

void BM_TableFrame(benchmark::State& state) {
    DataFolder data;
    pellark::Options options;
    options.table = true;
    options.dataDir = data.path.string();
    if (const char* size = std::getenv("PELLARK_BENCH_SIZE")) std::sscanf(size, "%dx%d", &options.width, &options.height);
    if (const char* cap = std::getenv("PELLARK_BENCH_SCENE_PIXELS")) options.scenePixels = std::atol(cap);
    pellark::DesktopLoop loop(options);
    std::string error;
    if (!loop.Start(error)) {
        state.SkipWithError(error.c_str());
        return;
    }
    const char* passes = std::getenv("PELLARK_BENCH_PASSES");
    const bool profile = passes && std::string(passes) == "1";
    if (profile) loop.renderer().SetPassClock(ProcessCpuMilliseconds);
    auto& scenes = loop.session().world().scenes();
    for (int i = 0; i < 120 && !scenes.IsLoaded("Game"); ++i) {
        loop.Frame(1.0f / 60);
        loop.Present();
    }
    if (!scenes.IsLoaded("Game")) {
        state.SkipWithError("the table scene \"Game\" did not load");
        return;
    }
    const SDL_Keycode throws[] = {SDLK_w, SDLK_q, SDLK_e, SDLK_2, SDLK_1, SDLK_3, SDLK_s, SDLK_2, SDLK_w};
    std::vector<double> frames;
    double updateMs = 0, presentMs = 0, sceneMs = 0, stretchMs = 0, uiMs = 0;
    const double cpuAtStart = ProcessCpuMilliseconds();
    long frame = 0;
    for (auto _ : state) {
        // A throw every 1.5 s of game, so balls are rolling, dropping and resting in the rack throughout.
        if (frame % 90 == 10) PushKey(throws[(frame / 90) % 9], true);
        if (frame % 90 == 12) PushKey(throws[(frame / 90) % 9], false);
        auto t0 = std::chrono::steady_clock::now();
        loop.Frame(1.0f / 60);
        auto t1 = std::chrono::steady_clock::now();
        loop.Present();
        auto t2 = std::chrono::steady_clock::now();
        updateMs += std::chrono::duration<double, std::milli>(t1 - t0).count();
        presentMs += std::chrono::duration<double, std::milli>(t2 - t1).count();
        frames.push_back(std::chrono::duration<double, std::milli>(t2 - t0).count());
        const auto& drawn = loop.renderer().stats();
        sceneMs += drawn.sceneMs;
        stretchMs += drawn.stretchMs;
        uiMs += drawn.uiMs;
        ++frame;
    }
    std::sort(frames.begin(), frames.end());
    if (!frames.empty()) {
        state.counters["median_ms"] = frames[frames.size() / 2];
        state.counters["p95_ms"] = frames[frames.size() * 95 / 100];
        // Where a frame goes: the game and the draw calls, then the swap, which waits for the
        // software rasteriser to finish the frame and hands it to the X server.
        state.counters["update_ms"] = updateMs / static_cast<double>(frames.size());
        state.counters["present_ms"] = presentMs / static_cast<double>(frames.size());
        state.counters["all_threads_cpu_ms"] = (ProcessCpuMilliseconds() - cpuAtStart) / static_cast<double>(frames.size());
        if (profile) {
            state.counters["scene_cpu_ms"] = sceneMs / static_cast<double>(frames.size());
            state.counters["stretch_cpu_ms"] = stretchMs / static_cast<double>(frames.size());
            state.counters["ui_cpu_ms"] = uiMs / static_cast<double>(frames.size());
        }
    }
    const auto& stats = loop.renderer().stats();
    state.counters["meshes"] = stats.meshes;
    state.counters["culled"] = stats.culled;
    state.counters["draw_calls"] = stats.drawCalls;
    state.counters["scene_width"] = stats.sceneWidth;
    state.counters["scene_height"] = stats.sceneHeight;
    state.counters["peak_rss_mb"] = PeakResidentMegabytes();
    loop.Shutdown();
}
BENCHMARK(BM_TableFrame)->Iterations(900)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
