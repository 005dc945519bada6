// The game's own memory at the table: the peak resident memory of the game in a window, playing one
// game from the main menu through the table (`pellark --autoplay 1`), less that of
// bench_bare_window (an SDL2 window and a GLES 3 context that only clears) at the same size. The
// programs run in turn, REPS times each, so a drift of the machine moves all; prints every round and
// the median, lowest and highest of each column. "drawing" is the bare window drawing one textured
// triangle a frame: what a software GL driver's shader compiler adds to any program that draws;
// "beyond" is the game less that, the share of the game's own that is not the first draw's.
// Each program's pages are also read near its peak, split into those read from files (code, data
// files) and anonymous ones (heap, stacks, relocated data), and by kind: the libraries by name, the
// game's own code, the heap, the GL driver; the table of kinds gives the medians over the rounds.
// --against GAME measures another build of the game in the same rounds, to weigh a change.
//   xvfb-run -a -s "-screen 0 1200x2000x24" bench_memory_budget [WxH=640x960] [REPS=5] [FRAMES=600]
//       [--against GAME]
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "ResidentMemory.h"

namespace {

constexpr double kMB = 1024.0 * 1024.0;

std::filesystem::path OwnFolder() { return std::filesystem::canonical("/proc/self/exe").parent_path(); }

// One program measured over the rounds: its peaks in MB and its pages by kind near each peak.
struct Measured {
    std::string name;
    std::vector<std::string> args;
    std::vector<double> peaks;
    std::vector<PagesByKind> pages;
};

// Runs the program to its end with its output thrown away; false when it failed.
bool MeasureOnce(Measured& m) {
    rusage usage{};
    PagesByKind pages;
    if (!RunToTheEnd(m.args, true, &usage, &pages)) return false;
    m.peaks.push_back(static_cast<double>(usage.ru_maxrss) / 1024.0);
    m.pages.push_back(std::move(pages));
    return true;
}

struct Spread {
    double median, lowest, highest;
};

Spread Of(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return {v[v.size() / 2], v.front(), v.back()};
}

void Summary(const std::string& what, const std::vector<double>& v) {
    Spread s = Of(v);
    std::printf("%-14s median %7.1f MB  (lowest %7.1f, highest %7.1f)\n", what.c_str(), s.median, s.lowest, s.highest);
}

// A kind's resident, file and anonymous MB in each round (0 in a round that had none of it).
std::vector<double> PerRound(const Measured& m, const std::string& kind, double (*part)(const Pages&)) {
    std::vector<double> out;
    for (const auto& round : m.pages) {
        auto it = round.find(kind);
        out.push_back(it == round.end() ? 0.0 : part(it->second) / kMB);
    }
    return out;
}

double Resident(const Pages& p) { return p.resident; }
double File(const Pages& p) { return p.file(); }
double Anonymous(const Pages& p) { return p.anonymous; }

// Differences of two columns, round by round.
std::vector<double> Less(const std::vector<double>& a, const std::vector<double>& b) {
    std::vector<double> out;
    for (size_t i = 0; i < a.size(); ++i) out.push_back(a[i] - b[i]);
    return out;
}

std::vector<double> TotalPerRound(const Measured& m, double (*part)(const Pages&)) {
    std::vector<double> out;
    for (const auto& round : m.pages) out.push_back(part(Total(round)) / kMB);
    return out;
}

// The pages by kind of each game beside the bare window's, medians over the rounds, the kinds the
// game holds most more of first; kinds under a quarter of a megabyte more are summed in one row.
void KindsTable(const std::vector<const Measured*>& games, const Measured& bare) {
    std::set<std::string> kinds;
    for (const Measured* m : games)
        for (const auto& round : m->pages)
            for (const auto& entry : round) kinds.insert(entry.first);
    std::printf("\nPages near the peak by kind, MB, medians over the rounds: file-backed and anonymous, each game's\n"
                "against the bare window's; \"own\" is the game's resident less the bare window's.\n");
    std::printf("  %-40s", "kind");
    for (const Measured* m : games) std::printf(" %8s %8s", (m->name + " f").c_str(), (m->name + " a").c_str());
    std::printf("   bare f   bare a");
    for (const Measured* m : games) std::printf(" %9s", (m->name + " own").c_str());
    std::printf("\n");
    struct Row {
        double order;
        std::string kind;
        std::vector<double> cells;
    };
    std::vector<Row> rows;
    Row rest{0, "other libraries, under 0.25 MB own each", {}};
    const size_t cellCount = games.size() * 3 + 2;
    rest.cells.assign(cellCount, 0);
    for (const std::string& kind : kinds) {
        Row row{0, kind, {}};
        for (const Measured* m : games) {
            row.cells.push_back(Of(PerRound(*m, kind, File)).median);
            row.cells.push_back(Of(PerRound(*m, kind, Anonymous)).median);
        }
        row.cells.push_back(Of(PerRound(bare, kind, File)).median);
        row.cells.push_back(Of(PerRound(bare, kind, Anonymous)).median);
        for (const Measured* m : games) {
            double own = Of(Less(PerRound(*m, kind, Resident), PerRound(bare, kind, Resident))).median;
            row.cells.push_back(own);
            row.order = std::max(row.order, std::abs(own));
        }
        if (row.order >= 0.25 || kind.find(' ') != std::string::npos) {
            rows.push_back(std::move(row));
        } else {
            for (size_t i = 0; i < cellCount; ++i) rest.cells[i] += row.cells[i];
        }
    }
    std::sort(rows.begin(), rows.end(), [](const Row& a, const Row& b) { return a.order > b.order; });
    rows.push_back(std::move(rest));
    for (const Row& row : rows) {
        std::printf("  %-40s", row.kind.substr(0, 40).c_str());
        for (size_t i = 0; i < row.cells.size(); ++i) std::printf(i < row.cells.size() - games.size() ? " %8.2f" : " %+9.2f", row.cells[i]);
        std::printf("\n");
    }
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<std::string> positional;
    std::string against;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--against") == 0 && i + 1 < argc) against = argv[++i];
        else positional.push_back(argv[i]);
    }
    const std::string size = positional.size() > 0 ? positional[0] : "640x960";
    const int reps = positional.size() > 1 ? std::max(1, std::atoi(positional[1].c_str())) : 5;
    const std::string frames = positional.size() > 2 ? positional[2] : "600";
    const auto here = OwnFolder();
    // build/bench/ beside build/pellark, or an installed bin/ with the game in it.
    const std::string game =
        (std::filesystem::exists(here / "pellark") ? here / "pellark" : here.parent_path() / "pellark").string();
    const std::string bareProgram = (here / "bench_bare_window").string();
    const auto data = std::filesystem::temp_directory_path() / ("pellark-memory-" + std::to_string(getpid()));
    auto gameArgs = [&](const std::string& program) {
        return std::vector<std::string>{program, "--autoplay", "1",  "--frames",   frames,
                                        "--size", size,        "--data-dir", data.string()};
    };
    Measured theGame{"game", gameArgs(game), {}, {}};
    Measured other{"other", gameArgs(against), {}, {}};
    Measured bare{"bare", {bareProgram, "--size", size, "--frames", frames}, {}, {}};
    Measured drawing{"drawing", {bareProgram, "--size", size, "--frames", frames, "--draw"}, {}, {}};
    std::vector<Measured*> all = {&theGame};
    if (!against.empty()) all.push_back(&other);
    all.push_back(&bare);
    all.push_back(&drawing);

    std::printf("%s, %d rounds, %s frames each%s%s\n", size.c_str(), reps, frames.c_str(),
                against.empty() ? "" : "; other: ", against.c_str());
    std::printf("   game    bare drawing     own  beyond   own f   own a%s\n",
                against.empty() ? "" : "   other other own g-other");
    for (int i = 0; i < reps; ++i) {
        for (Measured* m : all) {
            std::error_code ec;
            std::filesystem::remove_all(data, ec);
            if (!MeasureOnce(*m)) {
                std::fprintf(stderr, "bench_memory_budget: %s failed\n", m->args[0].c_str());
                return 1;
            }
        }
        const double g = theGame.peaks.back(), b = bare.peaks.back(), d = drawing.peaks.back();
        const Pages gp = Total(theGame.pages.back()), bp = Total(bare.pages.back());
        std::printf("%7.1f %7.1f %7.1f %7.1f %7.1f %7.1f %7.1f", g, b, d, g - b, g - d, (gp.file() - bp.file()) / kMB,
                    (gp.anonymous - bp.anonymous) / kMB);
        if (!against.empty()) std::printf(" %7.1f %9.1f %7.1f", other.peaks.back(), other.peaks.back() - b, g - other.peaks.back());
        std::printf("\n");
    }
    std::error_code ec;
    std::filesystem::remove_all(data, ec);
    for (Measured* m : all) Summary(m->name, m->peaks);
    Summary("own", Less(theGame.peaks, bare.peaks));
    Summary("beyond", Less(theGame.peaks, drawing.peaks));
    if (!against.empty()) {
        Summary("other own", Less(other.peaks, bare.peaks));
        Summary("game - other", Less(theGame.peaks, other.peaks));
    }
    std::printf("Near the peak, read from files and anonymous:\n");
    for (Measured* m : all) {
        Summary(m->name + " file", TotalPerRound(*m, File));
        Summary(m->name + " anon", TotalPerRound(*m, Anonymous));
    }
    std::vector<const Measured*> games = {&theGame};
    if (!against.empty()) games.push_back(&other);
    KindsTable(games, bare);
    return 0;
}
