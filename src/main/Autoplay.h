#pragma once
#include "main/CommandLine.h"

namespace pellark {

// Plays options.autoplayGames whole games headless with the desktop test throws and prints one line per
// game and a summary.
int RunAutoplay(const Options& options);

}  // namespace pellark
