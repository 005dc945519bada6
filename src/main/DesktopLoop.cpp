#include "main/DesktopLoop.h"

#include <cstdio>

namespace pellark {

int RunWindowed(const Options&) {
    std::fprintf(stderr, "pellark: no display backend is built yet; run with --headless\n");
    return 2;
}

}  // namespace pellark
