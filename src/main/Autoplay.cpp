#include "main/Autoplay.h"

#include <cstdio>

namespace pellark {

int RunAutoplay(const Options&) {
    std::fprintf(stderr, "pellark: the table is not built yet, so there is nothing to autoplay\n");
    return 2;
}

}  // namespace pellark
