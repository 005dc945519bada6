/*
 * Runs the game as a blocking loop, leaving any pacing to `frame`.
 */
#include "platform/MainLoop.h"

namespace platform {

int RunMainLoop(const std::function<bool()>& frame, const std::function<int()>& end) {
    while (frame()) {
    }
    return end();
}

}  // namespace platform
