#pragma once
// The table designer's lab: a headless autoplay run spread over worker processes, each game seeded on
// its own so that its throws and score do not depend on how the games are spread, with a landing table
// per hole and, on request, a heat map of the landings and a histogram of the scores as PNG pictures.
#include <functional>
#include <vector>

#include "main/Autoplay.h"
#include "main/CommandLine.h"

namespace pellark {

// The games a run has played, in the order of their numbers.
struct RunRecord {
    struct Hole {
        float x = 0, z = 0;
        int points = 0;
    };
    std::vector<std::pair<int, GameResult>> games;
    std::vector<Hole> holes;  // the table's scoring holes, seen from above
    bool failed = false;
};

// Plays games first, first + step, ... of the run in this process, on a scratch data folder of its own
// (or the one the options name). Each game starts with its own seed, on a fresh table, and on a scratch
// folder as if the games before it had all been played there.
bool PlayShare(const Options& options, int first, int step,
               const std::function<void(int game, const GameResult& result)>& done,
               const std::function<void(const std::vector<RunRecord::Hole>&)>& holes);

// Plays options.autoplayGames games over options.jobs workers (0: one per core) and prints a line per
// game, the summary and the landing table; writes the heat map and the histogram when asked.
int RunAutoplayJobs(const Options& options);

// The pictures, from a finished run (exposed for the tests).
bool WriteHeatmap(const RunRecord& run, const std::string& path);
bool WriteHistogram(const RunRecord& run, unsigned long seed, const std::string& path);

}  // namespace pellark
