// The game's own memory at the table: the peak resident memory of the game in a window, playing one
// game from the main menu through the table (`pellark --autoplay 1`), less that of
// bench_bare_window (an SDL2 window and a GLES 3 context that only clears) at the same size. The
// three run in turn, REPS times each, so a drift of the machine moves all; prints every round and
// the median, lowest and highest of each column. "drawing" is the bare window drawing one textured
// triangle a frame: what a software GL driver's shader compiler adds to any program that draws;
// "beyond" is the game less that, the share of the game's own that is not the first draw's.
//   xvfb-run -a -s "-screen 0 1200x2000x24" bench_memory_budget [WxH=640x960] [REPS=5] [FRAMES=600]
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "ResidentMemory.h"

namespace {

std::filesystem::path OwnFolder() { return std::filesystem::canonical("/proc/self/exe").parent_path(); }

// Runs the program to its end with its output thrown away; its peak resident memory in MB, or a
// negative number when it failed.
double PeakMegabytes(std::vector<std::string> args) {
    rusage usage{};
    if (!RunToTheEnd(std::move(args), true, &usage)) return -1;
    return static_cast<double>(usage.ru_maxrss) / 1024.0;
}

void Summary(const char* what, std::vector<double> v) {
    std::sort(v.begin(), v.end());
    std::printf("%-7s median %7.1f MB  (lowest %7.1f, highest %7.1f)\n", what, v[v.size() / 2], v.front(), v.back());
}

}  // namespace

int main(int argc, char** argv) {
    std::string size = argc > 1 ? argv[1] : "640x960";
    int reps = argc > 2 ? std::max(1, std::atoi(argv[2])) : 5;
    std::string frames = argc > 3 ? argv[3] : "600";
    const auto here = OwnFolder();
    // build/bench/ beside build/pellark, or an installed bin/ with the game in it.
    const std::string game =
        (std::filesystem::exists(here / "pellark") ? here / "pellark" : here.parent_path() / "pellark").string();
    const std::string bare = (here / "bench_bare_window").string();
    const auto data = std::filesystem::temp_directory_path() / ("pellark-memory-" + std::to_string(getpid()));
    std::vector<double> games, bares, drawing, own, beyond;
    std::printf("%s, %d rounds, %s frames each\n   game    bare drawing     own  beyond\n", size.c_str(), reps,
                frames.c_str());
    for (int i = 0; i < reps; ++i) {
        std::error_code ec;
        std::filesystem::remove_all(data, ec);
        double g = PeakMegabytes({game, "--autoplay", "1", "--frames", frames, "--size", size, "--data-dir", data.string()});
        double b = PeakMegabytes({bare, "--size", size, "--frames", frames});
        double d = PeakMegabytes({bare, "--size", size, "--frames", frames, "--draw"});
        if (g < 0 || b < 0 || d < 0) {
            std::fprintf(stderr, "bench_memory_budget: %s failed\n", g < 0 ? game.c_str() : bare.c_str());
            return 1;
        }
        std::printf("%7.1f %7.1f %7.1f %7.1f %7.1f\n", g, b, d, g - b, g - d);
        games.push_back(g);
        bares.push_back(b);
        drawing.push_back(d);
        own.push_back(g - b);
        beyond.push_back(g - d);
    }
    std::error_code ec;
    std::filesystem::remove_all(data, ec);
    Summary("game", games);
    Summary("bare", bares);
    Summary("drawing", drawing);
    Summary("own", own);
    Summary("beyond", beyond);
    return 0;
}
