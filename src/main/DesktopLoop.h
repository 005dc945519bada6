#pragma once
#include "main/CommandLine.h"

namespace pellark {

// The game in a window, with sound and mouse, keyboard and touch input.
int RunWindowed(const Options& options);

}  // namespace pellark
